/*
 * Starts the editor window and handles its command line. Form_Load first shows the pres_ splash
 * and pumps events so it paints. It then loads the workspace, the language and the settings,
 * checks the data file and loads the component type libraries. Only after that does it hide the
 * splash and show the main window. Either check can end the start with SuiteProgramme::Terminer,
 * which hides the splash first. Files named on the command line are opened last: libraries first,
 * then the libraries beside a lone document, then the first document that exists.
 */
#include "ui/editor/Tobrik.h"

#include "EmpreinteTobrikDAT.h"
#include "core/common/BoiteMessage.h"
#include "core/common/CasseCp1252.h"
#include "core/documents/ChargerTypesCompo.h"
#include "core/documents/FichierEspaceTravail.h"
#include "core/documents/FichiersBibliotheques.h"
#include "core/documents/LireFichierKRT.h"
#include "core/documents/VerifierFichierDAT.h"
#include "core/editor/DemarrageVue.h"
#include "core/editor/LigneCommande.h"
#include "core/language/ChargerFichierLangue.h"
#include "core/language/NomsAlias.h"
#include "core/model/EtatApplication.h"
#include "ui/common/InfoProjet.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/Twips.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/PanneauxPrev.h"
#include "ui/editor/Pres.h"
#include "ui/editor/TexteInterne.h"
#include "ui/common/TraductionFeuilles.h"

#include <QCoreApplication>

namespace fs = std::filesystem;

namespace {

// The fallback language file, looked up in the program folder.
constexpr const char* FichierLangueAnglais = "TobrikEN.LNG";

// Compares two folders by text: weakly_canonical resolves the existing part, then the path is
// normalised lexically and trailing slashes are removed, and case is ignored. So "Data/" and
// "data" compare equal. Errors from weakly_canonical are not reported.
bool MemeDossier(const fs::path& a, const fs::path& b)
{
    std::error_code erreur;
    const fs::path ca = fs::weakly_canonical(a, erreur);
    const fs::path cb = fs::weakly_canonical(b, erreur);
    auto texte = [](const fs::path& p) {
        std::string s = p.lexically_normal().string();
        // A lone "/" is kept so the root stays non-empty, while "/a/b/" becomes "/a/b".
        while (s.size() > 1 && s.back() == '/')
            s.pop_back();
        return s;
    };
    return EgalSansCasse(texte(ca), texte(cb));
}

// An empty string is rejected before the file system is asked, and a missing path gives false
// instead of throwing.
bool EstFichier(const std::string& chemin)
{
    std::error_code erreur;
    return !chemin.empty() && fs::is_regular_file(chemin, erreur);
}

} // namespace

SuiteProgramme Tobrik::Form_Load(const LigneCommande& ligne)
{
    // The workspace is read first because the splash is placed inside etat_.Espace.EspaceTravail.
    LireEspaceTravail(dossierProgramme_, LireMesuresEcran(), etat_.Espace);

    pres_->setFixedSize(Pres::Largeur, Pres::Hauteur);
    PlacerFenetre(*pres_, 0, TwipsX(Pres::Largeur, *pres_), TwipsY(Pres::Hauteur, *pres_),
                  etat_.Espace.EspaceTravail);
    pres_->show();
    // Lets the splash paint before the slower loading steps below hold the event loop.
    QCoreApplication::processEvents();

    // Returns the language file named by the settings, or nothing when they name none;
    // ChargerLangueDemarrage chooses the fallback.
    const std::optional<fs::path> langueReglages = PreparerVueDemarrage(dossierProgramme_, etat_);
    ChargerLangueDemarrage(langueReglages);

    // The picture's background fills the opaque cells of component texts,
    // which then sit on the board's colour.
    ImagePCB->Tampon().BackColor(static_cast<uint32_t>(etat_.Couleurs.CouleurFond));
    AfficherReglages();
    LabelLayerADJCoul();
    LabelZoomADJ();
    LabelGrilleADJ();

    // The alias names follow the language just loaded, so this has to come after
    // ChargerLangueDemarrage.
    etat_.NomsAlias = NomsAliasSelonLangue(etat_.Langue.NomLangue());
    TraduireFeuille(etat_.Langue, objectName());
    DefinirTitre("Tobrik - V3.2 " + TexteInterne(1) + " - " + TexteInterne(2));

    // If the data file check asks to stop, the splash is hidden and the caller gets Terminer, and
    // the main window is never shown.
    if (VerifierFichierDAT(dossierProgramme_, EmpreinteTobrikDAT, etat_.Langue, boite_) ==
        SuiteProgramme::Terminer) {
        pres_->hide();
        return SuiteProgramme::Terminer;
    }

    // These steps run only once the data file has passed its check.
    LireMotsFaceGrille();
    RemplirFaces(*MC_Face);
    TextesInitiauxADJ();
    LabelGrilleADJ();
    LabelGrilleADJ2();
    AdjExplicationsPointeur();

    // Library conflicts do not stop the start; their reports are gathered and shown in one
    // message, and loading goes on.
    const ChargementTypesCompo chargement =
        ChargerTypesCompo(dossierProgramme_, etat_.Circuit.Liste_TypeCompo, ligne.SansBibliothequesProgramme(),
                          etat_.Langue, boite_);
    if (chargement.Suite == SuiteProgramme::Terminer) {
        pres_->hide();
        return SuiteProgramme::Terminer;
    }
    if (!chargement.Rapports.empty())
        AfficherMess(MessageConflitsKRT(etat_.Langue, chargement.Rapports));

    Aiguillage.Demarrer();
    ModeSourisADJ();

    infoProjet_->LireDefaut();
    ActualiserEnregistrer();

    pres_->hide();
    // The main window is placed using its own size converted to twips, after the splash has been
    // hidden.
    PlacerFenetre(*this, 0, TwipsX(width(), *this), TwipsY(height(), *this), etat_.Espace.EspaceTravail);
    show();
    Prev->ArreterPrev();

    // Command-line files are opened only after the window is shown and the program libraries are
    // loaded.
    if (ligne.OuvreFichiers())
        OuvrirLigneCommande(ligne);
    // This first fill passes true; the later refills in these files pass false.
    RemplirListeCateg(true);
    return SuiteProgramme::Continuer;
}

// Loads the language named by the settings and falls back to TobrikEN.LNG in the program folder.
// When the settings name no language, choixLangue_ asks the user, and any path it leaves in
// CheminLangue counts as loaded. The Qt translations are applied whatever the outcome.
void Tobrik::ChargerLangueDemarrage(const std::optional<fs::path>& langueReglages)
{
    const bool reglagesLus = langueReglages.has_value();
    const fs::path anglais = dossierProgramme_ / FichierLangueAnglais;
    const fs::path demande = reglagesLus ? *langueReglages : anglais;
    bool chargee = ChargerFichierLangue(etat_.Langue, demande);
    // The named file is gone or damaged: English rather than no language.
    if (!chargee && reglagesLus)
        chargee = ChargerFichierLangue(etat_.Langue, anglais);
    // When the settings name no language, the chooser may still set CheminLangue even if English
    // failed to load.
    if (!reglagesLus) {
        choixLangue_.ChoisirLangue("TOBRIK");
        chargee = chargee || !etat_.Langue.CheminLangue.empty();
    }
    traductionsQt_.Appliquer(etat_.Langue);
    // A load that reports success but leaves CheminLangue empty is also treated as no language.
    if (!chargee || etat_.Langue.CheminLangue.empty()) {
        // No language is loaded, so this one text cannot come from a language file.
        boite_.Afficher("Le fichier de langue ne peut pas être lu :\n" + demande.string(), "Tobrik",
                        BoutonsMessage::OK);
    }
}

void Tobrik::OuvrirLigneCommande(const LigneCommande& ligne)
{
    // Each argument that is a library path and an existing regular file is added, in order, before
    // any document is read.
    for (const std::string& argument : ligne.Arguments)
        if (EstCheminBibliotheque(argument) && EstFichier(argument))
            AjouterFichierKRT(argument);

    // This runs only when there is exactly one argument and it is a document; with two arguments,
    // the libraries beside it are not read.
    if (ligne.Arguments.size() == 1 && EstCheminDocument(ligne.Arguments.front())) {
        // A document alone brings the libraries that lie beside it.
        std::string dossier = DossierDuChemin(ligne.Arguments.front());
        // A bare file name has no folder part, so "." stands for the current folder.
        if (dossier.empty())
            dossier = ".";
        // Skipped when the document's folder is the program folder, compared with MemeDossier so
        // that case and trailing slashes do not matter.
        if (!MemeDossier(dossier, dossierProgramme_)) {
            std::string rapports;
            // Each library is read and recorded in Liste_KRT, and the conflict reports are joined
            // into one message. The category list is not refilled here; Form_Load does that
            // afterwards.
            for (const fs::path& chemin : ListerFichiersKRT(dossier)) {
                rapports += LireFichierKRT(chemin, etat_.Circuit.Liste_TypeCompo, true, etat_.Langue, boite_).Rapport;
                Liste_KRT.push_back(NomFichierKRT{chemin.string()});
            }
            if (!rapports.empty())
                AfficherMess(MessageConflitsKRT(etat_.Langue, rapports));
        }
    }

    // Only the first document that exists is opened, and any later ones are ignored. Lecture_KRB
    // is called directly, with no loss confirmation.
    for (const std::string& argument : ligne.Arguments)
        if (EstCheminDocument(argument) && EstFichier(argument)) {
            Lecture_KRB(argument);
            break;
        }
}

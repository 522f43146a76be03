/*
 * Handles the File menu: new, open, the save commands and library loading. Commands that replace
 * the board first go through AccepterRemplacement. It needs the mouse-mode dispatcher Aiguillage
 * to accept the command and, for a modified non-empty board, a Yes from the user. Reading and
 * writing are done by free functions of the same names on the PlaceDocument from Place(). On
 * success these methods reset undo where the board was replaced and update the Save item and the
 * title.
 */
#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/common/ChoixFichier.h"
#include "core/documents/ChargerTypesCompo.h"
#include "core/documents/CircuitVide.h"
#include "core/documents/CommandesDocument.h"
#include "core/documents/FichierEnPlace.h"
#include "core/documents/FichierDefautsInfos.h"
#include "core/documents/LireFichierKRT.h"
#include "core/model/EtatApplication.h"
#include "ui/common/InfoProjet.h"
#include "ui/editor/TexteInterne.h"

#include <QAction>
#include <QDate>

namespace {

// Takes today's date from QDate and converts it field by field into a std::chrono date, which
// SauverSous uses for the automatic info date.
std::chrono::year_month_day Aujourdhui()
{
    const QDate date = QDate::currentDate();
    return std::chrono::year_month_day{std::chrono::year(date.year()),
                                       std::chrono::month(static_cast<unsigned>(date.month())),
                                       std::chrono::day(static_cast<unsigned>(date.day()))};
}

} // namespace

PlaceDocument Tobrik::Place() { return PlaceDocumentDe(etat_); }

// Save is enabled only while etat_.DocumentModifie is set.
void Tobrik::ActualiserEnregistrer() { Menu_FichierEnregistrer->setEnabled(etat_.DocumentModifie); }

// Returns true without asking when the board is empty or unchanged. Otherwise only a Yes answer
// continues, and No is the default button.
bool Tobrik::ConfirmerPerte(const CleMessage& texte, const CleMessage& titre)
{
    if (CircuitVide(etat_.Circuit) || !etat_.DocumentModifie)
        return true;
    return boite_.Afficher(etat_.Langue.MessageLangue(texte), etat_.Langue.MessageLangue(titre),
                           BoutonsMessage::OuiNonDefautNon) == ReponseMessage::Oui;
}

void Tobrik::Menu_FichierNouveau_Click()
{
    if (!AccepterRemplacement(CleMessage{"Tobrik", "FichierNouveauMsg"}, CleMessage{"Tobrik", "FichierNouveauTitre"}))
        return;
    // Undo is cleared before the board is replaced, since its sets refer to the old objects.
    ResetUndo();
    NouveauDocument(Place());
    // Without a defaults file a new document starts with empty texts, not
    // with those of the document it replaces.
    etat_.InfosCircuit = InfosCircuit{};
    LireDefautsInfos(dossierProgramme_, etat_.InfosCircuit, etat_.Langue, boite_, true);
    RedessinerCircuit();
    ActualiserEnregistrer();
    DefinirTitre("Tobrik - " + TexteInterne(1) + " - " + TexteInterne(2));
    // Opens the project info dialog so the new document's texts can be filled in straight away.
    M_EditionInfos_Click();
}

void Tobrik::M_EditionInfos_Click()
{
    // The Save item and the picture are refreshed after Show1 returns.
    infoProjet_->Show1();
    ActualiserEnregistrer();
    ImageADJ();
}

bool Tobrik::AccepterRemplacement(const CleMessage& texte, const CleMessage& titre)
{
    // Objects lifted off the board would otherwise be dropped into the next
    // one. Copper texts count as work as well: a board of copper texts alone
    // is asked about too.
    return Aiguillage.AccepterCommande() && ConfirmerPerte(texte, titre);
}

void Tobrik::Menu_FichierOuvrir_Click()
{
    if (!AccepterRemplacement(CleMessage{"Tobrik", "FichierOuvrirMsg"}, CleMessage{"Tobrik", "FichierOuvrirTitre"}))
        return;
    // An empty path leaves the board as it is.
    const std::string chemin = choixFichier_.SFichier(1, "*.krb");
    if (!chemin.empty())
        Lecture_KRB(chemin);
}

void Tobrik::OuvrirDocument(const std::filesystem::path& chemin, const CleMessage& texte, const CleMessage& titre)
{
    if (AccepterRemplacement(texte, titre))
        Lecture_KRB(chemin);
}

bool Tobrik::Lecture_KRB(const std::filesystem::path& Fichier)
{
    // ::Lecture_KRB is the free reader function; this member has the same name.
    const OuvertureDocument ouverture = ::Lecture_KRB(Fichier, Place(), etat_.Langue, boite_);
    // On any issue other than Lu, undo, the title and the Save item are left untouched.
    if (ouverture.Issue != IssueLecture::Lu)
        return false;
    // The undo sets refer to the objects of the board just replaced.
    ResetUndo();
    if (!ouverture.ComposantsInconnus.empty())
        AfficherMess(ouverture.ComposantsInconnus);
    ImageADJ();
    ActualiserEnregistrer();
    DefinirTitre("Tobrik - " + Fichier.string());
    return true;
}

void Tobrik::Menu_FichierEnregistrer_Click()
{
    const std::string& chemin = etat_.NomFichierKRB;
    // Saves in place only when a name is known and FichierEnPlace accepts it; otherwise it falls
    // back to asking for a name.
    if (!chemin.empty() && FichierEnPlace(chemin, etat_.Langue, boite_)) {
        SauverSous(chemin);
        return;
    }
    Menu_FichierEnregistrerSous_Click();
}

void Tobrik::Menu_FichierEnregistrerSous_Click()
{
    const std::string chemin = choixFichier_.SFichier(2, "*.krb");
    if (!chemin.empty())
        SauverSous(chemin);
}

void Tobrik::Menu_FichierEnregistrerAncien_Click()
{
    const std::string chemin = choixFichier_.SFichier(2, "*.krb");
    // Unlike SauverSous, this does not update the title or the Save item.
    if (!chemin.empty())
        Sauve(chemin, true, Place(), etat_.Langue, boite_);
}

void Tobrik::SauverSous(const std::filesystem::path& chemin)
{
    // The auto-date setting and today's date are passed on. On failure the title and the Save item
    // stay as they were.
    if (!::SauverSous(chemin, Place(), etat_.Reglages.M_EditionInfosDateAuto, Aujourdhui(), etat_.Langue, boite_))
        return;
    ActualiserEnregistrer();
    DefinirTitre("Tobrik - " + chemin.string());
}

void Tobrik::Menu_FichierOuvrirKRT_Click()
{
    const std::string chemin = choixFichier_.SFichier(1, "*.krt");
    if (!chemin.empty())
        AjouterFichierKRT(chemin);
}

void Tobrik::AjouterFichierKRT(const std::filesystem::path& chemin)
{
    // An empty path adds nothing to Liste_KRT.
    if (chemin.empty())
        return;
    // The file is recorded in Liste_KRT before it is read, so Menu_FichierActuKRT includes it even
    // if this read reports conflicts.
    Liste_KRT.push_back(NomFichierKRT{chemin.string()});
    const LectureFichierKRT lecture =
        LireFichierKRT(chemin, etat_.Circuit.Liste_TypeCompo, true, etat_.Langue, boite_);
    if (!lecture.Rapport.empty())
        AfficherMess(MessageConflitsKRT(etat_.Langue, lecture.Rapport));
    // Refilled with false, so new categories join the list and the type to place stays.
    RemplirListeCateg(false);
}

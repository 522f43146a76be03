#include "core/dossier/GenerateurDossier.h"

#include "core/common/BoiteMessage.h"
#include "core/common/CodePage1252.h"
#include "core/common/FichierDisque.h"
#include "core/common/RefusDossierPartage.h"
#include "core/documents/PlaceDocument.h"
#include "core/dossier/AvancementDossier.h"
#include "core/dossier/BibliothequesUtilisees.h"
#include "core/dossier/DestinationDossier.h"
#include "core/dossier/EchecDossier.h"
#include "core/dossier/EtapesDossier.h"
#include "core/dossier/FichiersDossier.h"
#include "core/dossier/HoteDossier.h"
#include "core/dossier/PageDossier.h"
#include "core/dossier/PolicesCircuit.h"
#include "core/dossier/SectionsImagesPage.h"
#include "core/dossier/SousDossierCree.h"
#include "core/dossier/TaillesImagesDossier.h"
#include "core/dossier/TravailDossier.h"
#include "core/language/Langue.h"
#include "core/language/TexteRaison.h"

namespace {

std::string Message(const ContexteDossier& contexte, const char* cle)
{
    return contexte.langue.MessageLangue("DossierHTML", cle);
}

// Tells the user, under the heading `cle`, the path that stopped the run and
// why, in the loaded language.
void SignalerChemin(const ContexteDossier& contexte, const char* cle, const EchecDossier& echec)
{
    contexte.Boite.Afficher(Message(contexte, cle) + "\r\n\r\n" + echec.Chemin.string() + "\r\n" +
                                TexteRaison(echec.Raison, contexte.langue),
                            Message(contexte, "TermErrT"), BoutonsMessage::OK);
}

bool RefuserConflit(const std::vector<FichierDossier>& fichiers, const ContexteDossier& contexte)
{
    const auto conflit = ConflitNoms(fichiers);
    if (!conflit)
        return false;
    const auto origine = [&](const FichierDossier& f) {
        return f.Source.empty() ? f.Nom : f.Source.string();
    };
    contexte.Boite.Afficher(Message(contexte, "TermErrConflit") + "\r\n\r\n" + origine(conflit->first) + "\r\n" +
                                origine(conflit->second),
                            Message(contexte, "TermErrT"), BoutonsMessage::OK);
    return true;
}

// The run would write over the open document's own file: with the document
// still modified, its file would hold the edits and the old dossier settings.
bool RefuserEcraserDocument(const std::vector<FichierDossier>& fichiers, const TravailDossier& travail)
{
    const ContexteDossier& contexte = travail.Contexte;
    const std::filesystem::path document = contexte.Document.NomFichierKRB;
    if (!FichierSurDocument(fichiers, travail.Dossier, document))
        return false;
    contexte.Boite.Afficher(Message(contexte, "TermErrDocument") + "\r\n\r\n" + document.string(),
                            Message(contexte, "TermErrT"), BoutonsMessage::OK);
    return true;
}

// A file that the run could not write would stop it midway, the files
// before it written already: refused before the first.
bool RefuserCibleImpossible(const std::vector<FichierDossier>& fichiers, const TravailDossier& travail)
{
    const ContexteDossier& contexte = travail.Contexte;
    const auto impossible = FichierImpossible(fichiers, travail.Dossier);
    if (!impossible)
        return false;
    SignalerChemin(contexte, "TermErrCible", *impossible);
    return true;
}

// Takes the sub-folder that the settings ask for: makes it when nothing
// stands at its name (something put there meanwhile fails the making).
// Otherwise, in a shared folder, a sub-folder that another user made or
// linked would receive the whole dossier where that user may read it or
// lead it elsewhere: refused before anything is written, with its reason.
// False when refused.
bool PrendreSousDossier(const TravailDossier& travail, SousDossierCree& sousDossier)
{
    if (!Coche(travail.Reglages.Html.Chk6_SsDossier))
        return true;
    std::error_code erreur;
    if (std::filesystem::symlink_status(travail.Dossier, erreur).type() == std::filesystem::file_type::not_found) {
        sousDossier.Creer(travail.Dossier);
        return true;
    }
    if (const std::error_code raison = RefusSousDossierPartage(travail.Dossier)) {
        SignalerChemin(travail.Contexte, "TermErrSousDossier", {travail.Dossier, raison});
        return false;
    }
    // A link that leads nowhere: making the folder says why it cannot be.
    if (!std::filesystem::exists(travail.Dossier, erreur))
        sousDossier.Creer(travail.Dossier);
    return true;
}

// Asks before replacing the files that the folder holds. False when the user
// declined.
bool AccepterRemplacements(const TravailDossier& travail, const std::vector<FichierDossier>& fichiers)
{
    const ContexteDossier& contexte = travail.Contexte;
    const std::vector<std::string> remplaces = FichiersRemplaces(fichiers, travail.Dossier);
    if (remplaces.empty())
        return true;
    std::string liste;
    for (const std::string& nom : remplaces)
        liste += "\r\n" + nom;
    return contexte.Boite.Afficher(Message(contexte, "TermErr4") + "\r\n" + liste, Message(contexte, "TermErrT2"),
                                   BoutonsMessage::OuiNonDefautNon) == ReponseMessage::Oui;
}

void Ecrire(std::string& page, const std::string& tampon)
{
    page += VersCp1252(tampon);
    page += "\r\n";
}

void EcrirePage(TravailDossier& travail)
{
    const Html_Data& html = travail.Reglages.Html;
    HoteDossier& hote = travail.Contexte.Hote;
    travail.Avancement.Etape({"DossierHTML", "TermTache2"});
    hote.ProgressionTache(0, 1);
    std::string page;
    Ecrire(page, EnTetePage(travail));
    hote.ProgressionTache(1, 1);
    if (Coche(html.Chk2_Schema))
        Ecrire(page, SectionSchemaPage(travail));
    if (Coche(html.Chk5_Nomenclature))
        Ecrire(page, SectionNomenclaturePage(travail));
    if (Coche(html.Chk4_Typon))
        Ecrire(page, SectionTyponPage(travail, travail.Contexte.Images));
    if (Coche(html.Chk3_Implantation))
        Ecrire(page, SectionImplantationPage(travail, travail.Contexte.Images));
    if (Coche(html.Chk5_Telechargement))
        Ecrire(page, SectionTelechargementsPage(travail));
    Ecrire(page, PiedPage(travail.Contexte.DossierProgramme));
    Ecrire(page, "</BODY></HTML>");
    // The page goes in whole once everything it links is in place, so a run
    // that fails leaves no page of its own behind.
    const std::filesystem::path chemin = travail.Dossier / travail.Noms.Page;
    if (const std::error_code erreur = EcrireFichierAtomique(chemin, page))
        throw EchecDossier{chemin, erreur};
}

void SignalerEchec(const EchecDossier& echec, const ContexteDossier& contexte)
{
    if (echec.Raison)
        SignalerChemin(contexte, "TermErrEchec", echec);
}

} // namespace

bool GenererDossier(const ReglagesDossier& reglages, const ContexteDossier& contexte)
{
    const Html_Data& html = reglages.Html;
    AvancementDossier avancement(contexte.Hote, contexte.langue, NombreEtapesDossier(reglages));
    avancement.Tache({"DossierHTML", "TermTache1"});
    if (!VerifierDestination(html, contexte.langue, contexte.Boite))
        return false;
    if (RefuserImagesTropGrandes(reglages, contexte.Document.Circuit, contexte.Document.Vue.EchelleBase,
                                 contexte.langue, contexte.Boite))
        return false;

    TravailDossier travail{reglages, contexte, NommerFichiersDossier(html), DossierDestination(html),
                           PolicesCircuit(contexte.Document.Circuit.Liste_TexteCuivre), {}, avancement};
    if (Coche(html.Chk5_Telechargement) && Coche(html.Chk5_KRT))
        travail.Bibliotheques = BibliothequesUtilisees(contexte.Document.Circuit.Liste_Composant,
                                                       contexte.DossierProgramme, contexte.langue, contexte.Boite,
                                                       contexte.Hote);
    const std::vector<FichierDossier> fichiers =
        FichiersDuDossier(reglages, travail.Noms, travail.Bibliotheques, contexte.DossierProgramme);
    if (RefuserConflit(fichiers, contexte) || RefuserEcraserDocument(fichiers, travail))
        return false;
    SousDossierCree sousDossier;
    try {
        // Each target is judged where it will be written, in the new
        // sub-folder once it is made; a new one holds nothing to replace.
        if (!PrendreSousDossier(travail, sousDossier) || RefuserCibleImpossible(fichiers, travail) ||
            (!sousDossier.Cree() && !AccepterRemplacements(travail, fichiers)))
            return false;
        EcrirePage(travail);
    } catch (const EchecDossier& echec) {
        SignalerEchec(echec, contexte);
        return false;
    }
    sousDossier.Garder();
    return true;
}

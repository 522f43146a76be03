/*
 * Gathers the information sheet's content from the application state and hands it to FeuilleInfos.
 * The ticked items become title and value pairs for the list, the components become table rows,
 * and the comments follow under underlined titles. BibliothequesUtilisees reads each library file
 * on its own, so the sheet can name the ones the board draws on; its result is passed to
 * ImprimerInfos.
 */
#include "core/output/ImpressionInfos.h"

#include "core/common/CasseCp1252.h"
#include "core/documents/FichiersBibliotheques.h"
#include "core/common/Texte.h"
#include "core/documents/LireFichierKRT.h"
#include "core/model/EtatApplication.h"
#include "core/output/ChoixInfos.h"
#include "core/output/SortieFeuille.h"

namespace {

bool Utilisee(const Liste<TypeCompo>& types, const Liste<Composant>& composants)
{
    // A single match of ID and category, ignoring case, is enough. Every library type is checked
    // against every component until one matches.
    for (const auto& type : types)
        for (const auto& composant : composants)
            if (EgalSansCasse(type->ID, composant->typec->ID) && EgalSansCasse(type->Categ, composant->typec->Categ))
                return true;
    return false;
}

std::vector<LigneTableau> LignesTableau(const EtatApplication& etat)
{
    std::vector<LigneTableau> lignes;
    for (const auto& composant : etat.Circuit.Liste_Composant) {
        const TypeCompo& type = *composant->typec;
        // With NomsAlias set, the alias names stand for the category and the type.
        lignes.push_back({composant->Ref, composant->Valeur, composant->Face,
                          etat.NomsAlias ? type.Categ_Alias : type.Categ, etat.NomsAlias ? type.ID_Alias : type.ID});
    }
    return lignes;
}

} // namespace

std::vector<std::string> BibliothequesUtilisees(const std::filesystem::path& dossier, const EtatApplication& etat,
                                                BoiteMessage& boite, const std::function<void()>& apresChacune)
{
    std::vector<std::string> utilisees;
    for (const std::filesystem::path& chemin : ListerFichiersKRT(dossier)) {
        Liste<TypeCompo> types;
        const LectureFichierKRT lecture = LireFichierKRT(chemin, types, true, etat.Langue, boite);
        // Only a file whose reading ends in the Lue state can count.
        if (lecture.Etat == EtatLectureKRT::Lue && Utilisee(types, etat.Circuit.Liste_Composant))
            utilisees.push_back(NomFichierSansChemin(chemin.string(), true));
        // Runs for every listed file, whether it was read or not.
        if (apresChacune)
            apresChacune();
    }
    return utilisees;
}

void ImprimerInfos(SortieFeuille& sortie, FeuilleInfos::Zone imprimable, const ChoixInfos& choix,
                   const EtatApplication& etat, const std::vector<std::string>& bibliotheques)
{
    // Every label comes from the InfosImpr section of the current language.
    const auto message = [&etat](const char* cle) { return etat.Langue.MessageLangue("InfosImpr", cle); };
    const InfosCircuit& infos = etat.InfosCircuit;
    std::vector<std::string> titres;
    std::vector<std::string> valeurs;
    // Unticked items are skipped outright, so the list holds only what will print, in this fixed
    // order.
    const auto item = [&](bool coche, const char* cle, const std::string& valeur) {
        if (coche) {
            titres.push_back(message(cle));
            valeurs.push_back(valeur);
        }
    };
    item(choix.FichierKRB, "ListeKRB", etat.NomFichierKRB);
    item(choix.Projet, "ListeProjet", infos.Projet);
    item(choix.Carte, "ListeCarte", infos.Carte);
    item(choix.Date, "ListeDate", infos.Datee);
    item(choix.Version, "ListeVersion", infos.Version);
    item(choix.Auteur, "ListeAuteur", infos.Auteur);
    item(choix.Organisation, "ListeOrganisation", infos.Organisation);
    item(choix.Coordonnees, "ListeCoordonnees", infos.Adresse);
    item(choix.Mail, "ListeMail", infos.Mail);
    item(choix.SiteWeb, "ListeSiteWeb", infos.Siteweb);
    if (choix.FichiersKRT)
        for (size_t i = 0; i < bibliotheques.size(); ++i) {
            // Only the first library carries the title; the empty titles after it let PrintListe
            // write the others beneath it.
            titres.push_back(i == 0 ? message("TitreKRT") : std::string());
            valeurs.push_back(bibliotheques[i]);
        }

    FeuilleInfos feuille(sortie, imprimable);
    // When nothing in the list is ticked, neither the list nor the blank line after it is printed.
    if (!titres.empty()) {
        feuille.PrintListe(titres, valeurs);
        feuille.Sauter();
    }
    const auto section = [&](const std::string& titre, const std::string& texte) {
        sortie.Souligne(true);
        // The trailing break ends the line, and since ImprimerLignes advances once more after a
        // final break, it leaves a blank line after both the title and the text.
        feuille.PrintString(titre + "\r\n", 0, true);
        sortie.Souligne(false);
        feuille.PrintString(texte + "\r\n", 0, true);
    };
    if (choix.Nomenclature) {
        sortie.Souligne(true);
        feuille.PrintString(message("TitreNomenclature") + "\r\n", 0, true);
        sortie.Souligne(false);
        feuille.PrintTableau(LignesTableau(etat),
                             {message("NomReference"), message("NomValeur"), message("NomFace"),
                              message("NomCategorie"), message("NomType")});
        sortie.Gras(false);
        feuille.Sauter();
    }
    if (choix.CommentaireNomenclature) {
        // When the table was printed, the comment follows it without a title of its own; otherwise
        // an alternate title heads it.
        if (!choix.Nomenclature) {
            sortie.Souligne(true);
            feuille.PrintString(message("TitreNomenclature2") + "\r\n", 0, true);
        }
        // Underlining is turned off on both paths before the comment text.
        sortie.Souligne(false);
        feuille.PrintString(infos.C_Nom + "\r\n", 0, true);
    }
    if (choix.CommentaireTypons)
        section(message("TitreTypons"), infos.C_Typ);
    if (choix.CommentaireImplantation)
        section(message("TitreImplantation"), infos.C_Imp);
}

/*
 * Carries out the File menu's save, save-as, open and new commands on the shared PlaceDocument,
 * with failures reported in the current language. A save builds the whole file in memory with
 * EcrireDocument before the disk is touched, then replaces the file atomically. Opening reads a
 * KRB file and swaps the document in only on a whole read. SauverSous and Lecture_KRB keep the
 * path and the modified flag in step with the file.
 */
#include "core/documents/CommandesDocument.h"

#include "core/common/BoiteMessage.h"
#include "core/common/FichierDisque.h"
#include "core/documents/EcrivainDocument.h"
#include "core/documents/LireFichierDeSorte.h"
#include "core/language/Langue.h"
#include "core/language/TexteRaison.h"

#include <utility>

namespace {

// Every save failure uses the same title; only the body differs.
void SignalerEchecSauvegarde(const std::string& texte, const Langue& langue, BoiteMessage& boite)
{
    boite.Afficher(texte, langue.MessageLangue("Tobrik", "EnregistrerEchecTitre"), BoutonsMessage::OK);
}

// Writes the last two decimal digits, zero-padded: 7 gives "07" and 2024 gives "24".
void AjouterDeuxChiffres(std::string& texte, unsigned valeur)
{
    texte += static_cast<char>('0' + valeur / 10 % 10);
    texte += static_cast<char>('0' + valeur % 10);
}

} // namespace

bool Sauve(const std::filesystem::path& Fichier, bool AncienFormat, const PlaceDocument& place,
           const Langue& langue, BoiteMessage& boite)
{
    EcrivainItems ecrivain;
    // An error here means some count or text is beyond what the format reads back, and nothing has
    // been written yet.
    EcrireDocument(ecrivain, CopierDocument(place), AncienFormat);
    if (ecrivain.EnErreur()) {
        SignalerEchecSauvegarde(langue.MessageLangue("Tobrik", "EnregistrerRefuse"), langue, boite);
        return false;
    }
    // Only a file that was there keeps a previous content to speak of.
    std::error_code absent;
    // The error code only keeps the check from throwing. A failed check counts as no file and
    // picks the message for a new file.
    const char* suite =
        std::filesystem::is_regular_file(Fichier, absent) ? "EnregistrerEchec2" : "EnregistrerEchecNeuf2";
    if (const std::error_code erreur = EcrireFichierAtomique(Fichier, ecrivain.Octets())) {
        SignalerEchecSauvegarde(langue.MessageLangue("Tobrik", "EnregistrerEchec1") + Fichier.string() +
                                    langue.MessageLangue("Tobrik", suite) + "\n\n" + TexteRaison(erreur, langue),
                                langue, boite);
        return false;
    }
    return true;
}

bool SauverSous(const std::filesystem::path& Fichier, const PlaceDocument& place, bool dateAutomatique,
                std::chrono::year_month_day aujourdhui, const Langue& langue, BoiteMessage& boite)
{
    if (!Sauve(Fichier, false, place, langue, boite))
        return false;
    place.NomFichierKRB = Fichier.string();
    // The date is stamped only when there were changes, so saving an unchanged document under a
    // new name keeps its date.
    if (place.DocumentModifie) {
        place.DocumentModifie = false;
        if (dateAutomatique)
            place.InfosCircuit.Datee = FormaterDate(aujourdhui);
    }
    return true;
}

std::string FormaterDate(std::chrono::year_month_day date)
{
    std::string texte;
    AjouterDeuxChiffres(texte, static_cast<unsigned>(date.day()));
    texte += '/';
    AjouterDeuxChiffres(texte, static_cast<unsigned>(date.month()));
    texte += '/';
    // The year is split into two two-digit halves: 2024 gives "20" then "24", so 14 March 2024
    // prints "14/03/2024".
    const int annee = static_cast<int>(date.year());
    AjouterDeuxChiffres(texte, static_cast<unsigned>(annee / 100));
    AjouterDeuxChiffres(texte, static_cast<unsigned>(annee % 100));
    return texte;
}

OuvertureDocument Lecture_KRB(const std::filesystem::path& Fichier, const PlaceDocument& place,
                              const Langue& langue, BoiteMessage& boite)
{
    // An unreadable file has already been reported by LireFichierDeSorte, and the open document is
    // not touched.
    std::optional<std::string> octets = LireFichierDeSorte(Fichier, "KRB", langue, boite);
    if (!octets)
        return {IssueLecture::Illisible, {}};
    // Components are matched against the open circuit's type list, so unknown types come back as
    // text instead of failing the read.
    LectureDocument lecture = LireDocument(std::move(*octets), place.Circuit.Liste_TypeCompo, langue, boite);
    if (lecture.Issue == IssueLecture::Lu) {
        RemplacerDocument(place, std::move(lecture.Document));
        place.NomFichierKRB = Fichier.string();
        place.DocumentModifie = false;
    }
    return OuvertureDocument{lecture.Issue, std::move(lecture.ComposantsInconnus)};
}

void NouveauDocument(const PlaceDocument& place)
{
    EtatCircuit& circuit = place.Circuit;
    circuit.Liste_Composant.clear();
    circuit.Liste_Piste.clear();
    circuit.Liste_TexteCuivre.clear();
    place.TexteFinKRB.clear();
    place.HtmlData.Reset();
    place.NomFichierKRB.clear();
    place.DocumentModifie = true;
}

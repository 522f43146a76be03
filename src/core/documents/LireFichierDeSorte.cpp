#include "core/documents/LireFichierDeSorte.h"

#include "core/common/FichierDisque.h"
#include "core/common/LecteurItems.h"
#include "core/documents/EnteteFichier.h"
#include "core/language/SignalerEchecLecture.h"

#include <utility>

std::optional<std::string> LireFichierDeSorte(const std::filesystem::path& chemin, std::string_view sorte,
                                              const Langue& langue, BoiteMessage& boite)
{
    ContenuFichier debut = LireDebutFichier(chemin, LimiteEnteteFichier);
    if (debut.Issue != IssueFichier::Lu) {
        SignalerEchecLecture(chemin, debut.Issue, langue, boite);
        return std::nullopt;
    }
    if (debut.Octets.size() < LimiteEnteteFichier)
        return std::move(debut.Octets);
    LecteurItems lecteur(debut.Octets);
    if (LireEnteteSansMessage(lecteur, sorte) < 0)
        return std::move(debut.Octets);
    return LireFichierSignale(chemin, langue, boite);
}

#include "core/documents/LireFichierDeSorte.h"

#include "core/documents/EnteteFichier.h"
#include "core/documents/VersionFichier.h"
#include "core/language/SignalerEchecLecture.h"

#include <string>

namespace {

// What follows a header of the kind is worth reading only in a version that
// the program reads; any other header is refused by the kind's reader from
// the header alone.
JugeDebut EnteteDeSorte(std::string_view sorte)
{
    return [sorte](std::string_view debut, uint64_t) {
        const int16_t version = VersionEnteteDebut(debut, sorte);
        return version >= 1 && version <= VersionFichier(sorte);
    };
}

} // namespace

std::optional<std::string> LireFichierDeSorte(const std::filesystem::path& chemin, std::string_view sorte,
                                              const Langue& langue, BoiteMessage& boite)
{
    return LireFichierSignale(chemin, LimiteEnteteFichier, EnteteDeSorte(sorte), langue, boite);
}

ContenuFichier LireFichierDeSorteSansMessage(const std::filesystem::path& chemin, std::string_view sorte)
{
    return LireFichierSelonDebut(chemin, LimiteEnteteFichier, EnteteDeSorte(sorte));
}

/*
 * Maps a file kind to its current version by scanning a fixed table without regard to case.
 */
#include "core/documents/VersionFichier.h"

#include "core/common/CasseCp1252.h"

#include <array>
#include <utility>

int16_t VersionFichier(std::string_view sorte)
{
    static constexpr std::array<std::pair<std::string_view, int16_t>, 6> versions{{
        {"KRB", 2}, {"KRT", 1}, {"DAT", 1}, {"DIP", 1}, {"LND", 2}, {"WSP", 1},
    }};
    for (const auto& [nom, version] : versions)
        if (EgalSansCasse(sorte, nom))
            return version;
    // An unknown kind gives 0, below the lowest version, which is 1.
    return 0;
}

#include "core/documents/SorteBibliotheque.h"

#include "core/common/CasseCp1252.h"

#include <string>

std::string_view SorteBibliotheque(const std::filesystem::path& chemin)
{
    constexpr std::string_view nomIntegre = "Tobrik.DAT";
    const std::string texte = chemin.string();
    // The length test comes first, so substr never starts before the text. Any path ending so
    // matches, "MyTobrik.dat" included.
    const bool integre = texte.size() >= nomIntegre.size() &&
                         EgalSansCasse(std::string_view(texte).substr(texte.size() - nomIntegre.size()), nomIntegre);
    return integre ? "DAT" : "KRT";
}

/*
 * Helpers for text in file items and for paths: a character cleaner, file names cut from a path,
 * and trimming of spaces and tabs. The path functions share one helper that keeps what follows the
 * last of a set of separators.
 */
#include "core/common/Texte.h"

namespace {

std::string_view ApresDernier(std::string_view chemin, std::string_view separateurs)
{
    const size_t position = chemin.find_last_of(separateurs);
    return position == std::string_view::npos ? chemin : chemin.substr(position + 1);
}

} // namespace

std::string NettoyerTexte(std::string_view texte)
{
    std::string resultat(texte);
    for (char& c : resultat) {
        if (c == '"')
            c = '\'';
        else if (c == '\0' || c == '\n' || c == '\r')
            c = ' ';
    }
    return resultat;
}

std::string NomFichierSansChemin(std::string_view chemin, bool avecExtension)
{
    const std::string_view nom = ApresDernier(chemin, "/\\:");
    if (avecExtension)
        return std::string(nom);
    // Example: "a.b.txt" gives "a.b", and ".cfg" gives an empty name.
    const size_t point = nom.find_last_of('.');
    return std::string(point == std::string_view::npos ? nom : nom.substr(0, point));
}

std::string NomFichierLangue(std::string_view cheminLangue)
{
    // "/" as well as ":" and "\": the settings file must hold a bare name,
    // which start-up looks for in the program's folder.
    return std::string(ApresDernier(cheminLangue, "/\\:"));
}

std::string_view SansBlancs(std::string_view texte)
{
    const size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return {};
    // Example: "  ab \t" gives debut 2 and last non-blank 3, so the length is 2 and the result is
    // "ab". The all-blank case returned earlier, so this subtraction cannot underflow.
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

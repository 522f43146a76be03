/*
 * Checks that a file is a whole PDF. It reads the first five bytes, then at most the last 1024,
 * and strips trailing blanks to find "%%EOF", the decimal offset before it and "startxref" before
 * that. It then reads 32 bytes at that offset and checks that a cross-reference section starts
 * there.
 */
#include "support/PdfEntier.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The bytes of the file from `debut`, at most `longueur`.
std::string Lire(std::ifstream& flux, std::streamoff debut, size_t longueur)
{
    std::string octets(longueur, '\0');
    // A read that earlier hit the end leaves the stream failed, and seekg would then do nothing.
    flux.clear();
    flux.seekg(debut);
    flux.read(octets.data(), static_cast<std::streamsize>(longueur));
    // A read cut short by the end of the file keeps only the gcount bytes it got.
    octets.resize(flux ? longueur : static_cast<size_t>(std::max<std::streamsize>(flux.gcount(), 0)));
    return octets;
}

std::string_view SansBlancsFinaux(std::string_view texte)
{
    while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.back())))
        texte.remove_suffix(1);
    return texte;
}

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// "xref" for a table, "N G obj" for a cross-reference stream.
bool DebutSectionReferences(std::string_view texte)
{
    if (texte.starts_with("xref"))
        return true;
    size_t i = 0;
    for (int nombre = 0; nombre < 2; ++nombre) {
        const size_t debut = i;
        while (i < texte.size() && Chiffre(texte[i]))
            ++i;
        // Each of the two numbers needs at least one digit and one space after it, as in "12 0
        // obj".
        if (i == debut || i >= texte.size() || texte[i] != ' ')
            return false;
        ++i;
    }
    return texte.substr(i).starts_with("obj");
}

} // namespace

bool PdfEntier(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(fichier, erreur))
        return false;
    const uintmax_t taille = std::filesystem::file_size(fichier, erreur);
    if (erreur)
        return false;
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux || Lire(flux, 0, 5) != "%PDF-")
        return false;

    // For a 300-byte file the tail is all 300 bytes, read from offset 0.
    const size_t longueurFin = static_cast<size_t>(std::min<uintmax_t>(taille, 1024));
    const std::string fin = Lire(flux, static_cast<std::streamoff>(taille - longueurFin), longueurFin);
    std::string_view reste = SansBlancsFinaux(fin);
    if (!reste.ends_with("%%EOF"))
        return false;
    reste = SansBlancsFinaux(reste.substr(0, reste.size() - 5));
    const size_t finNombre = reste.size();
    while (!reste.empty() && Chiffre(reste.back()))
        reste.remove_suffix(1);
    // Views the digits just stripped: for "startxref\n1234\n%%EOF", nombre is "1234".
    const std::string_view nombre(reste.data() + reste.size(), finNombre - reste.size());
    if (nombre.empty() || !SansBlancsFinaux(reste).ends_with("startxref"))
        return false;
    uintmax_t position = 0;
    // from_chars fails on overflow, and an offset at or past the size points outside the file.
    if (std::from_chars(nombre.data(), nombre.data() + nombre.size(), position).ec != std::errc{} ||
        position >= taille)
        return false;
    return DebutSectionReferences(Lire(flux, static_cast<std::streamoff>(position), 32));
}

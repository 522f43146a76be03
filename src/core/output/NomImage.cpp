/*
 * Decides an image export's name and format from its last four characters, with ASCII capitals
 * lowered, and appends ".gif" when neither ".gif" nor ".bmp" matches.
 */
#include "core/output/NomImage.h"

namespace {

bool FinitPar(const std::string& nom, const char* extension)
{
    // A name shorter than four characters never matches.
    if (nom.size() < 4)
        return false;
    for (size_t i = 0; i < 4; ++i) {
        char c = nom[nom.size() - 4 + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != extension[i])
            return false;
    }
    return true;
}

} // namespace

std::string NomImageComplet(const std::string& nom)
{
    return FinitPar(nom, ".gif") || FinitPar(nom, ".bmp") ? nom : nom + ".gif";
}

bool EstNomBMP(const std::string& nom) { return FinitPar(nom, ".bmp"); }

/*
 * Escapes text for HTML attributes. Each character goes through AjouterEchappe, which turns the
 * four reserved characters into entities. For file names, AjouterPourcent takes over for "%", "#",
 * "?" and every byte from 0x80 up, writing each as "%" and two upper-case hex digits.
 */
#include "core/dossier/AttributHTML.h"

namespace {

void AjouterEchappe(std::string& sortie, char c)
{
    switch (c) {
    case '&': sortie += "&amp;"; break;
    case '<': sortie += "&lt;"; break;
    case '>': sortie += "&gt;"; break;
    case '"': sortie += "&quot;"; break;
    default: sortie += c; break;
    }
}

void AjouterPourcent(std::string& sortie, char c)
{
    constexpr char Hexa[] = "0123456789ABCDEF";
    // The cast keeps a byte of 0x80 and above positive, so both nibbles index 0..15. The UTF-8
    // bytes 0xC3 0xA9 become "%C3%A9".
    const auto octet = static_cast<unsigned char>(c);
    sortie += '%';
    sortie += Hexa[octet >> 4];
    sortie += Hexa[octet & 0xF];
}

} // namespace

std::string ValeurAttributHTML(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size());
    for (char c : texte)
        AjouterEchappe(sortie, c);
    return sortie;
}

std::string NomFichierAttributHTML(std::string_view nom)
{
    std::string sortie;
    sortie.reserve(nom.size());
    for (char c : nom) {
        if (c == '%' || c == '#' || c == '?' || static_cast<unsigned char>(c) >= 0x80)
            AjouterPourcent(sortie, c);
        else
            AjouterEchappe(sortie, c);
    }
    return sortie;
}

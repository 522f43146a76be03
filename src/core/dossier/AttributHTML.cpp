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
        switch (c) {
        case '%': sortie += "%25"; break;
        case '#': sortie += "%23"; break;
        case '?': sortie += "%3F"; break;
        default: AjouterEchappe(sortie, c); break;
        }
    }
    return sortie;
}

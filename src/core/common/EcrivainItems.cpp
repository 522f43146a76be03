/*
 * Builds a data file's bytes in memory. Ecrire writes the items of one line separated by commas,
 * and the line ends with CR LF. For example, "ab", an int16_t 3 and true give "ab",3,#TRUE# and
 * then CR LF. A refused value is still written, so the layout stays whole, but the first refusal
 * stays in erreur_ for the caller to check.
 */
#include "core/common/EcrivainItems.h"

#include "core/common/CodePage1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

template <class Nombre>
void AjouterNombre(std::string& octets, Nombre valeur)
{
    char tampon[64];
    // With no format given, to_chars writes the shortest form that reads back to the same value,
    // and 64 characters hold any of these types.
    const auto resultat = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    octets.append(tampon, resultat.ptr);
}

} // namespace

void EcrivainItems::Imprimer(std::string_view texte)
{
    // Converted from UTF-8 to Windows-1252 and appended with no quoting.
    octets_ += VersCp1252(texte);
    FinLigne();
}

void EcrivainItems::Refuser(ErreurEcriture erreur)
{
    // Only the first refusal is kept; later ones leave its reason in place.
    if (erreur_ == ErreurEcriture::Aucune)
        erreur_ = erreur;
}

void EcrivainItems::EcrireItem(std::string_view texte)
{
    // A double quote would close the item early and the rest of the text
    // would be lost on reading; a text read from an unquoted item may hold one.
    std::string octets = VersCp1252(texte);
    std::replace(octets.begin(), octets.end(), '"', '\'');
    octets_ += '"';
    octets_ += octets;
    octets_ += '"';
}

void EcrivainItems::EcrireItem(int16_t valeur) { AjouterNombre(octets_, valeur); }
void EcrivainItems::EcrireItem(int32_t valeur) { AjouterNombre(octets_, valeur); }

void EcrivainItems::EcrireItem(float valeur)
{
    // Still appended after the refusal; erreur_ already marks the whole file as unusable.
    if (!std::isfinite(valeur))
        Refuser(ErreurEcriture::NombreNonFini);
    AjouterNombre(octets_, valeur);
}

void EcrivainItems::EcrireItem(double valeur)
{
    if (!std::isfinite(valeur))
        Refuser(ErreurEcriture::NombreNonFini);
    AjouterNombre(octets_, valeur);
}

void EcrivainItems::EcrireItem(bool valeur) { octets_ += valeur ? "#TRUE#" : "#FALSE#"; }

void EcrivainItems::EcrireItem(Compte compte)
{
    // Above 32767 the count could not be read back as 16 bits. It is written anyway and the file
    // is marked refused.
    if (compte.valeur > CompteMaximal)
        Refuser(ErreurEcriture::CompteTropGrand);
    AjouterNombre(octets_, compte.valeur);
}

void EcrivainItems::Separer() { octets_ += ','; }
void EcrivainItems::FinLigne() { octets_ += "\r\n"; }

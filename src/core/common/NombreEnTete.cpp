#include "core/common/NombreEnTete.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// What a number may be written with: digits of every base, signs, the decimal
// point, the exponent marks and the "&H" and "&O" prefixes.
bool DansUnNombre(char c)
{
    return EstChiffre(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '+' || c == '-' || c == '.' ||
           c == '&' || c == 'H' || c == 'h' || c == 'O' || c == 'o';
}

int ValeurChiffre(char c, int base)
{
    int valeur = -1;
    if (c >= '0' && c <= '9')
        valeur = c - '0';
    else if (c >= 'a' && c <= 'f')
        valeur = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        valeur = c - 'A' + 10;
    return valeur < base ? valeur : -1;
}

NombreEnTete LireEntierPrefixe(std::string_view texte, int base)
{
    NombreEnTete resultat;
    size_t lus = 0;
    for (const char c : texte) {
        const int chiffre = ValeurChiffre(c, base);
        if (chiffre < 0)
            break;
        resultat.valeur = resultat.valeur * base + chiffre;
        resultat.trouve = true;
        ++lus;
    }
    resultat.complet = resultat.trouve && lus == texte.size();
    resultat.simple = resultat.valeur > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                                           : static_cast<float>(resultat.valeur);
    return resultat;
}

// from_chars leaves the value alone when it is out of range; whether the
// number overflowed or underflowed follows from its decimal magnitude.
double HorsDomaine(std::string_view nombre)
{
    const bool negatif = !nombre.empty() && nombre.front() == '-';
    long long magnitude = 0;
    bool significatif = false;
    bool apresPoint = false;
    size_t i = negatif ? 1 : 0;
    for (; i < nombre.size() && nombre[i] != 'e'; ++i) {
        const char c = nombre[i];
        if (c == '.') {
            apresPoint = true;
        } else if (!apresPoint) {
            significatif = significatif || c != '0';
            if (significatif)
                ++magnitude;
        } else if (!significatif) {
            if (c != '0')
                significatif = true;
            else
                --magnitude;
        }
    }
    long long exposant = 0;
    if (i < nombre.size()) {
        int signe = 1;
        ++i;
        if (i < nombre.size() && nombre[i] == '-') {
            signe = -1;
            ++i;
        }
        for (; i < nombre.size() && exposant < 1'000'000; ++i)
            exposant = exposant * 10 + (nombre[i] - '0');
        exposant *= signe;
    }
    if (magnitude + exposant <= 0)
        return negatif ? -0.0 : 0.0;
    const double infini = std::numeric_limits<double>::infinity();
    return negatif ? -infini : infini;
}

} // namespace

NombreEnTete LireNombreEnTete(std::string_view texte)
{
    // The text without its blanks, up to the first character that no number
    // holds: nothing after it can be read, and an item may be as long as its
    // file, which is not to be copied for that.
    std::string s;
    size_t lus = 0;
    for (; lus < texte.size(); ++lus) {
        const char c = texte[lus];
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (!DansUnNombre(c))
            break;
        s += c;
    }
    const bool sansReste = lus == texte.size();

    if (s.size() >= 2 && s[0] == '&') {
        NombreEnTete entier;
        if (s[1] == 'H' || s[1] == 'h')
            entier = LireEntierPrefixe(std::string_view(s).substr(2), 16);
        else if (s[1] == 'O' || s[1] == 'o')
            entier = LireEntierPrefixe(std::string_view(s).substr(2), 8);
        entier.complet = entier.complet && sansReste;
        return entier;
    }

    // Rebuilt in the one form from_chars accepts: no '+', 'e' as exponent mark.
    std::string nombre;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            nombre += '-';
        ++i;
    }
    size_t chiffres = 0;
    for (; i < s.size() && EstChiffre(s[i]); ++i, ++chiffres)
        nombre += s[i];
    if (i < s.size() && s[i] == '.') {
        nombre += '.';
        for (++i; i < s.size() && EstChiffre(s[i]); ++i, ++chiffres)
            nombre += s[i];
    }
    if (chiffres == 0)
        return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exposant = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-')
                exposant += '-';
            ++j;
        }
        const size_t debut = exposant.size();
        for (; j < s.size() && EstChiffre(s[j]); ++j)
            exposant += s[j];
        if (exposant.size() > debut) {
            nombre += exposant;
            i = j;
        }
    }

    NombreEnTete resultat;
    resultat.trouve = true;
    resultat.complet = i == s.size() && sansReste;
    const char* fin = nombre.data() + nombre.size();
    if (std::from_chars(nombre.data(), fin, resultat.valeur).ec == std::errc::result_out_of_range)
        resultat.valeur = HorsDomaine(nombre);
    if (std::from_chars(nombre.data(), fin, resultat.simple).ec == std::errc::result_out_of_range)
        resultat.simple = static_cast<float>(HorsDomaine(nombre));
    return resultat;
}

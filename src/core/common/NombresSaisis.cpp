#include "core/common/NombresSaisis.h"

#include "core/common/Arrondi.h"
#include "core/common/NombreEnTete.h"
#include "core/common/Texte.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

double Valeur(std::string_view texte) { return LireNombreEnTete(texte).valeur; }

// The remainder of the rounded value by the divisor, with the value's sign,
// computed in double so that values beyond 32 bits stay exact; a value with
// no finite remainder gives `sinonValeur`.
int16_t ResteArrondi(double valeur, double diviseur, int16_t sinonValeur)
{
    const double reste = std::fmod(ArrondiPairReel(valeur), diviseur);
    return std::isfinite(reste) ? static_cast<int16_t>(reste) : sinonValeur;
}

int16_t Borne(double valeur, bool positif)
{
    if (!(valeur > -30000.0 && valeur < 30000.0))
        return 100;
    return static_cast<int16_t>(ArrondiPair(positif ? std::fabs(valeur) : valeur));
}

// The whole text as a number in the regional format, or nothing.
std::optional<double> NombreRegional(std::string_view texte, std::string_view separateur)
{
    std::string_view brut = SansBlancs(texte);
    if (!brut.empty() && brut.front() == '+')
        brut.remove_prefix(1);
    std::string nombre(brut);
    const size_t position = separateur.empty() ? std::string_view::npos : brut.find(separateur);
    if (position != std::string_view::npos)
        nombre = std::string(brut.substr(0, position)) + "." + std::string(brut.substr(position + separateur.size()));
    double valeur = 0.0;
    const char* fin = nombre.data() + nombre.size();
    const auto resultat = std::from_chars(nombre.data(), fin, valeur);
    if (nombre.empty() || resultat.ec != std::errc() || resultat.ptr != fin || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

} // namespace

int16_t LireAngle(std::string_view texte) { return ResteArrondi(Valeur(texte), 360.0, 0); }

int16_t LireAngleTourne(std::string_view texte, int16_t pas)
{
    // Reduced before the sum, so that no typed size reaches the rounding; the
    // reduction keeps the parity that the half-to-even rounding reads.
    return ResteArrondi(std::fmod(Valeur(texte), 360.0) + pas, 360.0, 0);
}

std::optional<int16_t> LireEntier16(std::string_view texte, int16_t pas)
{
    const double arrondi = ArrondiPairReel(Valeur(texte) + pas);
    if (!(arrondi >= INT16_MIN && arrondi <= INT16_MAX))
        return std::nullopt;
    return static_cast<int16_t>(arrondi);
}

int16_t LireEntierEntre(std::string_view texte, int16_t minimum, int16_t maximum)
{
    const double arrondi = ArrondiPairReel(Valeur(texte));
    if (!(arrondi >= minimum))
        return minimum;
    return arrondi > maximum ? maximum : static_cast<int16_t>(arrondi);
}

int16_t LireLargeurPiste(std::string_view texte)
{
    const int16_t largeur = ResteArrondi(std::fabs(Valeur(texte)), 1001.0, 9);
    return largeur < 9 ? int16_t{9} : largeur;
}

int16_t LireEntierBorne(std::string_view texte) { return Borne(Valeur(texte), false); }
int16_t LireEntierPositifBorne(std::string_view texte) { return Borne(Valeur(texte), true); }

double LireReel(std::string_view texte, std::string_view separateurDecimal)
{
    return NombreRegional(texte, separateurDecimal).value_or(Valeur(texte));
}

std::optional<double> LireReelComplet(std::string_view texte, std::string_view separateurDecimal)
{
    const std::optional<double> regional = NombreRegional(texte, separateurDecimal);
    return regional ? regional : NombreRegional(texte, ".");
}

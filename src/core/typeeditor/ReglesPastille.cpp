/*
 * Rules behind the pad fields. Two readers bound a typed pad size and hole size. Two steppers move
 * a field's number along a series of usual sizes, or else by 10. Two removers delete a pad or a
 * lead. The steppers read the number at the start of the text, round it with ArrondiPair, and give
 * nothing when it or the result leaves int16.
 */
#include "core/typeeditor/ReglesPastille.h"

#include "core/common/Arrondi.h"
#include "core/common/NombreEnTete.h"
#include "core/common/NombresSaisis.h"
#include "core/editor/TexteGeneral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Usual pad and hole sizes in ascending order. Voisin depends on that order to step up or down.
constexpr std::array<int, 13> SerieCalibres{30, 40, 50, 55, 80, 100, 120, 150, 200, 250, 300, 350, 400};
constexpr std::array<int, 7> SerieTrous{26, 32, 38, 48, 64, 80, 96};

bool Tient16(int64_t valeur)
{
    return valeur >= std::numeric_limits<int16_t>::min() && valeur <= std::numeric_limits<int16_t>::max();
}

// The field's number rounded to 16 bits, nothing when it does not fit.
std::optional<int64_t> Entier16(std::string_view texte)
{
    const int64_t valeur = ArrondiPair(LireNombreEnTete(texte).valeur);
    if (!Tient16(valeur))
        return std::nullopt;
    return valeur;
}

// The neighbour in the series of a value of the series between `premier` and
// `dernier`; 10 more or less for any other value.
template <size_t N>
int64_t Voisin(const std::array<int, N>& serie, int64_t valeur, bool monter, int premier, int dernier)
{
    const auto place = std::find(serie.begin(), serie.end(), valeur);
    // The bounds leave out the series' end in the stepping direction, so next and prev stay inside
    // the array. Going up from 55 gives 80; 60 is not in the series and gives 70.
    if (place == serie.end() || valeur < premier || valeur > dernier)
        return valeur + (monter ? 10 : -10);
    return monter ? *std::next(place) : *std::prev(place);
}

} // namespace

int16_t LireCalibre(std::string_view texte)
{
    // Anything under 10 is raised to 10, so a pad size is never below 10.
    return std::max<int16_t>(LireEntierPositifBorne(texte), 10);
}

int16_t LireCalibreT(std::string_view texte, int16_t calibre)
{
    int64_t trou = LireEntierPositifBorne(texte);
    // With a pad size of 55 the ceiling is 44.0, so a typed 50 is stored as 44.
    const double plafond = 0.8 * calibre;
    if (trou > plafond)
        trou = std::max<int64_t>(ArrondiPair(plafond), 2);
    return static_cast<int16_t>(trou);
}

std::string DeplacerPosition(std::string_view texte, int pas)
{
    const double valeur = LireNombreEnTete(texte).valeur + pas;
    // A number beyond any double's digits reads back as out of range anyway.
    return std::isfinite(valeur) ? TexteGeneral(valeur, '.') : std::string("1E+300");
}

std::optional<int16_t> CalibreSuivant(std::string_view texte, bool monter)
{
    const auto valeur = Entier16(texte);
    if (!valeur)
        return std::nullopt;
    int64_t suivant;
    // The series' ends hold: 400 stays 400 going up, and 30 stays 30 going down, instead of moving
    // by 10.
    if (*valeur == 400 && monter)
        suivant = 400;
    else if (*valeur == 30 && !monter)
        suivant = 30;
    else
        suivant = Voisin(SerieCalibres, *valeur, monter, monter ? 30 : 40, monter ? 350 : 400);
    if (!Tient16(suivant))
        return std::nullopt;
    return static_cast<int16_t>(suivant);
}

std::optional<int16_t> CalibreTSuivant(std::string_view texte, std::string_view texteCalibre, bool monter)
{
    const auto valeur = Entier16(texte);
    if (!valeur)
        return std::nullopt;
    const int64_t suivant = Voisin(SerieTrous, *valeur, monter, monter ? 26 : 32, monter ? 80 : 96);
    if (!Tient16(suivant))
        return std::nullopt;
    // Going up, the ceiling is 0.8 times the number read from the size field's text, not from a
    // stored size. Going down, the floor is 10.
    if (monter ? suivant > 0.8 * LireNombreEnTete(texteCalibre).valeur : suivant < 10)
        return std::nullopt;
    return static_cast<int16_t>(suivant);
}

void SupprimerPatte(TypeCompo& type, int numero)
{
    auto& pattes = type.Liste_Patte;
    const auto sienne =
        std::find_if(pattes.begin(), pattes.end(), [&](const Patte& patte) { return patte.NumPastille == numero; });
    if (sienne != pattes.end())
        pattes.erase(sienne);
}

void SupprimerPastille(TypeCompo& type, int numero)
{
    // The lead is removed first, while its pad number still matches. Then the leads of later pads
    // are shifted down by one.
    SupprimerPatte(type, numero);
    auto& pattes = type.Liste_Patte;
    for (Patte& patte : pattes)
        if (patte.NumPastille > numero)
            --patte.NumPastille;
    // A number outside 1 to the pad count removes no pad.
    if (numero >= 1 && numero <= static_cast<int>(type.Liste_Pastille.size()))
        type.Liste_Pastille.erase(type.Liste_Pastille.begin() + (numero - 1));
}

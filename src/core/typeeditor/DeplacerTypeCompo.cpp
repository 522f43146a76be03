/*
 * Shifts or mirrors every element of a component type along one axis. Each operation works on a
 * copy of the type, and every new value goes through Ranger. The first value that does not fit
 * abandons the copy, so the caller's type changes only when all values fit.
 */
#include "core/typeeditor/DeplacerTypeCompo.h"

#include "core/model/TypeCompo.h"

#include <limits>
#include <utility>

namespace {

// Stores `valeur` when it fits a 16-bit field; says whether it did.
bool Ranger(int16_t& champ, int32_t valeur)
{
    // The sum is computed in 32 bits before this test. Example: 32760 + 10 = 32770 is refused and
    // the field keeps its old value.
    if (valeur < std::numeric_limits<int16_t>::min() || valeur > std::numeric_limits<int16_t>::max())
        return false;
    champ = static_cast<int16_t>(valeur);
    return true;
}

// Serves solids and leads, which have X, Y and Z; any axis other than X or Y selects Z.
template <class Element>
int16_t& Coordonnee(Element& element, Axe axe)
{
    if (axe == Axe::X)
        return element.X;
    if (axe == Axe::Y)
        return element.Y;
    return element.Z;
}

// Pads have only X and Y, so any axis other than X selects Y here; the shift skips pads for Z.
int16_t& CoordonneePastille(Pastille& pastille, Axe axe) { return axe == Axe::X ? pastille.X : pastille.Y; }

bool InverserAngle(int16_t& angle)
{
    // Examples: 90 becomes 270, 0 becomes 360 and is stored as 0, and 360 becomes 0. -32768 would
    // become 33128, which Ranger refuses.
    const int32_t inverse = 360 - int32_t{angle};
    return Ranger(angle, inverse == 360 ? 0 : inverse);
}

} // namespace

bool DeplacerTypeCompo(TypeCompo& type, Axe axe, int pas)
{
    // Worked on a copy: a refused move leaves no element half moved.
    TypeCompo resultat = type;
    // Only the solid's centre coordinate moves; a segment's TX, TY, TZ are untouched, so its
    // vector is kept.
    for (Solide& solide : resultat.Liste_Solide)
        if (!Ranger(Coordonnee(solide, axe), Coordonnee(solide, axe) + pas))
            return false;
    if (axe != Axe::Z)
        for (Pastille& pastille : resultat.Liste_Pastille)
            if (!Ranger(CoordonneePastille(pastille, axe), CoordonneePastille(pastille, axe) + pas))
                return false;
    for (Patte& patte : resultat.Liste_Patte)
        if (!Ranger(Coordonnee(patte, axe), Coordonnee(patte, axe) + pas))
            return false;
    // Reached only after every element of the copy has been stored, so the type is replaced in one
    // step.
    type = std::move(resultat);
    return true;
}

bool InverserTypeCompo(TypeCompo& type, Axe axe)
{
    TypeCompo resultat = type;
    for (Solide& solide : resultat.Liste_Solide) {
        // Each solid's angle is inverted as well as its centre, whatever the solid's kind.
        if (!Ranger(Coordonnee(solide, axe), -int32_t{Coordonnee(solide, axe)}) || !InverserAngle(solide.angle))
            return false;
        // A segment's (TX, TY) is the vector between its end points.
        int16_t& composante = axe == Axe::X ? solide.TX : solide.TY;
        // Only a segment (Typ 5) has its vector component negated; other solids keep TX and TY,
        // which for them are sizes.
        if (solide.Typ == 5 && !Ranger(composante, -int32_t{composante}))
            return false;
    }
    for (Patte& patte : resultat.Liste_Patte)
        if (!Ranger(Coordonnee(patte, axe), -int32_t{Coordonnee(patte, axe)}))
            return false;
    for (Pastille& pastille : resultat.Liste_Pastille)
        if (!Ranger(CoordonneePastille(pastille, axe), -int32_t{CoordonneePastille(pastille, axe)}))
            return false;
    type = std::move(resultat);
    return true;
}

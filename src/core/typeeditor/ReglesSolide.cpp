/*
 * Applies the solid editor's field rules to a copy of a solid. Lire widens the six values to
 * int64, a rule changes them, and Ecrire narrows them back only when all six fit int16; otherwise
 * the result is nothing. A segment (code 5) stores its two end points as centre plus and minus
 * half the size, so its rules move one end and recompute the centre and size. Other bodies treat
 * the Z field as the underside, so a change of height puts the centre back above it.
 */
#include "core/typeeditor/ReglesSolide.h"

#include "core/common/Arrondi.h"
#include "core/common/NombresSaisis.h"

#include <array>
#include <limits>

namespace {

// The solid's values while a rule works on them, wide enough that a product
// or a sum cannot wrap before the result is checked.
struct Valeurs {
    std::array<int64_t, 3> centre;
    std::array<int64_t, 3> taille;
};

Valeurs Lire(const Solide& solide) { return {{solide.X, solide.Y, solide.Z}, {solide.TX, solide.TY, solide.TZ}}; }

bool Tient16(int64_t valeur)
{
    return valeur >= std::numeric_limits<int16_t>::min() && valeur <= std::numeric_limits<int16_t>::max();
}

// The solid is taken by value so that Typ and the untouched fields carry over. All six values are
// checked before any is written.
std::optional<Solide> Ecrire(Solide solide, const Valeurs& v)
{
    for (size_t i = 0; i < 3; ++i)
        if (!Tient16(v.centre[i]) || !Tient16(v.taille[i]))
            return std::nullopt;
    solide.X = static_cast<int16_t>(v.centre[0]);
    solide.Y = static_cast<int16_t>(v.centre[1]);
    solide.Z = static_cast<int16_t>(v.centre[2]);
    solide.TX = static_cast<int16_t>(v.taille[0]);
    solide.TY = static_cast<int16_t>(v.taille[1]);
    solide.TZ = static_cast<int16_t>(v.taille[2]);
    return solide;
}

int64_t Arrondi(double valeur) { return ArrondiPair(valeur); }

// The centre less (signe -1) or plus (signe 1) half the size, rounded: an end
// of a segment, or the underside of a body.
int64_t Bout(const Valeurs& v, size_t axe, int signe)
{
    // With centre 10 and size 5 the ends are 12.5 and 7.5, which round half to even to 12 and 8.
    return Arrondi(static_cast<double>(v.centre[axe]) + signe * static_cast<double>(v.taille[axe]) / 2.0);
}

// Moves one end of a segment to `valeur`, the other end (at `signeGarde`
// from the centre) staying where it is.
void DeplacerBout(Valeurs& v, size_t axe, int64_t valeur, int signeGarde)
{
    // Example: centre 10 and size 6, with ends 13 and 7. Moving the minus end to 1 while keeping
    // the plus end at 13 gives centre 7 and size 12.
    const int64_t garde = Bout(v, axe, signeGarde);
    v.centre[axe] = Arrondi((static_cast<double>(valeur) + static_cast<double>(garde)) / 2.0);
    // The sign is chosen so that the kept end still lies at centre + signeGarde × size / 2
    // afterwards.
    v.taille[axe] = signeGarde < 0 ? valeur - garde : garde - valeur;
}

// The height of the underside, computed with the size before a change, and
// the centre put back above it once the size has changed.
void PoserSurDessous(Valeurs& v, int64_t dessous)
{
    // Example: an underside of 4 with a new height of 7 gives a centre of 7.5, which rounds to 8.
    v.centre[2] = Arrondi(static_cast<double>(v.taille[2]) / 2.0 + static_cast<double>(dessous));
}

constexpr size_t X = 0, Y = 1, Z = 2;

} // namespace

int16_t LireTailleSolide(const Solide& solide, std::string_view texte)
{
    // Only a segment accepts negative sizes, because its size fields hold coordinates.
    return solide.Typ == 5 ? LireEntierBorne(texte) : LireEntierPositifBorne(texte);
}

std::optional<Solide> PlacerSolide(const Solide& solide, AxeSolide axe, int16_t valeur)
{
    Valeurs v = Lire(solide);
    const auto i = static_cast<size_t>(axe);
    if (solide.Typ == 5)
        DeplacerBout(v, i, valeur, -1);
    else if (axe == AxeSolide::Z)
        PoserSurDessous(v, valeur);
    else
        v.centre[i] = valeur;
    return Ecrire(solide, v);
}

std::optional<Solide> DimensionnerSolide(const Solide& solide, AxeSolide axe, int16_t valeur, int16_t dessous)
{
    Valeurs v = Lire(solide);
    auto& t = v.taille;
    const auto i = static_cast<size_t>(axe);
    if (solide.Typ == 5) {
        DeplacerBout(v, i, valeur, 1);
        return Ecrire(solide, v);
    }
    // The underside is taken before the sizes change, so a change of height keeps the base where
    // it was.
    const int64_t dessousAvant = Bout(v, Z, -1);
    switch (solide.Typ) {
    case 0: t[i] = valeur; break;
    // Y and Z move together as the cross-section; X moves alone.
    case 1:
        t[i] = valeur;
        if (axe != AxeSolide::X)
            t[Y] = t[Z] = valeur;
        break;
    case 2:
        t[i] = valeur;
        if (axe == AxeSolide::X)
            t[Y] = valeur;
        break;
    // Y and Z stay equal. Whenever Y is not more than twice X, either Y and Z grow to 2.5 × X or X
    // shrinks to 0.4 × Y: with X at 10, a new Y of 15 turns X into 6.
    case 3:
        if (axe == AxeSolide::X) {
            t[X] = valeur;
            if (t[Y] <= 2 * t[X])
                t[Z] = t[Y] = Arrondi(2.5 * static_cast<double>(t[X]));
        } else {
            t[Y] = t[Z] = valeur;
            if (t[Y] <= 2 * t[X])
                t[X] = Arrondi(0.4 * static_cast<double>(valeur));
        }
        break;
    // The mirror of type 3, with Z as the small size and X and Y kept equal.
    case 4:
        if (axe == AxeSolide::Z) {
            t[Z] = valeur;
            if (t[X] <= 2 * t[Z])
                t[Y] = t[X] = Arrondi(2.5 * static_cast<double>(t[Z]));
        } else {
            t[X] = t[Y] = valeur;
            if (t[X] <= 2 * t[Z])
                t[Z] = Arrondi(0.4 * static_cast<double>(t[X]));
        }
        break;
    case 6:
    case 7:
        // Types 6 and 7 ignore a Z size and keep X and Y equal.
        if (axe != AxeSolide::Z)
            t[X] = t[Y] = valeur;
        break;
    default: break;
    }
    // Types 0 to 4 keep their base when the height changes. Type 3's Y entry instead puts the base
    // at `dessous`, because that entry also sets its Z size.
    if (axe == AxeSolide::Z && solide.Typ >= 0 && solide.Typ <= 4)
        PoserSurDessous(v, dessousAvant);
    else if (axe == AxeSolide::Y && solide.Typ == 3)
        PoserSurDessous(v, dessous);
    return Ecrire(solide, v);
}

std::optional<Solide> ChangerPrimitive(const Solide& solide, int16_t typ)
{
    Valeurs v = Lire(solide);
    auto& t = v.taille;
    // A flat body (Z size 0) takes its Y size as its height before it becomes one of types 0 to 4.
    if (typ >= 0 && typ <= 4 && t[Z] == 0)
        t[Z] = t[Y];
    switch (typ) {
    case 1: t[Y] = t[Z]; break;
    case 2: t[Y] = t[X]; break;
    case 3:
        t[Y] = t[Z];
        if (t[Y] <= 2 * t[X])
            t[X] = Arrondi(0.4 * static_cast<double>(t[Y]));
        break;
    case 4:
        t[Y] = t[X];
        if (t[X] <= 2 * t[Z])
            t[Y] = t[X] = Arrondi(2.5 * static_cast<double>(t[Z]));
        break;
    // Types 6 and 7 are flat: the Z size is zeroed and Y is made equal to X.
    case 6:
    case 7:
        t[Y] = t[X];
        t[Z] = 0;
        break;
    default: break;
    }
    Solide change = solide;
    change.Typ = typ;
    return Ecrire(change, v);
}

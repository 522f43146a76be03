/*
 * Builds groups as references to the circuit's move, clipboard or board lists, then moves or turns
 * them all or nothing. Each operation first maps every point to a 64-bit image and checks that all
 * images, and for turns all angles, fit in int16_t; only then are they written back. The check and
 * the write walk the points in the same order through one visitor, so they agree on which points
 * exist.
 */
#include "core/editor/GroupeObjets.h"

#include "core/common/Arrondi.h"
#include "core/editor/EtatSouris.h"
#include "core/model/EtatCircuit.h"

#include <cmath>
#include <limits>
#include <utility>

GroupeObjets GroupeDeplace(EtatCircuit& circuit)
{
    // The groups hold references, so changes made through them reach the circuit's own lists.
    return {circuit.Liste_CompoDeplace, circuit.Liste_PisteDeplace, circuit.Liste_TxtCUDeplace, "2"};
}

GroupeObjets GroupePressePapiers(EtatCircuit& circuit)
{
    return {circuit.Liste_CompoPP, circuit.Liste_PistePP, circuit.Liste_TxtCUPP, "PP"};
}

GroupeObjets GroupeCircuit(EtatCircuit& circuit)
{
    return {circuit.Liste_Composant, circuit.Liste_Piste, circuit.Liste_TexteCuivre, ""};
}

GroupeObjets GroupeFlottant(EtatCircuit& circuit, std::string_view action)
{
    // Any action other than DEPLACER yields the clipboard sets, including actions with no floating
    // group.
    return action == ActionsSouris::Deplacer ? GroupeDeplace(circuit) : GroupePressePapiers(circuit);
}

namespace {

bool Tient16(int64_t valeur)
{
    return valeur >= std::numeric_limits<int16_t>::min() && valeur <= std::numeric_limits<int16_t>::max();
}

// Every point of the group, as a pair of references to its coordinates.
template <class Visite>
void PourChaquePoint(const GroupeObjets& groupe, Visite visite)
{
    for (const auto& texte : groupe.Textes)
        visite(texte->X, texte->Y);
    for (const auto& compo : groupe.Composants) {
        visite(compo->X, compo->Y);
        // A component with no type, or a type that is not stretchable, gives its placement point
        // only; X2 and Y2 are left alone.
        if (compo->typec && compo->typec->Etirable)
            visite(compo->X2, compo->Y2);
    }
    for (const auto& piste : groupe.Pistes)
        for (Noeud& noeud : piste->Liste_Noeud)
            visite(noeud.X, noeud.Y);
}

template <class Visite>
void PourChaqueAngle(const GroupeObjets& groupe, Visite visite)
{
    for (const auto& texte : groupe.Textes)
        visite(texte->angle);
    for (const auto& compo : groupe.Composants)
        visite(compo->angle);
}

// Whether every point's image, given wide by `image`, fits in 16 bits.
template <class Image>
bool ImagesTiennent(const GroupeObjets& groupe, Image image)
{
    bool tient = true;
    // Takes the coordinates by value: the check reads the points without changing them.
    PourChaquePoint(groupe, [&](int16_t x, int16_t y) {
        const auto [nx, ny] = image(x, y);
        tient = tient && Tient16(nx) && Tient16(ny);
    });
    return tient;
}

// Moves every point to its image, on a group whose images all fit.
template <class Image>
void AppliquerImages(const GroupeObjets& groupe, Image image)
{
    PourChaquePoint(groupe, [&](int16_t& x, int16_t& y) {
        const auto [nx, ny] = image(x, y);
        x = static_cast<int16_t>(nx);
        y = static_cast<int16_t>(ny);
    });
}

// The image of a point turned about (cx, cy), as the rotation computes it.
class Rotation {
public:
    Rotation(int16_t cx, int16_t cy, int16_t pas)
        : cx_(cx), cy_(cy), c_(static_cast<float>(std::cos(pas * 0.0174532925199433))),
          s_(static_cast<float>(std::sin(pas * 0.0174532925199433)))
    {
    }

    // Example: (100, 0) turned by 90 about (0, 0): the single-precision cosine is a tiny nonzero
    // value, so x rounds to 0 and y to 100, giving (0, 100).
    std::pair<int64_t, int64_t> operator()(int16_t X, int16_t Y) const
    {
        // Offsets from the centre are taken in 32 bits, so X minus cx cannot overflow int16_t.
        const double x = int32_t{X} - cx_;
        const double y = int32_t{Y} - cy_;
        return {cx_ + ArrondiPair(double{c_} * x - double{s_} * y), cy_ + ArrondiPair(double{c_} * y + double{s_} * x)};
    }

private:
    int32_t cx_;
    int32_t cy_;
    float c_;
    float s_;
};

} // namespace

namespace {

auto Translation(int32_t dx, int32_t dy)
{
    // Sums in 64 bits: x = 32700 with dx = 100 gives 32800, outside int16_t, so DecalagePossible
    // refuses it and DecalerGroupe leaves the whole group unchanged.
    return [dx, dy](int16_t x, int16_t y) { return std::pair<int64_t, int64_t>{int64_t{x} + dx, int64_t{y} + dy}; };
}

} // namespace

bool DecalagePossible(const GroupeObjets& groupe, int32_t dx, int32_t dy)
{
    return ImagesTiennent(groupe, Translation(dx, dy));
}

void DecalerGroupe(GroupeObjets& groupe, int32_t dx, int32_t dy)
{
    if (DecalagePossible(groupe, dx, dy))
        AppliquerImages(groupe, Translation(dx, dy));
}

bool RotationPossible(const GroupeObjets& groupe, int16_t cx, int16_t cy, int16_t pas)
{
    bool tient = true;
    // An angle of 32760 turned by 10 would reach 32770, so the whole turn is refused before any
    // point moves.
    PourChaqueAngle(groupe, [&](int16_t angle) { tient = tient && Tient16(int32_t{angle} + pas); });
    return tient && ImagesTiennent(groupe, Rotation(cx, cy, pas));
}

void TournerGroupe(GroupeObjets& groupe, int16_t cx, int16_t cy, int16_t pas)
{
    if (!RotationPossible(groupe, cx, cy, pas))
        return;
    AppliquerImages(groupe, Rotation(cx, cy, pas));
    PourChaqueAngle(groupe, [pas](int16_t& angle) { angle = static_cast<int16_t>(angle + pas); });
}

bool TournerPointsGroupe(const GroupeObjets& groupe, int16_t cx, int16_t cy, int16_t pas)
{
    // Angles are not checked here because this function does not change them.
    if (!ImagesTiennent(groupe, Rotation(cx, cy, pas)))
        return false;
    AppliquerImages(groupe, Rotation(cx, cy, pas));
    return true;
}

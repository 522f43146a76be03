/*
 * Turns a component's solids into placed volumes of the 3D scene. PlacementComposant finds the
 * component's centre and angle, and CorpsSolide builds each body at the origin and turns it to its
 * axis. AjouterComposant3D then applies, in this order, the body's own angle and offset, the
 * underside flip, the component's angle, and finally the centre and height. Each body becomes one
 * new volume appended to the scene.
 */
#include "core/view3d/AjouterComposant3D.h"

#include "core/common/Arrondi.h"
#include "core/model/Composant.h"
#include "core/view3d/CreerSolides3D.h"
#include "core/view3d/ListeObjets3D.h"

#include <cmath>
#include <optional>

namespace {

constexpr double RadiansParDegre = 0.0174532925199433;
constexpr float QuartDeTour = 1.5708f;
constexpr float DemiTour = 3.14159f;

struct Placement {
    int64_t X = 0, Y = 0;
    float Angle = 0;
};

// A stretchable type sits at the midpoint of its two ends and lies along the segment between them.
// Any other type sits at (X, Y), with its angle converted from degrees.
Placement PlacementComposant(const Composant& compo)
{
    if (!compo.typec->Etirable)
        return {compo.X, compo.Y, static_cast<float>(compo.angle * RadiansParDegre)};
    Placement p;
    // The sum is taken in double, so two large coordinates cannot overflow before the halving; for
    // example, X = 2 and X2 = 8 give 5.
    p.X = ArrondiPair((static_cast<double>(compo.X) + compo.X2) / 2);
    p.Y = ArrondiPair((static_cast<double>(compo.Y) + compo.Y2) / 2);
    const int32_t dx = compo.X2 - compo.X, dy = compo.Y2 - compo.Y;
    // Equal ends give no direction, so the angle is 0. A vertical segment takes a quarter turn
    // when dy > 0 and three quarters otherwise, instead of going through atan2.
    if (dx == 0 && dy == 0)
        p.Angle = 0;
    else if (dx == 0)
        p.Angle = static_cast<float>(dy > 0 ? 1.570796326794897 : 4.712388980384691);
    else
        p.Angle = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    return p;
}

// The body of a solid built at the origin and turned to its axis, or nothing
// for the types that have no 3D form.
std::optional<Volume> CorpsSolide(const Solide& solide, float s, Segments3D segments)
{
    // The solid's sizes are in mil, so scaling by s gives scene units.
    const float tx = static_cast<float>(solide.TX) * s;
    const float ty = static_cast<float>(solide.TY) * s;
    const float tz = static_cast<float>(solide.TZ) * s;
    Volume v;
    switch (solide.Typ) {
    case 0:
        return CreerPave(tx, ty, tz, 0, 0, 0);
    // This is a cylinder of height TX and diameter TY, built along Y and then turned a quarter
    // turn about -Z.
    case 1:
        v = CreerCylindre(tx, ty, 0, 0, 0, segments.Cylindre);
        v.Tourner(0, 0, -1, QuartDeTour);
        return v;
    // This is a cylinder of height TZ and diameter TX, turned a quarter turn about X.
    case 2:
        v = CreerCylindre(tz, tx, 0, 0, 0, segments.Cylindre);
        v.Tourner(1, 0, 0, QuartDeTour);
        return v;
    case 3:
        // TY is the outer size and TX the tube, so the ring diameter is TY - TX. For example, TY =
        // 100 and TX = 20 give a ring of 80 and an outer size of 80 + 20 = 100.
        v = CreerTore(static_cast<float>(solide.TY - solide.TX) * s, tx, 0, 0, 0, segments.Anneau, segments.Tube);
        v.Tourner(0, 0, 1, QuartDeTour);
        return v;
    case 4:
        // This is the same as type 3 with TX as the outer size and TZ as the tube, turned about X
        // instead.
        v = CreerTore(static_cast<float>(solide.TX - solide.TZ) * s, tz, 0, 0, 0, segments.Anneau, segments.Tube);
        v.Tourner(1, 0, 0, QuartDeTour);
        return v;
    // Any other type yields no body, and its solid adds nothing to the scene.
    default:
        return std::nullopt;
    }
}

}

Segments3D Segments3D::Selon(bool courbesPrecises)
{
    return courbesPrecises ? Segments3D{30, 24, 16} : Segments3D{15, 12, 8};
}

void AjouterComposant3D(ListeObjets3D& scene, const Composant& compo, float s, Segments3D segments)
{
    const Placement place = PlacementComposant(compo);
    // Faces 2 and 4 count as the underside. There the body is turned over and placed 25 mil below
    // the board's middle instead of above it.
    const bool dessous = compo.Face == 2 || compo.Face == 4;
    const float hauteur = static_cast<float>(dessous ? -25 : 25);
    for (const Solide& solide : compo.typec->Liste_Solide) {
        std::optional<Volume> corps = CorpsSolide(solide, s, segments);
        if (!corps)
            continue;
        // The order matters. The body's own angle and offset act in the type's frame, so they must
        // come before the flip and the component's turn, or the body would swing around the wrong
        // centre.
        corps->Tourner(0, 0, -1, static_cast<float>(solide.angle * RadiansParDegre));
        corps->Translater(static_cast<float>(solide.X) * s, static_cast<float>(solide.Y) * s,
                          static_cast<float>(solide.Z) * s);
        if (dessous)
            corps->Tourner(1, 0, 0, DemiTour);
        corps->Tourner(0, 0, -1, place.Angle);
        // The centre and height go in through Init3D after every turn, so they are not turned
        // themselves.
        corps->Init3D(static_cast<float>(place.X) * s, static_cast<float>(place.Y) * s, hauteur * s);
        corps->Coul = solide.Couleur3D;
        scene.Objets.push_back(std::move(*corps));
    }
}

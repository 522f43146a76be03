/*
 * Converts the 3D view's settings between text and numbers, and turns a mouse drag into new view
 * values. Debuter records the anchor pointer and the start values. Each Deplacer maps the
 * pointer's move from that anchor, as a fraction of the picture's size, onto the values of the
 * chosen mode. When a value is clamped or wrapped, Reancrer moves both the anchor and the start to
 * the current pointer and limit, so the drag goes on from there.
 */
#include "core/view3d/ReglagesVisu3D.h"

#include "core/common/Arrondi.h"
#include "core/common/NombreEnTete.h"
#include "core/editor/TexteGeneral.h"

#include <cmath>

float NombreVisu3D(std::string_view texte)
{
    return LireNombreEnTete(texte).simple;
}

std::string TexteVisu3D(double valeur)
{
    return TexteGeneral(valeur, '.');
}

std::string PasBouton(std::string_view texte, int16_t increment, int signe)
{
    // The leading number of the text is stepped by increment in the direction of signe.
    return TexteVisu3D(LireNombreEnTete(texte).valeur + signe * static_cast<double>(increment));
}

std::string LibelleIntensite(int valeur)
{
    // The intensity of 0-255 becomes a truncated percentage; for example, 128 gives 50%.
    return std::to_string(valeur * 100 / 255) + "%";
}

std::optional<int16_t> LireIncrement(std::string_view texte)
{
    // A zero increment, or one that does not fit 16 bits, is refused, so any accepted increment
    // always moves the value.
    const int64_t valeur = ArrondiPair(LireNombreEnTete(texte).valeur);
    if (valeur == 0 || valeur < INT16_MIN || valeur > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(valeur);
}

std::optional<int16_t> LirePasAngle(std::string_view texte)
{
    const std::optional<int16_t> pas = LireIncrement(texte);
    if (!pas || *pas < 1)
        return std::nullopt;
    return pas;
}

float AngleVisu3D(int valeur)
{
    // Degrees become radians with 3.14, and the sign is reversed; 90 gives -1.57.
    return static_cast<float>(-valeur * 3.14 / 180);
}

void Glisse3D::Debuter(int16_t x, int16_t y, const ValeursGlisse3D& depart)
{
    x0_ = x;
    y0_ = y;
    depart_ = depart;
    valeurs_ = depart;
}

float Glisse3D::Reancrer(float valeur, float& depart)
{
    // This relies on Deplacer having stored x_ and y_ before computing the values.
    x0_ = x_;
    y0_ = y_;
    depart = valeur;
    return valeur;
}

float Glisse3D::Borner(float valeur, float bas, float haut, float& depart)
{
    if (valeur > haut)
        return Reancrer(haut, depart);
    if (valeur < bas)
        return Reancrer(bas, depart);
    return valeur;
}

float Glisse3D::Enrouler(float valeur, float& depart)
{
    // Going past 180 jumps to -180, and going below -180 jumps to 180, with a re-anchor in both
    // cases. A drag reaching 190 gives -180 and continues from there.
    if (valeur > 180)
        return Reancrer(-180, depart);
    if (valeur < -180)
        return Reancrer(180, depart);
    return valeur;
}

Glisse3D::Changements Glisse3D::Deplacer(ModeSouris3D mode, bool gaucheSeul, int16_t x, int16_t y, int largeur,
                                          int hauteur, int16_t increment)
{
    Changements c;
    // With a picture of zero size the pointer is not recorded and nothing is reported as changed.
    if (largeur <= 0 || hauteur <= 0)
        return c;
    x_ = x;
    y_ = y;
    // The fraction counts from the anchor, so a drag across the full width gives fx = 1.
    const float fx = static_cast<float>(x - x0_) / static_cast<float>(largeur);
    const float fy = static_cast<float>(y - y0_) / static_cast<float>(hauteur);
    // Worked out wide: twenty times a large step does not fit 16 bits.
    const float vingt = static_cast<float>(20 * static_cast<int32_t>(increment));
    ValeursGlisse3D& v = valeurs_;
    ValeursGlisse3D& d = depart_;
    switch (mode) {
    case ModeSouris3D::PointDeVue:
        if (gaucheSeul) {
            // A drag across the full width with an increment of 10 moves VueX by -200.
            v.VueX = d.VueX + fx * -vingt;
            v.VueY = d.VueY + fy * vingt;
            c.VueX = c.VueY = true;
        } else {
            v.VueZ = d.VueZ + fy * vingt;
            c.VueZ = true;
        }
        break;
    case ModeSouris3D::OrientationVue:
        if (gaucheSeul) {
            // A drag down the full height lowers AngleX by 90, held to -90 to 90.
            v.AngleX = Borner(d.AngleX - 90 * fy, -90, 90, d.AngleX);
            v.AngleY = Enrouler(d.AngleY - 180 * fx, d.AngleY);
            c.AngleX = c.AngleY = true;
        }
        break;
    case ModeSouris3D::RotationObjets:
        if (gaucheSeul) {
            v.RAR = Enrouler(d.RAR - 180 * fy, d.RAR);
            c.RAR = true;
        } else {
            v.RAX = Enrouler(d.RAX - 180 * fy, d.RAX);
            v.RAY = Enrouler(d.RAY - 180 * fx, d.RAY);
            c.RAX = c.RAY = true;
        }
        break;
    case ModeSouris3D::Lumiere:
        if (gaucheSeul) {
            // The intensity rises as the pointer moves down, held to 0-255.
            v.LI = Borner(d.LI + 255 * fy, 0, 255, d.LI);
            c.LI = true;
        } else {
            v.LAX = Enrouler(d.LAX - 180 * fy, d.LAX);
            v.LAY = Enrouler(d.LAY - 180 * fx, d.LAY);
            c.LAX = c.LAY = true;
        }
        break;
    }
    return c;
}

#include "core/render/SurfaceDessin.h"

#include "core/common/Arrondi.h"
#include "core/render/ImageDessin.h"
#include "core/render/PinceauInterieur.h"
#include "core/render/PinceauPlages.h"
#include "core/render/TraceEllipse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// Coordinates beyond this are far outside any picture or page: wide segments
// that reach so far are cut down to the surface before the device sees them.
constexpr double CoordonneeSure = 1 << 20;
// One-pixel segments are traced exactly up to here (TraceSegment's range), so
// that they keep their pixels wherever a band's edge cuts them.
constexpr double CoordonneeSureFine = 1 << 29;

int64_t Pixel(double valeur) { return ArrondiPair(valeur); }

// Whether an outline pixel of the dotted pen is set: one in three along the
// outline.
bool PointDuContour(const TraceEllipse& ellipse, int64_t x, int64_t y)
{
    return static_cast<int64_t>(std::floor(ellipse.PositionSurContour(x, y))) % 3 == 0;
}

int32_t Borne32(int64_t valeur)
{
    return static_cast<int32_t>(std::clamp<int64_t>(valeur, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Liang-Barsky: the part of the segment inside [xmin, xmax] x [ymin, ymax], or
// false when none is.
bool Couper(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax, double ymax)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

} // namespace

PoliceLogique SurfaceDessin::PoliceParDefaut()
{
    PoliceLogique police;
    police.Hauteur = -11;
    police.DefinirNomFace("Arial");
    return police;
}

void SurfaceDessin::DrawWidth(double largeur)
{
    const double tronquee = std::trunc(largeur);
    LargeurTrait = tronquee >= 1 ? static_cast<int32_t>(std::min(tronquee, 1e6)) : 1;
}

int32_t SurfaceDessin::ScaleWidth() const { return Peintre().Largeur(); }
int32_t SurfaceDessin::ScaleHeight() const { return Peintre().Hauteur(); }

void SurfaceDessin::PeindreRectangle(const PinceauPlages& pinceau, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                                     uint32_t couleur)
{
    pinceau.ParcourirRangees(y1, y2, [&](int64_t y) { pinceau.Plage(y, x1, x2, couleur); });
}

// One pixel in three of the rectangle's edge, counted clockwise from the
// top-left corner; each edge pixel is counted once.
void SurfaceDessin::PeindreContourPointille(const PinceauPlages& pinceau, int64_t x1, int64_t y1, int64_t x2,
                                            int64_t y2, uint32_t couleur)
{
    const int64_t l = x2 - x1, h = y2 - y1;
    auto point = [&](int64_t rang, int64_t x, int64_t y) {
        if (rang % 3 == 0)
            pinceau.Plage(y, x, x, couleur);
    };
    const int64_t gauche = std::max<int64_t>(x1, 0), droite = std::min<int64_t>(x2, pinceau.Largeur() - 1);
    const int64_t haut = std::max<int64_t>(y1 + 1, 0), bas = std::min<int64_t>(y2, pinceau.Hauteur() - 1);
    for (int64_t x = gauche; x <= droite; ++x) {
        point(x - x1, x, y1);
        if (h > 0 && x < x2)
            point(l + h + (x2 - x), x, y2);
    }
    for (int64_t y = haut; y <= bas; ++y) {
        point(l + (y - y1), x2, y);
        if (l > 0 && y < y2)
            point(2 * l + h + (y2 - y), x1, y);
    }
}

void SurfaceDessin::Line(float x1, float y1, float x2, float y2, std::optional<uint32_t> couleur)
{
    Line(x1, y1, x2, y2, couleur.value_or(CouleurTrait));
}

void SurfaceDessin::Line(float x1, float y1, float x2, float y2, uint32_t couleur)
{
    // Most segments of a large board miss the picture: they are set aside
    // before the device's memory is asked for.
    PeintreSurface& peintre = Peintre();
    const int32_t L = peintre.Largeur(), H = peintre.Hauteur();
    if (L <= 0 || H <= 0)
        return;
    const uint32_t c = couleur & 0xFFFFFFu;
    double ax = Pixel(x1), ay = Pixel(y1), bx = Pixel(x2), by = Pixel(y2);
    if (ax == bx && ay == by) {
        // A dot as wide as the pen.
        const PinceauPlages pinceau(peintre, NonXor());
        TraceEllipse point(static_cast<int64_t>(ax), static_cast<int64_t>(ay), (LargeurTrait - 1) / 2.0,
                           (LargeurTrait - 1) / 2.0, 1);
        point.Plages(0, H - 1, true, [&](const TraceEllipse::Plage& p) { pinceau.Plage(p.Y, p.X1, p.X2, c); });
        return;
    }
    if (BoiteHors(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by), PorteeSegment(), L, H))
        return;
    const bool loin = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by)}) >
                      (LargeurTrait == 1 ? CoordonneeSureFine : CoordonneeSure);
    if (loin) {
        const double marge = LargeurTrait + 2.0;
        if (!Couper(ax, ay, bx, by, -marge, -marge, L + marge, H + marge))
            return;
        ax = Pixel(ax), ay = Pixel(ay), bx = Pixel(bx), by = Pixel(by);
    }
    peintre.PeindreSegment(static_cast<int32_t>(ax), static_cast<int32_t>(ay), static_cast<int32_t>(bx),
                             static_cast<int32_t>(by), c, LargeurTrait, Pointille(), NonXor());
}

// Whether a shape whose pixels lie within `portee` of the box misses an
// L x H surface.
bool SurfaceDessin::BoiteHors(double gauche, double haut, double droite, double bas, double portee, int32_t L,
                              int32_t H)
{
    return droite + portee < 0 || bas + portee < 0 || gauche - portee >= L || haut - portee >= H;
}

// A wide segment's pixels lie within half its width (and a pixel) of the
// line, a dot's within half the width of its pixel: a segment whose ends'
// box misses the surface by more sets none.
double SurfaceDessin::PorteeSegment() const { return LargeurTrait / 2.0 + 1; }

bool SurfaceDessin::SegmentsHors(float gauche, float haut, float droite, float bas) const
{
    const PeintreSurface& peintre = Peintre();
    const int32_t L = peintre.Largeur(), H = peintre.Hauteur();
    // Rounding moves a corner by half a pixel at most: most tracks lie so far
    // away that their box is out before its corners are rounded.
    if (BoiteHors(gauche, haut, droite, bas, PorteeSegment() + 0.5, L, H))
        return true;
    return BoiteHors(static_cast<double>(Pixel(gauche)), static_cast<double>(Pixel(haut)),
                     static_cast<double>(Pixel(droite)), static_cast<double>(Pixel(bas)), PorteeSegment(), L, H);
}

SurfaceDessin::Rectangle SurfaceDessin::EmpriseBoite(float x1, float y1, float x2, float y2) const
{
    const int64_t dehors = (LargeurTrait - 1) / 2;
    return {std::min(Pixel(x1), Pixel(x2)) - dehors, std::min(Pixel(y1), Pixel(y2)) - dehors,
            std::max(Pixel(x1), Pixel(x2)) + dehors, std::max(Pixel(y1), Pixel(y2)) + dehors};
}

void SurfaceDessin::PeindreBoite(float x1, float y1, float x2, float y2, uint32_t couleur, bool pleine)
{
    const PinceauPlages pinceau(Peintre(), NonXor());
    const auto [ex1, ey1, ex2, ey2] = EmpriseBoite(x1, y1, x2, y2);
    // Outline and inside share no pixel: of one colour they are the whole box.
    if (pleine || (StyleRemplissage == RemplissagePlein && !Pointille() && CouleurRemplissage == couleur)) {
        PeindreRectangle(pinceau, ex1, ey1, ex2, ey2, couleur);
        return;
    }
    // The inside begins a pen's width in from the outer edge.
    const int64_t ix1 = ex1 + LargeurTrait, iy1 = ey1 + LargeurTrait, ix2 = ex2 - LargeurTrait,
                  iy2 = ey2 - LargeurTrait;
    if (Pointille())
        PeindreContourPointille(pinceau, ex1, ey1, ex2, ey2, couleur);
    else if (ix1 > ix2 || iy1 > iy2)
        PeindreRectangle(pinceau, ex1, ey1, ex2, ey2, couleur);
    else {
        PeindreRectangle(pinceau, ex1, ey1, ex2, iy1 - 1, couleur);
        PeindreRectangle(pinceau, ex1, iy2 + 1, ex2, ey2, couleur);
        PeindreRectangle(pinceau, ex1, iy1, ix1 - 1, iy2, couleur);
        PeindreRectangle(pinceau, ix2 + 1, iy1, ex2, iy2, couleur);
    }
    if (StyleRemplissage == RemplissagePlein && ix1 <= ix2 && iy1 <= iy2)
        PeindreRectangle(pinceau, ix1, iy1, ix2, iy2, CouleurRemplissage);
}

void SurfaceDessin::BoitePleineAutour(float x1, float y1, float x2, float y2, float interieurX1, float interieurY1,
                                      float interieurX2, float interieurY2, uint32_t couleur)
{
    const PinceauPlages pinceau(Peintre(), NonXor());
    const Rectangle e = EmpriseBoite(x1, y1, x2, y2);
    const Rectangle i = EmpriseBoite(interieurX1, interieurY1, interieurX2, interieurY2);
    pinceau.ParcourirRangees(e.Y1, e.Y2, [&](int64_t y) {
        if (y < i.Y1 || y > i.Y2) {
            pinceau.Plage(y, e.X1, e.X2, couleur);
            return;
        }
        pinceau.Plage(y, e.X1, std::min(e.X2, i.X1 - 1), couleur);
        pinceau.Plage(y, std::max(e.X1, i.X2 + 1), e.X2, couleur);
    });
}

void SurfaceDessin::Boite(float x1, float y1, float x2, float y2, std::optional<uint32_t> couleur)
{
    PeindreBoite(x1, y1, x2, y2, couleur.value_or(CouleurTrait) & 0xFFFFFFu, false);
}

void SurfaceDessin::BoitePleine(float x1, float y1, float x2, float y2, std::optional<uint32_t> couleur)
{
    PeindreBoite(x1, y1, x2, y2, couleur.value_or(CouleurTrait) & 0xFFFFFFu, true);
}

void SurfaceDessin::Circle(float x, float y, float rayon, std::optional<uint32_t> couleur,
                           std::optional<float> aspect)
{
    if (!(rayon >= 0))
        return;
    double demiX = rayon, demiY = rayon;
    if (aspect) {
        const double k = std::fabs(static_cast<double>(*aspect));
        if (k < 1)
            demiY = rayon * k;
        else
            demiX = rayon / k;
    }
    PeindreCercle(x, y, demiX, demiY, couleur.value_or(CouleurTrait));
}

void SurfaceDessin::Circle(float x, float y, float rayon, uint32_t couleur)
{
    if (rayon >= 0)
        PeindreCercle(x, y, rayon, rayon, couleur);
}

// Profiles are let go between drawing calls, never while a call holds them.
void SurfaceDessin::LimiterProfils()
{
    constexpr size_t ProfilsMaximaux = 512;
    if (Profils.size() < ProfilsMaximaux)
        return;
    Profils.clear();
    Recents = {};
}

void SurfaceDessin::CercleEtTrou(float x, float y, float rayon, uint32_t couleur, float xTrou, float yTrou,
                                 float rayonTrou, uint32_t trou)
{
    LimiterProfils();
    PeintreSurface& peintre = Peintre();
    const int32_t L = peintre.Largeur(), H = peintre.Hauteur();
    const int64_t cx = Pixel(x), cy = Pixel(y);
    const bool centreCommun = xTrou == x && yTrou == y;
    // Not (white xor pixel) is the pixel: a white hole of a ghost changes nothing.
    const bool trouVisible = rayonTrou >= 0 && !(NonXor() && (trou & 0xFFFFFFu) == 0xFFFFFFu);
    const std::optional<Cercle> pastille = rayon >= 0 ? Placer(cx, cy, rayon, rayon, L, H) : std::nullopt;
    const std::optional<Cercle> perce =
        trouVisible ? Placer(centreCommun ? cx : Pixel(xTrou), centreCommun ? cy : Pixel(yTrou), rayonTrou, rayonTrou, L, H)
                    : std::nullopt;
    auto peindre = [&](const auto& pinceau) {
        if (pastille)
            PeindreCercle(pinceau, *pastille, couleur & 0xFFFFFFu);
        FillColor(trou);
        if (perce)
            PeindreCercle(pinceau, *perce, trou & 0xFFFFFFu);
    };
    if (!pastille && !perce)
        FillColor(trou);
    else if ((!pastille || pastille->Dedans(L, H)) && (!perce || perce->Dedans(L, H)))
        peindre(PinceauInterieur(peintre, NonXor()));
    else
        peindre(PinceauPlages(peintre, NonXor()));
}

// A circle's pixels lie within its longer semi-axis and the pen's width of
// its centre: one whose reach misses the picture sets none.
std::optional<SurfaceDessin::Cercle> SurfaceDessin::Placer(int64_t cx, int64_t cy, double demiX, double demiY,
                                                           int32_t L, int32_t H)
{
    const auto cxr = static_cast<double>(cx), cyr = static_cast<double>(cy);
    if (BoiteHors(cxr, cyr, cxr, cyr, std::max(demiX, demiY) + LargeurTrait, L, H))
        return std::nullopt;
    return Cercle{cx, cy, demiX, demiY, ProfilDe(demiX, demiY)};
}

// The widest row of a profile is its middle one.
bool SurfaceDessin::Cercle::Dedans(int32_t L, int32_t H) const
{
    if (Forme == nullptr)
        return false;
    const int64_t demiLargeur = Forme->Rangees.front().Exterieur;
    const auto portee = static_cast<int64_t>(Forme->Rangees.size()) - 1;
    return Cx - demiLargeur >= 0 && Cx + demiLargeur < L && Cy - portee >= 0 && Cy + portee < H;
}

void SurfaceDessin::PeindreCercle(float x, float y, double demiX, double demiY, uint32_t couleur)
{
    LimiterProfils();
    PeintreSurface& peintre = Peintre();
    const int32_t L = peintre.Largeur(), H = peintre.Hauteur();
    const std::optional<Cercle> cercle = Placer(Pixel(x), Pixel(y), demiX, demiY, L, H);
    if (!cercle)
        return;
    if (cercle->Dedans(L, H))
        PeindreCercle(PinceauInterieur(peintre, NonXor()), *cercle, couleur & 0xFFFFFFu);
    else
        PeindreCercle(PinceauPlages(peintre, NonXor()), *cercle, couleur & 0xFFFFFFu);
}

template <class Pinceau>
void SurfaceDessin::PeindreCercle(const Pinceau& pinceau, const Cercle& cercle, uint32_t couleur)
{
    if (cercle.Forme != nullptr) {
        PeindreProfil(pinceau, *cercle.Forme, cercle.Cx, cercle.Cy, couleur);
        return;
    }
    // Too large a circle to keep its profile is never wholly inside.
    if constexpr (std::is_same_v<Pinceau, PinceauPlages>) {
        const TraceEllipse ellipse(cercle.Cx, cercle.Cy, cercle.DemiX, cercle.DemiY, LargeurTrait);
        ellipse.Plages(0, pinceau.Hauteur() - 1, StyleRemplissage == RemplissagePlein,
                       [&](const TraceEllipse::Plage& p) {
                           if (p.Contour)
                               PeindreContour(pinceau, ellipse, p.Y, p.X1, p.X2, couleur);
                           else
                               pinceau.Plage(p.Y, p.X1, p.X2, CouleurRemplissage);
                       });
    }
}

// An outline run of the circle: whole, or its dots for the dotted pen.
void SurfaceDessin::PeindreContour(const PinceauPlages& pinceau, const TraceEllipse& ellipse, int64_t y, int64_t x1,
                                   int64_t x2, uint32_t couleur) const
{
    if (!Pointille()) {
        pinceau.Plage(y, x1, x2, couleur);
        return;
    }
    const int64_t debut = std::max<int64_t>(x1, 0), fin = std::min<int64_t>(x2, pinceau.Largeur() - 1);
    for (int64_t px = debut; px <= fin; ++px)
        if (PointDuContour(ellipse, px, y))
            pinceau.Plage(y, px, px, couleur);
}

// The circle's runs from the profile of its size, made once: the same
// pixels as TraceEllipse::Plages, without the square roots of every row.
template <class Pinceau>
void SurfaceDessin::PeindreProfil(const Pinceau& pinceau, Profil& profil, int64_t cx, int64_t cy, uint32_t couleur)
{
    const std::vector<TraceEllipse::Rangee>& rangees = profil.Rangees;
    const auto portee = static_cast<int64_t>(rangees.size()) - 1;
    const int64_t premier = std::max<int64_t>(0, cy - portee);
    const int64_t dernier = std::min<int64_t>(pinceau.Hauteur() - 1, cy + portee);
    const bool rempli = StyleRemplissage == RemplissagePlein, pointille = Pointille();
    if (pointille) {
        if (profil.Debuts.empty())
            PointsDuContour(profil);
        PeindrePointsProfil(pinceau, profil, cx, cy, couleur);
        if (!rempli)
            return;
    }
    // Outline and inside share no pixel: of one colour they are one run a row.
    const bool uni = rempli && !pointille && CouleurRemplissage == couleur;
    for (int64_t y = premier; y <= dernier; ++y) {
        const TraceEllipse::Rangee& r = rangees[static_cast<size_t>(y > cy ? y - cy : cy - y)];
        if (r.Exterieur < 0)
            continue;
        if (r.Interieur < 0 || uni) {
            if (!pointille)
                pinceau.Plage(y, cx - r.Exterieur, cx + r.Exterieur, couleur);
            continue;
        }
        if (!pointille)
            pinceau.Plage(y, cx - r.Exterieur, cx - r.Interieur - 1, couleur);
        if (rempli)
            pinceau.Plage(y, cx - r.Interieur, cx + r.Interieur, CouleurRemplissage);
        if (!pointille)
            pinceau.Plage(y, cx + r.Interieur + 1, cx + r.Exterieur, couleur);
    }
}

// The dots of a dotted outline, row by row, from its profile: the pixels
// PeindreContour sets, without an arc tangent for every pixel of every circle.
// The dots depend only on a pixel's place relative to the centre.
void SurfaceDessin::PointsDuContour(Profil& profil)
{
    const auto portee = static_cast<int64_t>(profil.Rangees.size()) - 1;
    const TraceEllipse ellipse(0, 0, profil.DemiX, profil.DemiY, profil.LargeurTrait);
    auto points = [&](int64_t dy, int64_t premier, int64_t dernier) {
        for (int64_t dx = premier; dx <= dernier; ++dx)
            if (PointDuContour(ellipse, dx, dy))
                profil.Points.push_back(dx);
    };
    profil.Debuts.push_back(0);
    for (int64_t dy = -portee; dy <= portee; ++dy) {
        const TraceEllipse::Rangee& r = profil.Rangees[static_cast<size_t>(dy < 0 ? -dy : dy)];
        if (r.Exterieur >= 0 && r.Interieur < 0)
            points(dy, -r.Exterieur, r.Exterieur);
        else if (r.Exterieur >= 0) {
            points(dy, -r.Exterieur, -r.Interieur - 1);
            points(dy, r.Interieur + 1, r.Exterieur);
        }
        profil.Debuts.push_back(profil.Points.size());
    }
}

template <class Pinceau>
void SurfaceDessin::PeindrePointsProfil(const Pinceau& pinceau, const Profil& profil, int64_t cx, int64_t cy,
                                        uint32_t couleur) const
{
    const auto portee = static_cast<int64_t>(profil.Rangees.size()) - 1;
    const int64_t dernier = std::min<int64_t>(pinceau.Hauteur() - 1, cy + portee);
    for (int64_t y = std::max<int64_t>(0, cy - portee); y <= dernier; ++y) {
        const auto rangee = static_cast<size_t>(y - cy + portee);
        for (size_t k = profil.Debuts[rangee]; k < profil.Debuts[rangee + 1]; ++k)
            pinceau.Plage(y, cx + profil.Points[k], cx + profil.Points[k], couleur);
    }
}

// The profile of a circle of these semi-axes at the pen's width, or null
// for one too large to keep.
SurfaceDessin::Profil* SurfaceDessin::ProfilDe(double demiX, double demiY)
{
    // Profiles of larger circles (a high zoom) are not kept.
    constexpr int64_t RangeesMaximales = 2048;
    const CleProfil cle(demiX, demiY, LargeurTrait);
    for (const ProfilRecent& recent : Recents)
        if (recent.Valeur != nullptr && recent.Cle == cle)
            return recent.Valeur;
    auto trouve = Profils.find(cle);
    if (trouve == Profils.end()) {
        std::vector<TraceEllipse::Rangee> rangees =
            TraceEllipse(0, 0, demiX, demiY, LargeurTrait).Profil(RangeesMaximales);
        if (rangees.empty())
            return nullptr;
        trouve = Profils.emplace(cle, Profil{std::move(rangees), demiX, demiY, LargeurTrait, {}, {}}).first;
    }
    Recents[ProchainRecent] = {cle, &trouve->second};
    ProchainRecent = (ProchainRecent + 1) % ProfilsRecents;
    return &trouve->second;
}

void SurfaceDessin::PSetGrille(const std::vector<float>& colonnes, const std::vector<float>& rangees,
                               uint32_t couleur)
{
    const PinceauPlages pinceau(Peintre(), NonXor());
    std::vector<int64_t> xs;
    xs.reserve(colonnes.size());
    for (const float x : colonnes)
        if (const int64_t px = Pixel(x); px >= 0 && px < pinceau.Largeur())
            xs.push_back(px);
    for (const float y : rangees)
        pinceau.Points(Pixel(y), xs, couleur & 0xFFFFFFu);
}

void SurfaceDessin::PrendreEtat(const SurfaceDessin& autre)
{
    CouleurTrait = autre.CouleurTrait;
    CouleurRemplissage = autre.CouleurRemplissage;
    CouleurFond = autre.CouleurFond;
    StyleRemplissage = autre.StyleRemplissage;
    StyleTrait = autre.StyleTrait;
    ModeTrace = autre.ModeTrace;
    LargeurTrait = autre.LargeurTrait;
    TexteTransparent = autre.TexteTransparent;
    ModeFond = autre.ModeFond;
    PositionX = autre.PositionX;
    PositionY = autre.PositionY;
    PoliceCourante = autre.PoliceCourante;
}

void SurfaceDessin::Rejouer(const JournalPlages& journal, int32_t decalageX, int32_t decalageY)
{
    PeintreSurface& peintre = Peintre();
    // A ghost carried by the mouse is written twice per move, straight into
    // the picture's memory; half its runs are the single pixels of thin
    // lines, which need neither cutting at both ends nor a length. Through
    // the run pens, whose sums are 64-bit and which ask at each run whether
    // it is noted, a move took a tenth longer.
    if (const std::optional<MemoirePixels> memoire = peintre.Memoire(); memoire && !peintre.Journal) {
        // Noted runs lie on a surface, within 16 bits: with the offsets held
        // to 30 bits, no sum below leaves 32 bits, and an offset held so
        // still puts every run off the picture.
        constexpr int32_t Loin = int32_t{1} << 30;
        const int32_t dx = std::clamp(decalageX, -Loin, Loin), dy = std::clamp(decalageY, -Loin, Loin);
        const MemoirePixels m = *memoire;
        for (const JournalPlages::Plage& plage : journal.Plages) {
            const int32_t y = plage.Y + dy;
            if (static_cast<uint32_t>(y) >= static_cast<uint32_t>(m.Hauteur))
                continue;
            const int32_t x1 = plage.X1 + dx, x2 = plage.X2 + dx;
            const uint32_t mot = MemoirePixels::Mot(plage.Couleur);
            if (x1 == x2) {
                if (static_cast<uint32_t>(x1) < static_cast<uint32_t>(m.Largeur))
                    m.PeindrePoint(y, x1, mot, true);
            } else if (const int32_t debut = std::max(x1, 0), fin = std::min(x2, m.Largeur - 1); debut <= fin) {
                m.PeindrePlage(y, debut, fin, mot, true);
            }
        }
        return;
    }
    const PinceauPlages pinceau(peintre, true);
    for (const JournalPlages::Plage& plage : journal.Plages)
        pinceau.Plage(int64_t{plage.Y} + decalageY, int64_t{plage.X1} + decalageX, int64_t{plage.X2} + decalageX,
                      plage.Couleur);
}

void SurfaceDessin::PSet(float x, float y, std::optional<uint32_t> couleur)
{
    const int64_t px = Pixel(x);
    PinceauPlages(Peintre(), NonXor()).Plage(Pixel(y), px, px, couleur.value_or(CouleurTrait) & 0xFFFFFFu);
}

void SurfaceDessin::Cls()
{
    const PinceauPlages pinceau(Peintre(), false);
    pinceau.ParcourirRangees(0, pinceau.Hauteur() - 1,
                             [&](int64_t y) { pinceau.Plage(y, 0, pinceau.Largeur() - 1, CouleurFond); });
    PositionX = 0;
    PositionY = 0;
}

PoliceLogique SurfaceDessin::SelectionnerPolice(const PoliceLogique& police)
{
    PoliceLogique precedente = PoliceCourante;
    PoliceCourante = police;
    return precedente;
}

DimensionsTexte SurfaceDessin::MesurerTexte(std::string_view texte) { return MesurerTexte(PoliceCourante, texte); }

DimensionsTexte SurfaceDessin::MesurerTexte(const PoliceLogique& police, std::string_view texte)
{
    return Peintre().MesurerTexte(police, texte);
}

void SurfaceDessin::PeindreTexte(int64_t x, int64_t y, std::string_view texte, std::optional<uint32_t> fond)
{
    if (texte.empty() || ScaleWidth() <= 0 || ScaleHeight() <= 0)
        return;
    // A text wholly away from the surface, whatever its turn, is not drawn:
    // the device never sees coordinates far out of range.
    const DimensionsTexte taille = MesurerTexte(texte);
    const int64_t portee = int64_t{taille.Largeur} + taille.Hauteur + 1;
    if (x + portee < 0 || y + portee < 0 || x - portee > ScaleWidth() || y - portee > ScaleHeight())
        return;
    Peintre().PeindreTexte(static_cast<int32_t>(x), static_cast<int32_t>(y), PoliceCourante, texte, CouleurTrait,
                           fond, NonXor());
}

void SurfaceDessin::TextOut(int32_t x, int32_t y, std::string_view texte)
{
    PeindreTexte(x, y, texte, ModeFond == FondOpaque ? std::optional<uint32_t>(CouleurFond) : std::nullopt);
}

void SurfaceDessin::Print(std::string_view texte)
{
    const float hauteur = TextHeight(texte);
    PeindreTexte(Pixel(PositionX), Pixel(PositionY), texte,
                 TexteTransparent ? std::nullopt : std::optional<uint32_t>(CouleurFond));
    PositionX = 0;
    PositionY += hauteur;
}

float SurfaceDessin::TextWidth(std::string_view texte) { return static_cast<float>(MesurerTexte(texte).Largeur); }

float SurfaceDessin::TextHeight(std::string_view texte) { return static_cast<float>(MesurerTexte(texte).Hauteur); }

void SurfaceDessin::PaintPicture(const ImageDessin& image, float x, float y, std::optional<float> largeur,
                                 std::optional<float> hauteur)
{
    const int32_t l = largeur ? Borne32(Pixel(*largeur)) : image.ScaleWidth();
    const int32_t h = hauteur ? Borne32(Pixel(*hauteur)) : image.ScaleHeight();
    if (l <= 0 || h <= 0 || image.ScaleWidth() == 0 || image.ScaleHeight() == 0 || ScaleWidth() <= 0 ||
        ScaleHeight() <= 0)
        return;
    Peintre().PeindreImage(image, Borne32(Pixel(x)), Borne32(Pixel(y)), l, h);
}

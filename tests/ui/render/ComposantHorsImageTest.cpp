#include "core/model/Composant.h"
#include "core/render/DessinComposant.h"
#include "core/render/EmpriseComposant.h"
#include "core/render/MesuresComposants.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// A component of the editor view whose pads, bodies and leads cannot reach
// the picture is passed over: its bound holds every pixel they set, and a
// component showing a single column or row at an edge is still drawn whole.
namespace {

// Grey, the same in either byte order, and unlike the holes' white.
constexpr uint32_t Fond = 0x808080u;
const JeuCouleurs Couleurs{CouleurRGB(200, 0, 0), CouleurRGB(0, 160, 0), CouleurRGB(0, 0, 200),
                           CouleurRGB(90, 90, 0), CouleurRGB(0, 90, 90)};
constexpr JeuLayers Tous{true, true, true, true};
constexpr int16_t Min16 = std::numeric_limits<int16_t>::min(), Max16 = std::numeric_limits<int16_t>::max();

struct Forme {
    std::string nom;
    std::shared_ptr<TypeCompo> type;
};

// One type per pad shape, per body kind, a lead, a stretchable type, each
// off the type's origin; and one holding them all.
std::vector<Forme> Formes()
{
    std::vector<Forme> formes;
    auto tout = std::make_shared<TypeCompo>();
    for (int16_t typ = 0; typ <= 7; ++typ) {
        auto t = std::make_shared<TypeCompo>();
        // Shape 1 with a hole wider than its pad.
        t->AddPastille(70, -40, typ, 60, typ == 1 ? 90 : 30);
        tout->AddPastille(static_cast<int16_t>(-160 + 45 * typ), static_cast<int16_t>(typ % 2 ? 50 : -50), typ, 60,
                          30);
        formes.push_back({"pad " + std::to_string(typ), t});
    }
    for (int16_t typ = 0; typ <= 7; ++typ) {
        auto t = std::make_shared<TypeCompo>();
        // TZ beyond half of TX: the torus's inner radius goes negative.
        t->AddSolide(30, -20, 40, 160, typ == 3 ? 60 : 90, typ == 4 ? 110 : 30, 25, typ, 0);
        tout->AddSolide(static_cast<int16_t>(-20 * typ), 10, 40, 120, 70, 20, static_cast<int16_t>(40 * typ), typ, 0);
        formes.push_back({"body " + std::to_string(typ), t});
    }
    auto patte = std::make_shared<TypeCompo>();
    patte->AddPastille(0, 0, 1, 40, 20);
    patte->AddPatte(250, 120, 30, 1);
    formes.push_back({"lead", patte});
    tout->AddPatte(-240, 150, 30, 1);
    tout->AddPatte(230, -140, 30, 8);
    formes.push_back({"all", tout});
    auto strap = std::make_shared<TypeCompo>();
    strap->Etirable = true;
    strap->AddPastille(0, 0, 1, 70, 32);
    strap->AddPastille(0, 0, 3, 70, 32);
    strap->AddSolide(0, 0, 10, 100, 40, 10, 0, 0, 0);
    formes.push_back({"stretchable", strap});
    return formes;
}

Composant Placer(const std::shared_ptr<TypeCompo>& type, int16_t face, int16_t angle, int16_t coef)
{
    Composant c;
    c.typec = type;
    c.X = 4000;
    c.Y = 3000;
    c.X2 = static_cast<int16_t>(4000 + 3 * angle);
    c.Y2 = static_cast<int16_t>(3000 - 2 * angle + 90);
    c.angle = angle;
    c.Face = face;
    c.CoefPast = coef;
    return c;
}

// Pads, bodies and leads alone, the window of the pads' own test open wide,
// on a fresh picture of the background.
void Dessiner(const Composant& c, ImageQt& image, float echelle, int16_t barreX, int16_t barreY)
{
    image.BackColor(Fond);
    image.Cls();
    MesuresComposants mesures;
    Dess(c, image, 2, 16, false, false, Couleurs, Tous, echelle, barreX, barreY, Min16, Min16, Max16, Max16, 0,
         mesures);
}

struct Boite {
    int32_t x1 = std::numeric_limits<int32_t>::max(), y1 = x1, x2 = -1, y2 = -1;
};

Boite Dessinee(const QImage& image)
{
    Boite b;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFFu) != Fond) {
                b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
                b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
            }
    }
    return b;
}

} // namespace

// Every shape, turn, mirror and zoom, with a thin pen and the library's pad
// sizes or a wide pen and larger pads, drawn alone on a picture showing 200
// pixels beyond the bound on every side.
TEST(ComposantHorsImage, TheBoundHoldsEveryPixelOfPadsBodiesAndLeads)
{
    const struct {
        int32_t pinceau;
        int16_t coef;
    } traits[] = {{1, 1000}, {3, 1600}};
    for (const Forme& forme : Formes()) {
        const PorteeType portee = PorteeDe(*forme.type);
        for (const float echelle : {0.12f, 0.24f, 0.6f, 1.2f})
            for (const int16_t angle : {0, 30, 135, 250})
                for (int16_t face = 1; face <= 4; ++face)
                    for (const auto& [pinceau, coef] : traits) {
                        const Composant c = Placer(forme.type, face, angle, coef);
                        const auto taille = EmpriseFormesEcran(c, portee, echelle, 0, 0, pinceau);
                        ASSERT_TRUE(taille);
                        const double demi = (taille->Droite - taille->Gauche) / 2;
                        const auto barre = [&](int16_t centre) {
                            return static_cast<int16_t>(centre - std::lround((demi + 200) / echelle));
                        };
                        const int16_t barreX = barre(c.X), barreY = barre(c.Y);
                        const auto cadre = EmpriseFormesEcran(c, portee, echelle, barreX, barreY, pinceau);
                        const auto cote = static_cast<int32_t>(2 * demi + 400);
                        ImageQt image(cote, cote);
                        image.DrawWidth(pinceau);
                        Dessiner(c, image, echelle, barreX, barreY);
                        const Boite b = Dessinee(image.Image());
                        SCOPED_TRACE(testing::Message() << forme.nom << ", scale " << echelle << ", angle " << angle
                                                        << ", face " << face << ", pen " << pinceau << ", factor "
                                                        << coef);
                        ASSERT_GE(b.x2, 0) << "something is drawn";
                        EXPECT_GE(b.x1, cadre->Gauche);
                        EXPECT_GE(b.y1, cadre->Haut);
                        EXPECT_LE(b.x2, cadre->Droite);
                        EXPECT_LE(b.y2, cadre->Bas);
                    }
    }
}

// At a scale exact in binary, scrolling by 16 mil moves every pixel by 2
// (even, so halves still round alike): a small picture scrolled to show
// one or two columns or rows of the component at each edge, or to miss it by
// one or two, shows exactly that part of the component drawn in full.
TEST(ComposantHorsImage, AComponentShowingOneColumnOrRowAtAnEdgeIsDrawnWhole)
{
    constexpr float Echelle = 0.125f;
    constexpr int32_t L = 96, H = 64;
    for (const Forme& forme : Formes())
        for (const int16_t angle : {0, 30, 135})
            for (int16_t face = 1; face <= 4; ++face) {
                const Composant c = Placer(forme.type, face, angle, 1000);
                // The whole drawing, its centre 200 pixels in from the corner.
                const auto barreX = static_cast<int16_t>(c.X - 1600), barreY = static_cast<int16_t>(c.Y - 1600);
                ImageQt entiere(400, 400);
                Dessiner(c, entiere, Echelle, barreX, barreY);
                const Boite b = Dessinee(entiere.Image());
                ASSERT_TRUE(b.x2 >= 0 && b.x1 > L && b.y1 > H && b.x2 + L + 2 < 400 && b.y2 + H + 2 < 400)
                    << "something is drawn, and every picture placed below lies on the whole drawing";
                // The picture's top-left corner (even) placed on the drawing's.
                const auto pair = [](int32_t v) { return v - (v & 1); };
                const int32_t milieuX = pair((b.x1 + b.x2 - L) / 2), milieuY = pair((b.y1 + b.y2 - H) / 2);
                struct Position {
                    int32_t x, y;
                };
                std::vector<Position> positions;
                for (const int32_t s : {1, -1}) {
                    // At the left, right, top and bottom edges, the drawing's
                    // first or last one or two columns or rows inside the
                    // picture (s = 1), or missing it by one or two (s = -1).
                    positions.push_back({pair(b.x1 - (L - 1) + s), milieuY});
                    positions.push_back({pair(b.x2 + 1 - s), milieuY});
                    positions.push_back({milieuX, pair(b.y1 - (H - 1) + s)});
                    positions.push_back({milieuX, pair(b.y2 + 1 - s)});
                }
                for (const Position& p : positions) {
                    SCOPED_TRACE(testing::Message() << forme.nom << ", angle " << angle << ", face " << face
                                                    << ", picture at " << p.x << " " << p.y);
                    ImageQt fenetre(L, H);
                    Dessiner(c, fenetre, Echelle, static_cast<int16_t>(barreX + p.x * 8),
                             static_cast<int16_t>(barreY + p.y * 8));
                    QImage attendue(L, H, fenetre.Image().format());
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < L; ++x)
                            attendue.setPixel(x, y, entiere.Image().pixel(p.x + x, p.y + y));
                    EXPECT_EQ(fenetre.Image(), attendue);
                }
            }
}

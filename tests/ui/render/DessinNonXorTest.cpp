/*
 * Checks that pads, leads, bodies, whole components and tracks drawn in not-xor mode are undone by
 * a second identical drawing. It covers every drawing routine: editor, image, print, artwork,
 * printed artwork and the three views. Each test builds a list of named cases, each a closure
 * drawing onto a SurfaceDessin, and hands the list to VerifierDeuxFois, which runs every closure
 * twice on a fresh 240 x 240 picture and compares snapshots. Closures capture the type and the
 * frames by reference, which holds because VerifierDeuxFois runs before the test body ends. Angles
 * in degrees become the cosine and sine the drawing calls take through Cos and Sin.
 */
#include "core/model/Couches.h"
#include "core/render/DessinComposant.h"
#include "core/render/MesuresComposants.h"
#include "core/render/DessinPastille.h"
#include "core/render/DessinPatte.h"
#include "core/render/DessinPiste.h"
#include "core/render/DessinSolide.h"
#include "ui/render/Bariolage.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Every element drawn twice with the not-xor pen leaves the picture as it
// was, on every target, face and turn: the editor erases its ghosts so.
namespace {

// One colour serves as pen and fill before each case, and the closures pass the same value, so
// every element is drawn in it.
constexpr int32_t Couleur = CouleurRGB(30, 140, 220);

// The label only tags failure messages; the closure is called twice per picture, so it must draw
// exactly the same thing on each call.
struct Cas {
    std::string nom;
    std::function<void(SurfaceDessin&)> dessiner;
};

// Each case gets its own picture, so one case's leftovers cannot hide another's.
void VerifierDeuxFois(const std::vector<Cas>& cas)
{
    for (const auto& c : cas) {
        ImageQt image(240, 240);
        Bariolage(image);
        // QImage shares its data implicitly; copy() makes a deep copy, so drawing into image
        // afterwards cannot change the reference.
        const QImage avant = image.Image().copy();
        // Mode and colours are set once per picture; the second pass starts from whatever state
        // the first left, so closures that change pen or fill style set it at their top.
        image.DrawMode(SurfaceDessin::ModeNonXor);
        image.FillStyle(SurfaceDessin::RemplissagePlein);
        image.FillColor(Couleur);
        image.ForeColor(Couleur);
        c.dessiner(image);
        // The snapshot after one pass lets the first expectation show that something was drawn at
        // all.
        const QImage une = image.Image().copy();
        c.dessiner(image);
        // Without this check, a case that draws nothing would pass the restore check below
        // trivially.
        EXPECT_NE(une, avant) << c.nom << ": the ghost shows";
        EXPECT_EQ(image.Image(), avant) << c.nom << ": the second drawing restores every pixel";
    }
}

// 0.0174532925199433 is pi/180, so Cos(90) is about 6e-17 rather than exactly zero, and Cos(135)
// is about -0.7071.
float Cos(int angle) { return static_cast<float>(std::cos(angle * 0.0174532925199433)); }
float Sin(int angle) { return static_cast<float>(std::sin(angle * 0.0174532925199433)); }

} // namespace

// There are four turns times two mirror states times five routines, plus one three-view case: 41
// cases.
TEST(DessinNonXor, PadsAndLeadsOnEveryTarget)
{
    TypeCompo type;
    // One pad for each value 0 to 7 of the third argument, at x from -200 to 185 in steps of 55,
    // with y -60 for even values and 60 for odd ones.
    for (int16_t typ = 0; typ <= 7; ++typ)
        type.AddPastille(static_cast<int16_t>(-200 + 55 * typ), static_cast<int16_t>(typ % 2 ? 60 : -60), typ, 70, 30);
    type.AddPatte(-210, 160, 40, 1);
    type.AddPatte(190, -150, 0, 8);
    RepereImpr repereImpr;
    repereImpr.Init(100, 100, 120, 110, 90);
    RepereImage repereImage;
    repereImage.Init(100, 100, 110, 120, 270);
    std::vector<Cas> cas;
    // Angles 0 and 90 exercise exact quarter turns, while 30 and 135 give non-axis-aligned
    // outlines.
    for (int angle : {0, 30, 90, 135}) {
        for (bool retourne : {false, true}) {
            // c, s and retourne are copied into each closure, since they change on every turn of
            // the loop; type and the frames are taken by reference.
            const float c = Cos(angle), s = Sin(angle);
            const std::string nom = "angle " + std::to_string(angle) + (retourne ? " mirrored" : "");
            cas.push_back({"editor " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               // As the component does: the leads leave the pen dotted.
                               ctrl.DrawStyle(SurfaceDessin::StylePlein);
                               // Pads come before leads in each pass, so with the solid style
                               // reset just above, the second pass draws the pads with the same
                               // pen as the first even though the leads leave it dotted.
                               for (const Pastille& p : type.Liste_Pastille)
                                   Dess(p, ctrl, Couleur, 0.4f, 0, 0, 0, 0, 800, 800, 300, 300, c, s, retourne, 1000);
                               for (const Patte& l : type.Liste_Patte)
                                   Dess(l, ctrl, 2, Couleur, 0.4f, 0, 0, 0, 0, 800, 800, 300, 300, c, s, retourne, type.Liste_Pastille);
                           }});
            cas.push_back({"image " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               for (const Pastille& p : type.Liste_Pastille)
                                   Dess2(p, ctrl, repereImage, Couleur, 0.4f, 300, 300, c, s, retourne, 1500);
                               for (const Patte& l : type.Liste_Patte)
                                   Dess2(l, ctrl, repereImage, Couleur, 0.4f, 300, 300, c, s, retourne, type.Liste_Pastille);
                           }});
            cas.push_back({"print " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               for (const Pastille& p : type.Liste_Pastille)
                                   Dess3(p, 7, -5, ctrl, repereImpr, Couleur, 0.4f, 300, 300, c, s, retourne, 1000);
                               for (const Patte& l : type.Liste_Patte)
                                   Dess3(l, 7, -5, ctrl, repereImpr, Couleur, 0.4f, 300, 300, c, s, retourne, type.Liste_Pastille);
                           }});
            // The artwork routines receive only pads here, not leads.
            cas.push_back({"artwork " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               for (const Pastille& p : type.Liste_Pastille)
                                   Typon(p, ctrl, repereImage, Couleur, false, 0.4, 20, 1.2, 240, 300, 300, c, s,
                                         retourne, 1000);
                           }});
            cas.push_back({"printed artwork " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               for (const Pastille& p : type.Liste_Pastille)
                                   ImprTypon(p, 3, 4, ctrl, repereImpr, Couleur, true, 0.4, 0, 1, -1, 300, 300, c, s,
                                             retourne, 1000);
                           }});
        }
    }
    // This case is drawn once, outside the turn loops; the same surface is passed as all three
    // views, so every view lands on the one picture.
    cas.push_back({"three views", [&](SurfaceDessin& ctrl) {
                       for (const Pastille& p : type.Liste_Pastille)
                           Dess3F(p, ctrl, Couleur, 0.4f, 300, 300);
                       for (const Patte& l : type.Liste_Patte)
                           Dess3F(l, ctrl, ctrl, ctrl, true, true, true, 240, 240, Couleur, 0.4f, 300, 300, 200, type.Liste_Pastille);
                   }});
    VerifierDeuxFois(cas);
}

// One body for each of the kinds 0 to 7 at three turns and two mirror states on three targets: 18
// cases.
TEST(DessinNonXor, BodiesOfEveryKindOnEveryTarget)
{
    TypeCompo type;
    // The eighth argument runs over 0 to 7, x goes from -220 to 200 in steps of 60, and the
    // seventh argument 25 × typ gives each body a different angle, from 0 to 175.
    for (int16_t typ = 0; typ <= 7; ++typ)
        type.AddSolide(static_cast<int16_t>(-220 + 60 * typ), static_cast<int16_t>(typ % 2 ? 50 : -50), 0, 60, 90, 20,
                       static_cast<int16_t>(25 * typ), typ, 0);
    RepereImage repereImage;
    repereImage.Init(100, 100, 110, 120, 180);
    RepereImpr repereImpr;
    repereImpr.Init(100, 100, 120, 110, 270);
    std::vector<Cas> cas;
    for (int angle : {0, 60, 90}) {
        for (bool retourne : {false, true}) {
            const float c = Cos(angle), s = Sin(angle);
            const std::string nom = "angle " + std::to_string(angle) + (retourne ? " mirrored" : "");
            cas.push_back({"editor " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               // The transparent fill is set inside the closure, overriding the
                               // solid fill VerifierDeuxFois sets, so both passes draw outlines
                               // only.
                               ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
                               for (const Solide& b : type.Liste_Solide)
                                   Dess(b, ctrl, 2, Couleur, 0.4f, 0, 0, 0, 0, 800, 800, 300, 300, c, s, retourne);
                           }});
            cas.push_back({"image " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
                               // The mirrored cases draw with style 2 and the others with style 0,
                               // so both styles go through the undo check.
                               ctrl.DrawStyle(retourne ? 2 : 0);
                               for (const Solide& b : type.Liste_Solide)
                                   Dess2(b, ctrl, repereImage, Couleur, 0.4f, 300, 300, c, s, retourne);
                           }});
            cas.push_back({"print " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
                               for (const Solide& b : type.Liste_Solide)
                                   Dess3(b, -4, 9, ctrl, repereImpr, Couleur, 0.4f, 300, 300, c, s, retourne);
                           }});
        }
    }
    VerifierDeuxFois(cas);
}

TEST(DessinNonXor, ComponentsOfEveryFaceAndTracksOnEveryTarget)
{
    // The component holds its type through a shared pointer, so every copy of c below shares this
    // one type.
    auto type = std::make_shared<TypeCompo>();
    type->AddPastille(-150, 0, 3, 70, 30);
    type->AddPastille(150, 40, 5, 70, 30);
    type->AddSolide(0, 20, 60, 200, 120, 80, 15, 0, 0);
    type->AddSolide(0, 20, 60, 40, 100, 100, 0, 3, 0);
    type->AddPatte(-60, 30, 40, 1);
    type->AddPatte(60, 30, 40, 2);
    // Five distinct colours, so a pixel left over in any one of them changes the picture.
    const JeuCouleurs couleurs{CouleurRGB(200, 10, 10), CouleurRGB(10, 200, 10), CouleurRGB(10, 10, 200),
                               CouleurRGB(90, 90, 0), CouleurRGB(0, 90, 90)};
    const JeuLayers layers{true, true, true, true};
    RepereImage repereImage;
    repereImage.Init(120, 120, 120, 120, 90);
    RepereImpr repereImpr;
    repereImpr.Init(120, 120, 120, 120, 180);
    std::vector<Cas> cas;
    for (int16_t face = 1; face <= 4; ++face) {
        // A fresh component for each face is copied into the closures by [=], so each case keeps
        // its own face, angle 25 × face (25 to 100) and reference.
        Composant c;
        c.typec = type;
        c.X = 300;
        c.Y = 300;
        c.angle = static_cast<int16_t>(25 * face);
        c.Face = face;
        c.Ref = "R" + std::to_string(face);
        c.Valeur = "4k7";
        const std::string nom = "face " + std::to_string(face);
        cas.push_back({"editor " + nom, [=](SurfaceDessin& ctrl) {
                           // The measures object is created inside the closure, so both passes
                           // start from the same empty state.
                           MesuresComposants mesures;
                           Dess(c, ctrl, 2, 16, true, true, couleurs, layers, 0.4f, 0, 0, 0, 0, 800, 800, 0, mesures);
                       }});
        cas.push_back({"image " + nom, [=, &repereImage](SurfaceDessin& ctrl) {
                           Dess2(c, ctrl, repereImage, 2, 16, true, true, couleurs, layers, 0.4f, 0, true);
                       }});
        cas.push_back({"print " + nom, [=, &repereImpr](SurfaceDessin& ctrl) {
                           Dess3(c, 3, 3, ctrl, repereImpr, 2, 16, true, true, couleurs, layers, 0.4f, 0, false);
                       }});
        cas.push_back({"artwork " + nom, [=, &repereImage](SurfaceDessin& ctrl) {
                           // Face 3 gets 2 and the other faces 1 for this argument; below, face 4
                           // gets 1 and the others 2, so both values meet the undo check.
                           Typon(c, ctrl, repereImage, 0, true, static_cast<int16_t>(face == 3 ? 2 : 1), 0.4, 30, 1,
                                 240);
                       }});
        cas.push_back({"printed artwork " + nom, [=, &repereImpr](SurfaceDessin& ctrl) {
                           ImprTypon(c, 0, 0, ctrl, repereImpr, 0, false, static_cast<int16_t>(face == 4 ? 1 : 2), 0.4,
                                     0, 1, -1);
                       }});
    }
    for (int16_t face = 1; face <= 2; ++face) {
        // A four-node track 40 wide, drawn once for each of faces 1 and 2 on all five targets: 10
        // more cases.
        Piste piste;
        piste.Face = face;
        piste.Largeur = 40;
        for (auto [x, y] : {std::pair{50, 60}, {400, 90}, {420, 500}, {100, 450}})
            piste.AddNoeud(static_cast<int16_t>(x), static_cast<int16_t>(y));
        const std::string nom = "track face " + std::to_string(face);
        cas.push_back({"editor " + nom, [=](SurfaceDessin& ctrl) {
                           Dess(piste, ctrl, couleurs, layers, 0.4f, 0, 0, 0, 0, 0, 0);
                       }});
        cas.push_back({"image " + nom, [=, &repereImage](SurfaceDessin& ctrl) {
                           Dess2(piste, ctrl, repereImage, couleurs, layers, 0.4f);
                       }});
        cas.push_back({"print " + nom, [=, &repereImpr](SurfaceDessin& ctrl) {
                           Dess3(piste, 2, 2, ctrl, repereImpr, couleurs, layers, 0.4f);
                       }});
        cas.push_back({"artwork " + nom, [=, &repereImage](SurfaceDessin& ctrl) {
                           Typon(piste, ctrl, repereImage, 0, face, 0.4, 1440, 20, 1, 240);
                       }});
        cas.push_back({"printed artwork " + nom, [=, &repereImpr](SurfaceDessin& ctrl) {
                           ImprTypon(piste, 1, 1, ctrl, repereImpr, 0, face, 0.4, 1440, 0, 1.5, -1);
                       }});
    }
    // 4 faces × 5 routines + 2 tracks × 5 routines = 30 cases.
    VerifierDeuxFois(cas);
}

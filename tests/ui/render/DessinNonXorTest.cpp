#include "core/model/Couches.h"
#include "core/render/DessinPastille.h"
#include "core/render/DessinPatte.h"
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

constexpr int32_t Couleur = CouleurRGB(30, 140, 220);

struct Cas {
    std::string nom;
    std::function<void(SurfaceDessin&)> dessiner;
};

void VerifierDeuxFois(const std::vector<Cas>& cas)
{
    for (const auto& c : cas) {
        ImageQt image(240, 240);
        Bariolage(image);
        const QImage avant = image.Image().copy();
        image.DrawMode(SurfaceDessin::ModeNonXor);
        image.FillStyle(SurfaceDessin::RemplissagePlein);
        image.FillColor(Couleur);
        image.ForeColor(Couleur);
        c.dessiner(image);
        const QImage une = image.Image().copy();
        c.dessiner(image);
        EXPECT_NE(une, avant) << c.nom << ": the ghost shows";
        EXPECT_EQ(image.Image(), avant) << c.nom << ": the second drawing restores every pixel";
    }
}

float Cos(int angle) { return static_cast<float>(std::cos(angle * 0.0174532925199433)); }
float Sin(int angle) { return static_cast<float>(std::sin(angle * 0.0174532925199433)); }

} // namespace

TEST(DessinNonXor, PadsAndLeadsOnEveryTarget)
{
    TypeCompo type;
    for (int16_t typ = 0; typ <= 7; ++typ)
        type.AddPastille(static_cast<int16_t>(-200 + 55 * typ), static_cast<int16_t>(typ % 2 ? 60 : -60), typ, 70, 30);
    type.AddPatte(-210, 160, 40, 1);
    type.AddPatte(190, -150, 0, 8);
    RepereImpr repereImpr;
    repereImpr.Init(100, 100, 120, 110, 90);
    RepereImage repereImage;
    repereImage.Init(100, 100, 110, 120, 270);
    std::vector<Cas> cas;
    for (int angle : {0, 30, 90, 135}) {
        for (bool retourne : {false, true}) {
            const float c = Cos(angle), s = Sin(angle);
            const std::string nom = "angle " + std::to_string(angle) + (retourne ? " mirrored" : "");
            cas.push_back({"editor " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               // As the component does: the leads leave the pen dotted.
                               ctrl.DrawStyle(SurfaceDessin::StylePlein);
                               for (const Pastille& p : type.Liste_Pastille)
                                   Dess(p, ctrl, Couleur, 0.4f, 0, 0, 0, 0, 800, 800, 300, 300, c, s, retourne, 1000);
                               for (const Patte& l : type.Liste_Patte)
                                   Dess(l, ctrl, 2, Couleur, 0.4f, 0, 0, 0, 0, 800, 800, 300, 300, c, s, retourne, type);
                           }});
            cas.push_back({"image " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               for (const Pastille& p : type.Liste_Pastille)
                                   Dess2(p, ctrl, repereImage, Couleur, 0.4f, 300, 300, c, s, retourne, 1500);
                               for (const Patte& l : type.Liste_Patte)
                                   Dess2(l, ctrl, repereImage, Couleur, 0.4f, 300, 300, c, s, retourne, type);
                           }});
            cas.push_back({"print " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               for (const Pastille& p : type.Liste_Pastille)
                                   Dess3(p, 7, -5, ctrl, repereImpr, Couleur, 0.4f, 300, 300, c, s, retourne, 1000);
                               for (const Patte& l : type.Liste_Patte)
                                   Dess3(l, 7, -5, ctrl, repereImpr, Couleur, 0.4f, 300, 300, c, s, retourne, type);
                           }});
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
    cas.push_back({"three views", [&](SurfaceDessin& ctrl) {
                       for (const Pastille& p : type.Liste_Pastille)
                           Dess3F(p, ctrl, Couleur, 0.4f, 300, 300);
                       for (const Patte& l : type.Liste_Patte)
                           Dess3F(l, ctrl, ctrl, ctrl, true, true, true, 240, 240, Couleur, 0.4f, 300, 300, 200, type);
                   }});
    VerifierDeuxFois(cas);
}

TEST(DessinNonXor, BodiesOfEveryKindOnEveryTarget)
{
    TypeCompo type;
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
                               ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
                               for (const Solide& b : type.Liste_Solide)
                                   Dess(b, ctrl, 2, Couleur, 0.4f, 0, 0, 0, 0, 800, 800, 300, 300, c, s, retourne);
                           }});
            cas.push_back({"image " + nom, [&, c, s, retourne](SurfaceDessin& ctrl) {
                               ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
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

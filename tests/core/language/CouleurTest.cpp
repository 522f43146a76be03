/*
 * Tests the colour helpers: splitting a packed integer into red, green and blue, naming a colour
 * by the message key of its grey level or hue family, and turning that key into the loaded
 * language's text. The packed value keeps red in the low byte, green in the next and blue in the
 * third, as Rgb builds it.
 */
#include "core/language/Couleur.h"
#include "core/language/Langue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
// Packs red + 256·green + 65536·blue, so Rgb(255, 128, 0) is 255 + 32768 = 33023.
int64_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
} // namespace

TEST(Couleur, ComponentsOfAnRgbValue)
{
    // In 0x123456 the low byte 0x56 is red, 0x34 green and 0x12 blue.
    EXPECT_EQ(ComposanteRouge(0x123456), 0x56);
    EXPECT_EQ(ComposanteVerte(0x123456), 0x34);
    EXPECT_EQ(ComposanteBleue(0x123456), 0x12);
    // Values outside 0..16777215 wrap around instead of giving parts out of 0..255.
    EXPECT_EQ(ComposanteRouge(16777216 + 5), 5);
    EXPECT_EQ(ComposanteBleue(16777216 + 5), 0);
    EXPECT_EQ(ComposanteRouge(-1), 255);
    EXPECT_EQ(ComposanteVerte(-1), 255);
    EXPECT_EQ(ComposanteBleue(-1), 255);
}

TEST(Couleur, NameOfEveryGreyAndEveryHueFamily)
{
    struct Cas {
        int r, g, b;
        const char* cle;
    };
    // The grey cases fix each limit by the mean: 236 is white and 235 light grey, 161 light grey
    // and 160 grey, 101 grey and 100 dark grey, 20 dark grey and 19 black.
    const Cas cas[] = {
        // Greys: every part within 6 of the rounded mean.
        {255, 255, 255, "CouleurBlanc"}, {250, 245, 255, "CouleurBlanc"}, {236, 236, 236, "CouleurBlanc"},
        {235, 235, 235, "CouleurGrisClair"}, {161, 161, 161, "CouleurGrisClair"}, {128, 128, 128, "CouleurGris"},
        {160, 154, 166, "CouleurGris"}, {101, 101, 101, "CouleurGris"}, {100, 100, 100, "CouleurGrisFonce"},
        {20, 20, 20, "CouleurGrisFonce"}, {19, 19, 19, "CouleurNoir"}, {0, 0, 0, "CouleurNoir"},
        {128, 128, 148, "CouleurBleu"}, // 7 away from the mean: no longer grey
        // Blue family.
        {0, 0, 255, "CouleurBleu"}, {0, 0, 100, "CouleurBleuFonce"}, {200, 0, 255, "CouleurVioletBleuClair"},
        {100, 50, 200, "CouleurVioletBleuClair"}, {120, 60, 150, "CouleurVioletBleu"},
        {60, 30, 90, "CouleurVioletBleuFonce"}, {60, 120, 200, "CouleurBleuCiel"}, {50, 80, 120, "CouleurBleu"},
        {30, 50, 80, "CouleurBleuFonce"}, {100, 100, 180, "CouleurBleuClair"}, {100, 102, 140, "CouleurBleu"},
        {10, 10, 40, "CouleurBleuFonce"},
        // Red family (R = B and R = G above the third part fall here).
        {255, 0, 0, "CouleurRouge"}, {128, 0, 0, "CouleurRougeFonce"}, {255, 0, 255, "CouleurVioletClair"},
        {150, 50, 140, "CouleurViolet"}, {80, 20, 70, "CouleurVioletFonce"}, {255, 255, 0, "CouleurJaune"},
        {180, 150, 50, "CouleurMarron"}, {150, 120, 40, "CouleurVertMilitaire"}, {255, 128, 0, "CouleurOrange"},
        {128, 64, 0, "CouleurMarron"}, {255, 150, 150, "CouleurRose"}, {120, 60, 60, "CouleurRouge"},
        {60, 10, 10, "CouleurRougeFonce"},
        // Green family (G = B above R falls here).
        {0, 200, 0, "CouleurVertClair"}, {0, 150, 0, "CouleurVert"}, {0, 100, 0, "CouleurVertFonce"},
        {150, 200, 50, "CouleurVertClair"}, {100, 130, 40, "CouleurVertMilitaire"},
        {60, 80, 20, "CouleurVertMilitaireFonce"}, {0, 255, 255, "CouleurBleuVertClair"},
        {50, 150, 130, "CouleurBleuVert"}, {20, 100, 80, "CouleurBleuVertFonce"}, {100, 200, 100, "CouleurVertClair"},
        {100, 140, 100, "CouleurVert"}, {10, 40, 10, "CouleurVertFonce"},
    };
    std::set<std::string> vues;
    for (const Cas& c : cas) {
        // Every name key must come from section ModuleTobrik, and a failure prints the RGB triple
        // that gave it.
        const CleMessage cle = CleNomCouleur(Rgb(c.r, c.g, c.b));
        EXPECT_EQ(cle.section, "ModuleTobrik");
        EXPECT_EQ(cle.cle, c.cle) << c.r << ',' << c.g << ',' << c.b;
        vues.insert(std::string(cle.cle));
    }
    // The table reaches 29 distinct keys, so a name added to or lost from CleNomCouleur changes
    // this count.
    EXPECT_EQ(vues.size(), 29u) << "every colour name is reached";
}

TEST(Couleur, NomCouleurGivesTheTextOfTheLoadedLanguage)
{
    Langue langue;
    // Only the orange text is loaded, so the red case shows that a key with no text comes back as
    // the key itself.
    langue.TextesMessages["ModuleTobrik"]["CouleurOrange"] = "orange vif";
    EXPECT_EQ(NomCouleur(Rgb(255, 128, 0), langue), "orange vif");
    EXPECT_EQ(NomCouleur(Rgb(255, 0, 0), langue), "CouleurRouge");
}

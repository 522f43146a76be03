/*
 * Checks the built-in component library shipped with the program. The fixture loads it before each
 * test the way start-up does and requires a clean read. The tests then check its integrity hash,
 * that every type is complete and consistent, that the starter packages exist with the right pad
 * geometry, and that the wire strap draws its wire whatever its ends.
 */
#include "core/documents/LireFichierKRT.h"
#include "core/documents/VerifierFichierDAT.h"

#include "EmpreinteTobrikDAT.h"
#include "core/common/Arrondi.h"
#include "core/language/Langue.h"
#include "core/render/DessinComposant.h"
#include "core/render/MesuresComposants.h"
#include "core/render/SurfaceMemoire.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

#include <algorithm>

// The Tobrik.DAT that the build makes beside the program, read the way the
// program reads it at start-up.
class BibliothequeIntegreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto lecture =
            LireFichierKRT(std::filesystem::path(TOBRIK_PROGRAM_DIR) / "Tobrik.DAT", types, false, langue, boite);
        // An ASSERT in SetUp stops the test before its body when the file is missing or refused.
        ASSERT_EQ(lecture.Etat, EtatLectureKRT::Lue);
        EXPECT_EQ(lecture.Rapport, "") << "no two built-in types share a name";
        EXPECT_TRUE(boite.appels.empty());
    }

    // Looks a type up by its alias name, the name the tests use; returns nullptr when it is
    // absent, so callers assert before using it.
    std::shared_ptr<TypeCompo> Anglais(std::string_view id) const
    {
        const auto trouve =
            std::find_if(types.begin(), types.end(), [&](const auto& t) { return t->ID_Alias == id; });
        return trouve == types.end() ? nullptr : *trouve;
    }

    Langue langue;
    BoiteMessageEnregistree boite;
    Liste<TypeCompo> types;
};

TEST_F(BibliothequeIntegreeTest, PassesTheIntegrityCheckGeneratedWithIt)
{
    // The expected hash is generated together with the file, so the check must accept the file
    // exactly as built.
    EXPECT_EQ(VerifierFichierDAT(TOBRIK_PROGRAM_DIR, EmpreinteTobrikDAT, langue, boite), SuiteProgramme::Continuer);
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(BibliothequeIntegreeTest, EveryTypeHasBothNamesAndEveryLeadAnExistingPad)
{
    EXPECT_GE(types.size(), 40u);
    for (const auto& t : types) {
        const std::string nom = t->Categ + " | " + t->ID;
        EXPECT_FALSE(t->ID.empty() || t->Categ.empty() || t->ID_Alias.empty() || t->Categ_Alias.empty()) << nom;
        EXPECT_FALSE(t->Liste_Pastille.empty()) << nom;
        // Each lead names its pad by number, and PastilleNumero must find that pad, or the lead
        // would point at nothing.
        for (const Patte& patte : t->Liste_Patte)
            EXPECT_NE(t->PastilleNumero(patte.NumPastille), nullptr) << nom << ", lead on pad " << patte.NumPastille;
    }
}

TEST_F(BibliothequeIntegreeTest, HoldsTheStarterSetWithSquarePinOneOnDualInLinePackages)
{
    for (const char* id : {"Resistor 400 mil", "Diode DO-41 400 mil", "Ceramic 100 mil", "Electrolytic 5 mm", "TO-92",
                           "TO-220 upright", "Pin header 1x10", "R 0805", "C 1206", "SOT-23", "SO-8"})
        EXPECT_NE(Anglais(id), nullptr) << id;

    const auto strap = Anglais("Wire strap");
    ASSERT_NE(strap, nullptr);
    EXPECT_TRUE(strap->Etirable);

    for (int broches : {8, 14, 16, 18, 20, 40}) {
        const auto dip = Anglais("DIP " + std::to_string(broches));
        ASSERT_NE(dip, nullptr) << broches;
        ASSERT_EQ(dip->Liste_Pastille.size(), static_cast<size_t>(broches));
        EXPECT_EQ(dip->Liste_Pastille[0].Typ, 3) << "pin 1 square and drilled";
        // Neighbouring pins sit 100 mil apart along a row; the rows are 300 mil apart, or 600 for
        // the 40-pin package.
        EXPECT_EQ(dip->Liste_Pastille[1].X - dip->Liste_Pastille[0].X, 100);
        // Pin n faces pin 1 across the rows.
        EXPECT_EQ(dip->Liste_Pastille[broches - 1].X, dip->Liste_Pastille[0].X);
        // For DIP 8, for example, pin 8 has the X of pin 1 and lies 300 below it.
        EXPECT_EQ(dip->Liste_Pastille[0].Y - dip->Liste_Pastille[broches - 1].Y, broches == 40 ? 600 : 300);
    }
    for (const char* id : {"DIP 24 - 300 mil", "DIP 24 - 600 mil", "DIP 28 - 300 mil", "DIP 28 - 600 mil"})
        EXPECT_NE(Anglais(id), nullptr) << id;

    // Surface-mount pads are undrilled (even shape codes).
    for (const auto& t : types) {
        if (t->Categ_Alias != "SMD")
            continue;
        for (const Pastille& p : t->Liste_Pastille)
            EXPECT_EQ(p.Typ % 2, 0) << t->ID;
    }
}

TEST_F(BibliothequeIntegreeTest, TheWireStrapDrawsItsWireBetweenItsEnds)
{
    Composant strap;
    strap.typec = Anglais("Wire strap");
    ASSERT_NE(strap.typec, nullptr);
    strap.Face = 1;
    const JeuCouleurs couleurs{CouleurRGB(10, 0, 0), CouleurRGB(20, 0, 0), CouleurRGB(30, 0, 0),
                               CouleurRGB(40, 0, 0), CouleurRGB(50, 0, 0)};
    // The test expects the wire in the colour at IndexSOL for a part on face 1.
    const auto fil = static_cast<uint32_t>(couleurs[IndexSOL]);

    // Lengths and slants other than the library's 400 mil along x.
    const struct {
        int16_t x, y, x2, y2;
    } poses[] = {{500, 1000, 2000, 1000}, {300, 300, 2100, 1500}, {2000, 2200, 1800, 600}, {1000, 1000, 1250, 1000}};
    for (const auto& p : poses) {
        strap.X = p.x, strap.Y = p.y, strap.X2 = p.x2, strap.Y2 = p.y2;
        SurfaceMemoire ecran(300, 300);
        MesuresComposants mesures;
        // The scale 0.12 maps mil to pixels, so the farthest end, at 2200 mil, lands at pixel 264,
        // inside the 300 by 300 surface.
        Dess(strap, ecran, 2, 16, false, false, couleurs, {true, true, true, true}, 0.12f, 0, 0, 0, 0, 30000, 30000, 0,
             mesures);
        // Between the pads (35 mil in radius) every point of the line lies
        // within a pixel of the wire.
        for (int i = 0; i <= 10; ++i) {
            // t runs from 0.2 to 0.8; on the shortest strap, 250 mil long, t = 0.2 is 50 mil from
            // an end, clear of the 35 mil pad.
            const double t = 0.2 + 0.06 * i;
            // For the first pose at t = 0.2, x is 500 + 0.2 × 1500 = 800 mil, which is pixel 96;
            // the 3 by 3 search then absorbs any rounding in the drawn line.
            const auto px = static_cast<int32_t>(ArrondiPair((p.x + t * (p.x2 - p.x)) * 0.12));
            const auto py = static_cast<int32_t>(ArrondiPair((p.y + t * (p.y2 - p.y)) * 0.12));
            bool trouve = false;
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx)
                    trouve = trouve || ecran.Pixel(px + dx, py + dy) == fil;
            EXPECT_TRUE(trouve) << "(" << p.x << ", " << p.y << ") to (" << p.x2 << ", " << p.y2 << "), at " << t;
        }
    }
}

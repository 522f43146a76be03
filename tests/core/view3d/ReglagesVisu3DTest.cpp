/*
 * Tests the 3D view's settings helpers. They cover the light-intensity label, the step buttons on
 * text fields, reading an increment or angle step, converting angles, the start and reset presets,
 * and Glisse3D. Glisse3D turns a mouse drag into new view values, measured from the point and
 * values recorded by Debuter. Each Deplacer call also reports which fields it changed.
 */
#include "core/view3d/ReglagesVisu3D.h"

#include <gtest/gtest.h>

TEST(ReglagesVisu3DTest, LabelsStepsAndButtons)
{
    // Intensities run from 0 to 255 and are shown as percentages: 204 / 255 is 80%.
    for (const auto& [valeur, texte] : {std::pair{204, "80%"}, std::pair{255, "100%"}, std::pair{0, "0%"}})
        EXPECT_EQ(LibelleIntensite(valeur), texte);

    struct CasBouton {
        const char* texte;
        int16_t increment;
        int signe;
        const char* resultat;
    };
    // The leading number of the text is read, "2.5e1x" giving 25 and "abc" giving 0. The increment
    // times the sign is then added: 0.5 − 1 = -0.5.
    for (const CasBouton& c : {CasBouton{"15", 5, 1, "20"}, CasBouton{"abc", 5, 1, "5"},
                               CasBouton{"15", -2, 1, "13"}, CasBouton{"0.5", 1, -1, "-0.5"},
                               CasBouton{"-40", 1, 1, "-39"}, CasBouton{"2.5e1x", 1, 1, "26"}})
        EXPECT_EQ(PasBouton(c.texte, c.increment, c.signe), c.resultat) << c.texte;

    struct CasPas {
        const char* texte;
        std::optional<int16_t> increment, pasAngle;
    };
    // An increment must be a non-zero whole number within 16 bits. 2.5 gives 2 and 3.5 gives 4,
    // while 0.4 becomes 0 and is refused. An angle step must also be positive.
    const CasPas cas[] = {{"0", std::nullopt, std::nullopt}, {"-2", -2, std::nullopt}, {"2.5", 2, 2},
                          {"3.5", 4, 4},  {"abc", std::nullopt, std::nullopt}, {"40000", std::nullopt, std::nullopt},
                          {"0.4", std::nullopt, std::nullopt}, {"-32768", -32768, std::nullopt}};
    for (const CasPas& c : cas) {
        EXPECT_EQ(LireIncrement(c.texte), c.increment) << c.texte;
        EXPECT_EQ(LirePasAngle(c.texte), c.pasAngle) << c.texte;
    }
    // Degrees become radians using 3.14 for 180, with the sign flipped.
    EXPECT_FLOAT_EQ(AngleVisu3D(-180), 3.14f);
    EXPECT_FLOAT_EQ(AngleVisu3D(90), -1.57f);
}

TEST(ReglagesVisu3DTest, ResetAndStartValuesDifferOnlyInTheTurn)
{
    EXPECT_EQ(DepartCircuit3D.RAR, -180);
    EXPECT_EQ(ValeursReset3D.RAR, 180);
    EXPECT_STREQ(ValeursReset3D.VueX, DepartCircuit3D.VueX);
    EXPECT_STREQ(ValeursReset3D.K, DepartCircuit3D.K);
}

TEST(ReglagesVisu3DTest, DragArithmetic)
{
    ValeursGlisse3D depart;
    depart.VueX = 12;
    depart.VueY = 8;
    depart.VueZ = -40;
    depart.AngleX = 80;
    depart.RAY = 170;
    depart.LI = 204;

    // Half the width to the right lowers VueX by 10 increments.
    Glisse3D g;
    g.Debuter(100, 100, depart);
    // A 200-pixel move across a 400-pixel picture is half the width. Half a width times 20 times
    // an increment of 1 lowers VueX by 10.
    auto c = g.Deplacer(ModeSouris3D::PointDeVue, true, 300, 100, 400, 300, 1);
    EXPECT_TRUE(c.VueX && c.VueY && !c.VueZ);
    EXPECT_FLOAT_EQ(g.Valeurs().VueX, 2);
    EXPECT_FLOAT_EQ(g.Valeurs().VueY, 8);
    c = g.Deplacer(ModeSouris3D::PointDeVue, false, 300, 250, 400, 300, 3);
    EXPECT_TRUE(c.VueZ && !c.VueX);
    EXPECT_FLOAT_EQ(g.Valeurs().VueZ, -40 + 0.5f * 60);
    // A step whose twentyfold passes 16 bits is still worked out.
    g.Deplacer(ModeSouris3D::PointDeVue, true, 300, 100, 400, 300, 30000);
    EXPECT_FLOAT_EQ(g.Valeurs().VueX, 12 - 0.5f * 600000);

    // AngleX held at 90, and dragging back lowers it from 90 at once.
    g.Debuter(0, 100, depart);
    // Rising 60 of 300 pixels would add 18 degrees to 80, so AngleX stops at 90. The next 30-pixel
    // drop takes 90 × 0.1 = 9 degrees off that 90.
    g.Deplacer(ModeSouris3D::OrientationVue, true, 0, 40, 400, 300, 1);
    EXPECT_FLOAT_EQ(g.Valeurs().AngleX, 90);
    g.Deplacer(ModeSouris3D::OrientationVue, true, 0, 70, 400, 300, 1);
    EXPECT_FLOAT_EQ(g.Valeurs().AngleX, 90 - 9);
    // The orientation has nothing for other buttons.
    c = g.Deplacer(ModeSouris3D::OrientationVue, false, 0, 0, 400, 300, 1);
    EXPECT_FALSE(c.AngleX || c.AngleY);

    // RAY past 180 goes on from -180, and the drag starts again there.
    g.Debuter(100, 0, depart);
    // 40 of 400 pixels is 0.1 of 180, or 18 degrees. 170 + 18 is past 180, so RAY becomes -180. A
    // further 20 pixels adds 9 from there.
    g.Deplacer(ModeSouris3D::RotationObjets, false, 60, 0, 400, 300, 1);  // 170 + 18
    EXPECT_FLOAT_EQ(g.Valeurs().RAY, -180);
    g.Deplacer(ModeSouris3D::RotationObjets, false, 40, 0, 400, 300, 1);
    EXPECT_FLOAT_EQ(g.Valeurs().RAY, -180 + 9);
    // The left button turns the objects; the light's intensity is held within 0 to 255.
    g.Debuter(0, 0, depart);
    c = g.Deplacer(ModeSouris3D::RotationObjets, true, 0, 150, 400, 300, 1);
    EXPECT_TRUE(c.RAR && !c.RAX);
    EXPECT_FLOAT_EQ(g.Valeurs().RAR, -90);
    g.Debuter(0, 0, depart);
    // LI climbs from 204 and is held at 255. Then 30 of 300 pixels takes 0.1 × 255 = 25.5 off.
    g.Deplacer(ModeSouris3D::Lumiere, true, 0, 150, 400, 300, 1);
    EXPECT_FLOAT_EQ(g.Valeurs().LI, 255);
    g.Deplacer(ModeSouris3D::Lumiere, true, 0, 120, 400, 300, 1);
    EXPECT_FLOAT_EQ(g.Valeurs().LI, 255 - 25.5f);

    // A picture without width changes nothing.
    g.Debuter(0, 0, depart);
    // A width of 0 changes no field.
    c = g.Deplacer(ModeSouris3D::RotationObjets, true, 0, 150, 0, 300, 1);
    EXPECT_FALSE(c.RAR);
}

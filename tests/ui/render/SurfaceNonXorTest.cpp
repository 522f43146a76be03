/*
 * Checks that not-xor drawing undoes itself. Each primitive (lines of several widths, boxes,
 * circles, ellipses, a pixel and texts) is drawn in not-xor on a coloured picture and must change
 * it. Drawn again, it must leave the picture exactly as it was. A second test fixes not-xor per
 * channel as the complement of the exclusive or, and checks that the mode reads back.
 */
#include "core/render/PixelCouleur.h"
#include "ui/render/Bariolage.h"
#include "ui/render/ImageQt.h"
#include "ui/render/PrimitiveEssai.h"

#include <gtest/gtest.h>

#include <string>

// Each lambda sets its own pen and fill before drawing, so both drawings of one case run with the
// same settings whatever the first left behind.
TEST(SurfaceNonXor, EveryPrimitiveDrawnTwiceRestoresThePicture)
{
    constexpr int16_t plein = SurfaceDessin::StylePlein, pointille = SurfaceDessin::StylePointille;
    constexpr int16_t rempli = SurfaceDessin::RemplissagePlein, vide = SurfaceDessin::RemplissageTransparent;
    // The cases reach past the 100 x 100 picture, with negative ends, a filled box to y 200 and a
    // radius 60 circle at (50, 50). They also use fractional and zero-length ends, and fills in
    // the outline's colour, so that cut or overlapping runs are covered.
    const std::vector<PrimitiveEssai> primitives = {
        {"line width 1", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.Line(3, 4, 97, 61); }},
        {"line width 2", [](SurfaceDessin& s) { PlumeEssai(s, 2, plein, vide); s.Line(3, 4, 97, 61); }},
        {"line width 7", [](SurfaceDessin& s) { PlumeEssai(s, 7, plein, vide); s.Line(10.4f, 70, 90.6f, 12); }},
        {"line width 22, unrounded ends", [](SurfaceDessin& s) { PlumeEssai(s, 22, plein, vide); s.Line(20.3f, 20.7f, 70.5f, 50.5f); }},
        {"line leaving the picture", [](SurfaceDessin& s) { PlumeEssai(s, 5, plein, vide); s.Line(-50, 40, 150, 45); }},
        {"zero-length line width 1", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.Line(40, 40, 40, 40); }},
        {"zero-length line width 9", [](SurfaceDessin& s) { PlumeEssai(s, 9, plein, vide); s.Line(40, 40, 40, 40); }},
        {"dotted line", [](SurfaceDessin& s) { PlumeEssai(s, 1, pointille, vide); s.Line(5, 90, 95, 20); }},
        {"box", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.Boite(80, 70, 10, 15); }},
        {"box filled with another colour", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, rempli); s.Boite(10, 15, 80, 70); }},
        {"wide box", [](SurfaceDessin& s) { PlumeEssai(s, 4, plein, rempli); s.Boite(10, 15, 80, 70); }},
        {"dotted box", [](SurfaceDessin& s) { PlumeEssai(s, 1, pointille, vide); s.Boite(10, 15, 80, 70, 0); }},
        {"wide box filled with its outline's colour", [](SurfaceDessin& s) { PlumeEssai(s, 3, plein, rempli); s.FillColor(s.ForeColor()); s.Boite(10, 15, 80, 70); }},
        {"filled box around another", [](SurfaceDessin& s) { PlumeEssai(s, 2, plein, vide); s.BoitePleineAutour(-5, 10, 90, 95, 20, -8, 60, 40, 0x123456); }},
        {"filled box", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.BoitePleine(-5, 15, 80, 200); }},
        {"circle", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.Circle(50, 50, 30.4f); }},
        {"filled circle", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, rempli); s.Circle(50, 50, 30.4f); }},
        {"filled pad, same colours", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, rempli); s.FillColor(s.ForeColor()); s.Circle(50, 50, 12.5f); }},
        {"wide circle", [](SurfaceDessin& s) { PlumeEssai(s, 3, plein, rempli); s.Circle(50, 50, 20); }},
        {"dotted circle", [](SurfaceDessin& s) { PlumeEssai(s, 1, pointille, vide); s.Circle(50, 50, 25); }},
        {"ellipse, flat", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, rempli); s.Circle(50, 50, 40, std::nullopt, 0.3f); }},
        {"ellipse, tall", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.Circle(50, 50, 40, std::nullopt, 2.5f); }},
        {"ellipse edge-on", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.Circle(50, 50, 40, std::nullopt, 0.0f); }},
        {"circle larger than the picture", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, rempli); s.Circle(50, 50, 60); }},
        {"pixel", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.PSet(33, 44, CouleurRGB(1, 2, 3)); }},
        {"text", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.SetBkMode(SurfaceDessin::FondTransparent); s.TextOut(5, 30, "Tobrik 123"); }},
        {"text on its cell", [](SurfaceDessin& s) { PlumeEssai(s, 1, plein, vide); s.BackColor(CouleurRGB(200, 10, 90)); s.SetBkMode(SurfaceDessin::FondOpaque); s.TextOut(5, 30, "Tobrik 123"); }},
        {"turned text", [](SurfaceDessin& s) {
             PlumeEssai(s, 1, plein, vide);
             // Starts from the surface's current font, so only the height and the nonzero
             // escapement that turns the text differ from it.
             PoliceLogique police = s.Police();
             police.Hauteur = 20;
             police.Echappement = 450;
             s.SelectionnerPolice(police);
             s.TextOut(20, 80, "Gravure");
         }},
    };
    // Every primitive gets a fresh picture, so what one case leaves cannot hide another's fault.
    for (const auto& primitive : primitives) {
        ImageQt image(100, 100);
        Bariolage(image);
        image.DrawMode(SurfaceDessin::ModeNonXor);
        // Taken after the mode change and before any drawing, so both checks compare against the
        // untouched picture.
        const std::vector<uint32_t> avant = image.LireLignesPixels();
        primitive.tracer(image);
        // Without this check, a primitive that drew nothing would pass the restore check below
        // trivially.
        EXPECT_NE(image.LireLignesPixels(), avant) << primitive.nom << ": the ghost shows nothing";
        // Not-xor with colour c twice gives ~(~(p ^ c) ^ c) = p, so every pixel each drawing sets
        // once comes back.
        primitive.tracer(image);
        EXPECT_EQ(image.LireLignesPixels(), avant) << primitive.nom << ": the second drawing does not restore";
    }
}

TEST(SurfaceNonXor, NotXorIsTheNegatedExclusiveOr)
{
    // Pixel 0 is set in the default copy mode, since the mode changes only on the next line.
    ImageQt image(4, 1);
    image.PSet(0, 0, CouleurRGB(0x12, 0x34, 0x56));
    image.DrawMode(SurfaceDessin::ModeNonXor);
    image.PSet(0, 0, CouleurRGB(0xF0, 0x0F, 0xFF));
    // Red traced: 0x12 ^ 0xF0 = 0xE2, and its 8-bit complement is 0x1D; green and blue follow the
    // same way.
    EXPECT_EQ(image.Point(0, 0), CouleurRGB(0xFF & ~(0x12 ^ 0xF0), 0xFF & ~(0x34 ^ 0x0F), 0xFF & ~(0x56 ^ 0xFF)));
    // Black over white leaves white's complement of black: black.
    image.PSet(1, 0, 0);
    EXPECT_EQ(image.Point(1, 0), 0);
    // White not-xor any pixel leaves the pixel.
    image.PSet(2, 0, 0xFFFFFF);
    EXPECT_EQ(image.Point(2, 0), 0xFFFFFF);
    // Called with no argument, DrawMode reads the mode back; the PSet calls above did not change
    // it.
    EXPECT_EQ(image.DrawMode(), SurfaceDessin::ModeNonXor);
}

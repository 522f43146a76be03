#include "core/render/PixelCouleur.h"
#include "ui/render/Bariolage.h"
#include "ui/render/ImageQt.h"
#include "ui/render/TraceurQt.h"

#include <QFontInfo>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr uint32_t Blanc = 0xFFFFFF;

struct Boite {
    int gauche = 1 << 30, haut = 1 << 30, droite = -1, bas = -1;
    bool vide() const { return droite < 0; }
};

// The box around every pixel that is not `fond`.
Boite Encre(const ImageQt& image, uint32_t fond = Blanc)
{
    Boite boite;
    for (int y = 0; y < image.ScaleHeight(); ++y)
        for (int x = 0; x < image.ScaleWidth(); ++x)
            if (image.Point(x, y) != fond) {
                boite.gauche = std::min(boite.gauche, x);
                boite.droite = std::max(boite.droite, x);
                boite.haut = std::min(boite.haut, y);
                boite.bas = std::max(boite.bas, y);
            }
    return boite;
}

PoliceLogique Arial(int32_t hauteur, int32_t echappement = 0)
{
    PoliceLogique police;
    police.DefinirNomFace("Arial");
    police.Hauteur = hauteur;
    police.Echappement = echappement;
    return police;
}

} // namespace

TEST(SurfaceTexte, ArialResolvesToLiberationSans)
{
    EXPECT_EQ(QFontInfo(TraceurQt::Police(Arial(12))).family(), "Liberation Sans");
}

TEST(SurfaceTexte, PositiveHeightIsTheCellHeight)
{
    ImageQt image(10, 10);
    for (int32_t hauteur : {8, 13, 16, 24, 40, 100}) {
        image.SelectionnerPolice(Arial(hauteur));
        const DimensionsTexte taille = image.MesurerTexte("Hg");
        EXPECT_NEAR(taille.Hauteur, hauteur, 1) << hauteur;
        EXPECT_EQ(image.TextHeight("Hg"), taille.Hauteur);
        // A negative height is the em square, smaller than the cell.
        image.SelectionnerPolice(Arial(-hauteur));
        EXPECT_GT(image.MesurerTexte("Hg").Hauteur, hauteur) << -hauteur;
    }
    image.SelectionnerPolice(Arial(20));
    EXPECT_GT(image.MesurerTexte("Tobrik Tobrik").Largeur, image.MesurerTexte("Tobrik").Largeur * 2);
    EXPECT_EQ(image.MesurerTexte("").Largeur, 0);
    // The cell is the font's: every text, the empty one too, has its height.
    for (const char* texte : {"", ".", "Hg", "\xC3\x89\xC3\x87", "\xE4\xB8\xAD\xE6\x96\x87"})
        EXPECT_EQ(image.MesurerTexte(texte).Hauteur, image.MesurerTexte("Hg").Hauteur) << texte;
    // The extent stays the unrotated one.
    const DimensionsTexte droit = image.MesurerTexte("Tobrik");
    image.SelectionnerPolice(Arial(20, 900));
    EXPECT_EQ(image.MesurerTexte("Tobrik").Largeur, droit.Largeur);
    EXPECT_EQ(image.MesurerTexte("Tobrik").Hauteur, droit.Hauteur);

    // Height 0 lets the face choose.
    image.SelectionnerPolice(Arial(0));
    EXPECT_GT(image.MesurerTexte("Hg").Hauteur, 0);
}

TEST(SurfaceTexte, SelectingAFontReturnsThePreviousOne)
{
    ImageQt image(10, 10);
    const PoliceLogique origine = image.Police();
    EXPECT_EQ(origine.Face(), "Arial");
    PoliceLogique grasse = Arial(30);
    grasse.Graisse = 700;
    const PoliceLogique precedente = image.SelectionnerPolice(grasse);
    EXPECT_EQ(precedente, origine);
    EXPECT_EQ(image.Police(), grasse);
    image.SelectionnerPolice(precedente);
    EXPECT_EQ(image.Police(), origine);
}

TEST(SurfaceTexte, FaceNameIsReadUpToItsNulAndAtMost31Characters)
{
    PoliceLogique police;
    police.DefinirNomFace(std::string("Arial") + '\0' + std::string(26, ' '));
    EXPECT_EQ(police.Face(), "Arial");
    police.DefinirNomFace(std::string(40, 'x'));
    EXPECT_EQ(police.Face(), std::string(31, 'x'));
}

TEST(SurfaceTexte, TextIsPlacedByTheTopLeftCornerOfItsTurnedCell)
{
    const struct {
        int32_t echappement;
        // The cell, from the anchor, in multiples of its width w and height h.
        int gaucheW, gaucheH, hautW, hautH, droiteW, droiteH, basW, basH;
    } cas[] = {
        {0, 0, 0, 0, 0, 1, 0, 0, 1},       // right of and below the anchor
        {3600, 0, 0, 0, 0, 1, 0, 0, 1},    // a full turn
        {900, 0, 0, -1, 0, 0, 1, 0, 0},    // running upward, the cell to the right
        {1800, -1, 0, 0, -1, 0, 0, 0, 0},  // upside down, left of and above
        {2700, 0, -1, 0, 0, 0, 0, 1, 0},   // running downward, the cell to the left
    };
    for (const auto& c : cas) {
        ImageQt image(300, 300);
        image.SelectionnerPolice(Arial(24, c.echappement));
        const DimensionsTexte t = image.MesurerTexte("HHHH");
        const int ax = 150, ay = 150;
        image.TextOut(ax, ay, "HHHH");
        const Boite encre = Encre(image);
        ASSERT_FALSE(encre.vide()) << c.echappement;
        const int gauche = ax + c.gaucheW * t.Largeur + c.gaucheH * t.Hauteur;
        const int haut = ay + c.hautW * t.Largeur + c.hautH * t.Hauteur;
        const int droite = ax + c.droiteW * t.Largeur + c.droiteH * t.Hauteur;
        const int bas = ay + c.basW * t.Largeur + c.basH * t.Hauteur;
        // The glyphs lie inside the cell, and fill most of its length.
        EXPECT_GE(encre.gauche, gauche - 1) << c.echappement;
        EXPECT_GE(encre.haut, haut - 1) << c.echappement;
        EXPECT_LE(encre.droite, droite + 1) << c.echappement;
        EXPECT_LE(encre.bas, bas + 1) << c.echappement;
        const int longueur = std::max(encre.droite - encre.gauche, encre.bas - encre.haut);
        EXPECT_GT(longueur, t.Largeur * 3 / 4) << c.echappement;
    }
}

TEST(SurfaceTexte, OpaqueBackgroundFillsTheCellWithTheBackColour)
{
    ImageQt image(200, 60);
    image.BackColor(CouleurRGB(0, 0, 255));
    image.Cls();
    image.BackColor(Blanc);
    image.SelectionnerPolice(Arial(30));
    const DimensionsTexte t = image.MesurerTexte("Tobrik");

    image.SetBkMode(SurfaceDessin::FondTransparent);
    image.TextOut(10, 10, "Tobrik");
    EXPECT_EQ(image.Point(10, 10), CouleurRGB(0, 0, 255)) << "transparent: the corner of the cell stays";

    image.SetBkMode(SurfaceDessin::FondOpaque);
    image.TextOut(10, 10, "Tobrik");
    EXPECT_EQ(image.Point(10, 10), Blanc);
    EXPECT_EQ(image.Point(10 + t.Largeur - 1, 10 + t.Hauteur - 1), Blanc);
    EXPECT_EQ(image.Point(10 + t.Largeur + 1, 10), CouleurRGB(0, 0, 255));
    EXPECT_EQ(image.Point(10, 10 + t.Hauteur + 1), CouleurRGB(0, 0, 255));
    EXPECT_EQ(image.BkMode(), SurfaceDessin::FondOpaque);
    EXPECT_TRUE(image.FontTransparent()) << "the text background mode and FontTransparent are kept apart";
}

TEST(SurfaceTexte, PrintDrawsAtTheCurrentPositionAndMovesDown)
{
    ImageQt image(100, 60);
    image.ForeColor(CouleurRGB(0, 128, 0));
    image.CurrentX(20);
    image.CurrentY(5);
    const float hauteur = image.TextHeight("Z");
    image.Print("Z");
    EXPECT_EQ(image.CurrentX(), 0);
    EXPECT_EQ(image.CurrentY(), 5 + hauteur);
    const Boite encre = Encre(image);
    EXPECT_GE(encre.gauche, 20);
    EXPECT_GE(encre.haut, 5);
    EXPECT_LE(encre.bas, 5 + hauteur);
    // No antialiasing: every inked pixel has the pen colour itself.
    for (int y = 0; y < image.ScaleHeight(); ++y)
        for (int x = 0; x < image.ScaleWidth(); ++x)
            EXPECT_TRUE(image.Point(x, y) == Blanc || image.Point(x, y) == CouleurRGB(0, 128, 0)) << x << "," << y;
}

namespace {

// The pixels and extent of one text drawn on a picture.
struct Trace {
    QImage pixels;
    DimensionsTexte taille;
};

Trace Tracer(ImageQt& image, const PoliceLogique& police, std::string_view texte, int16_t fond)
{
    image.BackColor(Blanc);
    image.Cls();
    image.BackColor(CouleurRGB(255, 255, 0));
    image.ForeColor(CouleurRGB(0, 0, 160));
    image.SelectionnerPolice(police);
    image.SetBkMode(fond);
    const DimensionsTexte taille = image.MesurerTexte(texte);
    image.TextOut(60, 50, texte);
    return {image.Image().copy(), taille};
}

} // namespace

// A picture keeps the extents and masks of every font and text it drew: each
// font below differs from the first by one field, and each text is the one
// before with a character more, less or changed, so a kept extent or mask handed to
// the wrong font or text shows as a difference from a fresh picture.
TEST(SurfaceTexte, ATextComesOutAsOnAFreshPictureWhateverThePictureDrewBefore)
{
    const PoliceLogique base = Arial(18);
    auto variante = [&](auto changer) {
        PoliceLogique police = base;
        changer(police);
        return police;
    };
    const PoliceLogique polices[] = {
        base,
        variante([](PoliceLogique& p) { p.Hauteur = 19; }),
        variante([](PoliceLogique& p) { p.Hauteur = -18; }),
        variante([](PoliceLogique& p) { p.Graisse = 700; }),
        variante([](PoliceLogique& p) { p.Italique = true; }),
        variante([](PoliceLogique& p) { p.Souligne = true; }),
        variante([](PoliceLogique& p) { p.Barre = true; }),
        variante([](PoliceLogique& p) { p.DefinirNomFace("Courier New"); }),
        variante([](PoliceLogique& p) { p.Echappement = 900; }),
        variante([](PoliceLogique& p) { p.Echappement = 450; }),
        base,
    };
    const std::string_view textes[] = {"IC1", "IC12", "IC13", "IC1", "", "IC1\xC3\xA9", "R7"};
    ImageQt partagee(160, 120);
    for (const PoliceLogique& police : polices)
        for (const std::string_view texte : textes)
            for (const int16_t fond : {SurfaceDessin::FondTransparent, SurfaceDessin::FondOpaque}) {
                SCOPED_TRACE(testing::Message() << police.Face() << " " << police.Hauteur << " " << police.Graisse
                                                << " " << police.Italique << police.Souligne << police.Barre << " "
                                                << police.Echappement << " \"" << texte << "\" " << fond);
                ImageQt neuve(160, 120);
                const Trace attendu = Tracer(neuve, police, texte, fond);
                const Trace obtenu = Tracer(partagee, police, texte, fond);
                EXPECT_EQ(obtenu.taille.Largeur, attendu.taille.Largeur);
                EXPECT_EQ(obtenu.taille.Hauteur, attendu.taille.Hauteur);
                EXPECT_TRUE(obtenu.pixels == attendu.pixels);
            }
}

// The kept texts start afresh past a bound, and a text drawn before and after
// that still comes out the same.
TEST(SurfaceTexte, ATextDrawsTheSameAfterTheKeptTextsStartedAfresh)
{
    ImageQt image(160, 120);
    const Trace avant = Tracer(image, Arial(16), "Tobrik", SurfaceDessin::FondOpaque);
    for (int i = 0; i < 20500; ++i)
        image.MesurerTexte(std::to_string(i));
    const Trace apres = Tracer(image, Arial(16), "Tobrik", SurfaceDessin::FondOpaque);
    EXPECT_EQ(apres.taille.Largeur, avant.taille.Largeur);
    EXPECT_TRUE(apres.pixels == avant.pixels);
}

// A text wholly on a picture is written in blocks of pixels, a text cut by
// the picture's edge pixel by pixel: drawn on a patterned picture, and again on
// pictures holding only part of it, whose edges cut the text or pass just
// beyond it (its rows' last blocks reaching past the edge or not), every
// pixel of the part comes out as in the whole, for either pen, with and
// without the cell's background.
TEST(SurfaceTexte, ATextWhollyOnThePictureSetsTheSamePixelsAsATextCutByItsEdge)
{
    constexpr int X = 60, Y = 50;
    auto ecrire = [](ImageQt& image, const PoliceLogique& police, int16_t fond, int16_t mode, int x, int y) {
        image.SelectionnerPolice(police);
        image.SetBkMode(fond);
        image.BackColor(CouleurRGB(250, 240, 10));
        image.ForeColor(CouleurRGB(20, 90, 200));
        image.DrawMode(mode);
        image.TextOut(x, y, "IC7 gj");
    };
    struct Cadre {
        int gauche, haut, droite, bas; // moved from the box of the pixels the text changes
    };
    std::vector<Cadre> cadres = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, -1},
                                 {-3, -2, 0, 3}, {5, 4, -6, -3}};
    for (int droite = 1; droite <= 8; ++droite)
        cadres.push_back({0, 0, droite, 0});
    for (const int32_t echappement : {0, 450, 900, 2700})
        for (const int16_t fond : {SurfaceDessin::FondTransparent, SurfaceDessin::FondOpaque})
            for (const int16_t mode : {SurfaceDessin::ModeCopie, SurfaceDessin::ModeNonXor}) {
                SCOPED_TRACE(testing::Message() << "turn " << echappement << ", background " << fond << ", pen "
                                                << mode);
                const PoliceLogique police = Arial(15, echappement);
                ImageQt tout(160, 120);
                Bariolage(tout);
                const QImage avant = tout.Image().copy();
                ecrire(tout, police, fond, mode, X, Y);
                const QImage apres = tout.Image().copy();
                Boite change;
                for (int y = 0; y < apres.height(); ++y)
                    for (int x = 0; x < apres.width(); ++x)
                        if (apres.pixel(x, y) != avant.pixel(x, y)) {
                            change.gauche = std::min(change.gauche, x);
                            change.droite = std::max(change.droite, x);
                            change.haut = std::min(change.haut, y);
                            change.bas = std::max(change.bas, y);
                        }
                ASSERT_FALSE(change.vide());
                for (const Cadre& c : cadres) {
                    const QRect partie(QPoint(change.gauche + c.gauche, change.haut + c.haut),
                                       QPoint(change.droite + c.droite, change.bas + c.bas));
                    ImageQt morceau(partie.width(), partie.height());
                    const QImage fondMorceau = avant.copy(partie);
                    std::vector<uint32_t> pixels;
                    for (int y = 0; y < fondMorceau.height(); ++y)
                        for (int x = 0; x < fondMorceau.width(); ++x)
                            pixels.push_back(fondMorceau.pixel(x, y) & 0xFFFFFFu);
                    morceau.EcrireLignesPixels(pixels);
                    ecrire(morceau, police, fond, mode, X - partie.left(), Y - partie.top());
                    EXPECT_TRUE(morceau.Image() == apres.copy(partie))
                        << "part " << partie.left() << "," << partie.top() << " " << partie.width() << "x"
                        << partie.height();
                }
            }
}

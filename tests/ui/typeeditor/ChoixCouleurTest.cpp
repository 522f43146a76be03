/*
 * Checks the colour-picking dialog on its own: its six number labels, its colour value, its name
 * label and its preview follow a clicked swatch, a moved slider or a prepared colour. It also
 * checks which way out leaves "OK" in its Tag. The fixture blackens twenty swatches and gives
 * swatch 8 one known colour. Preparer is called before each check so the sliders start from a
 * given colour.
 */
#include "core/common/RectangleTwips.h"
#include "core/language/Couleur.h"
#include "core/language/Langue.h"
#include "ui/typeeditor/ChoixCouleur.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ChoixCouleurTest : public ::testing::Test {
protected:
    ChoixCouleurTest()
    {
        for (int i = 0; i < 20; ++i)
            dialogue.DefinirCouleurP(i, 0);
        // The colour packs red + 256 × green + 65536 × blue, so swatch 8 is red 170 (hex AA),
        // green 51 (hex 33) and blue 0.
        dialogue.DefinirCouleurP(8, 170 + 256 * 51);
    }

    // The red, green and blue values, first in decimal and then in hex, as the labels show them.
    QStringList Nombres() const
    {
        return {dialogue.Label_RD->text(), dialogue.Label_GD->text(), dialogue.Label_BD->text(),
                dialogue.Label_RH->text(), dialogue.Label_GH->text(), dialogue.Label_BH->text()};
    }

    Langue langue;
    RectangleTwips espace{0, 0, 15360, 10800};
    ChoixCouleur dialogue{langue, espace};
};

} // namespace

TEST_F(ChoixCouleurTest, ASwatchSetsTheSlidersAndTheNumbersFollow)
{
    dialogue.Preparer(0);
    EXPECT_EQ(Nombres(), QStringList({"0", "0", "0", "0", "0", "0"}));
    dialogue.ImageCouleurP_Click(8);
    // Clicking swatch 8 from black moves the red and green sliders, and each label is rewritten
    // from its slider.
    EXPECT_EQ(Nombres(), QStringList({"170", "51", "0", "AA", "33", "0"}));
    EXPECT_EQ(dialogue.Couleur(), 170 + 256 * 51);
    EXPECT_EQ(dialogue.Label_Nom->text().toStdString(), NomCouleur(170 + 256 * 51, langue));

    // A swatch of the colour already shown moves no slider: the labels keep
    // even a text that no slider wrote.
    dialogue.Label_RD->setText("kept");
    dialogue.ImageCouleurP_Click(8);
    EXPECT_EQ(dialogue.Label_RD->text(), "kept");
}

TEST_F(ChoixCouleurTest, TheBlueSliderFromBlackGivesBlueAndItsName)
{
    dialogue.Preparer(0);
    dialogue.Scroll_B->setValue(255);
    // Blue alone at 255 gives 65536 × 255, since blue sits above red and green.
    EXPECT_EQ(dialogue.Couleur(), 65536 * 255);
    EXPECT_EQ(dialogue.Label_BH->text(), "FF");
    EXPECT_EQ(dialogue.Label_Nom->text().toStdString(), NomCouleur(65536 * 255, langue));
    EXPECT_TRUE(dialogue.ImageCouleur->styleSheet().contains("rgb(0, 0, 255)"));

    // The minimum stands at the top: a page down adds the large step of 16.
    dialogue.Preparer(0);
    // From 0, a page down gives 16, which the hex label shows as "10".
    QTest::keyClick(dialogue.Scroll_R, Qt::Key_PageDown);
    EXPECT_EQ(dialogue.Scroll_R->value(), 16);
    EXPECT_EQ(dialogue.Label_RH->text(), "10");
}

TEST_F(ChoixCouleurTest, ThePreparedColourShowsWhereNoSliderMoves)
{
    // Preparing the same colour twice moves no slider, yet the labels are rewritten. 0x123456
    // gives red 0x56 = 86, green 0x34 = 52 and blue 0x12 = 18.
    dialogue.Preparer(0x123456);
    dialogue.Label_GD->setText("stale");
    dialogue.Label_Nom->clear();
    dialogue.Preparer(0x123456);
    EXPECT_EQ(Nombres(), QStringList({"86", "52", "18", "56", "34", "12"}));
    EXPECT_EQ(dialogue.Couleur(), 0x123456);
    EXPECT_FALSE(dialogue.Label_Nom->text().isEmpty());
}

TEST_F(ChoixCouleurTest, OKLeavesItsWordAndEveryOtherWayOutAnEmptyTag)
{
    struct Cas {
        const char* nom;
        std::function<void()> sortie;
        QString tag;
    };
    const Cas cas[] = {
        {"OK", [this] { dialogue.CD_OK_Click(); }, "OK"},
        {"Annuler", [this] { dialogue.CD_Annuler_Click(); }, ""},
        {"Escape", [this] { QTest::keyClick(&dialogue, Qt::Key_Escape); }, ""},
        {"close box", [this] { dialogue.close(); }, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Tag is reset before each exit, so the check sees only what that exit wrote.
        dialogue.Tag = "before";
        dialogue.show();
        c.sortie();
        EXPECT_FALSE(dialogue.isVisible());
        EXPECT_EQ(dialogue.Tag, c.tag);
    }
}

/*
 * Tests the type editor's move and mirror buttons against a three-type library written inline.
 * Each button acts on the type selected in Choix_ID. It changes that type's pads, leads and
 * solids, refreshes the fields and lists, and enables Save. A move or mirror that would push any
 * coordinate past the 16-bit range is refused as a whole, which leaves the type and Save
 * untouched. The last test reads the drawn icons pixel by pixel, so it checks the way each one
 * points rather than its exact drawing.
 */
#include "EditeurEssai.h"

#include "ui/common/ReglerControle.h"

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The mirror example: a pad at (100, -50) with its lead ending at
// (100, 200, 30) and a box at (0, 0, 100) turned by 30 degrees; then a type
// whose every element lies on both axes; then one at the edge of the range.
constexpr std::string_view BibliothequeMiroir =
    "\"TOBRIK\",\"KRT\",1\r\n"
    "3\r\n"
    "\"M\",\"Essai\",\"M\",\"Test\",#FALSE#\r\n"
    "1\r\n"
    "0,0,0,175,400,200,150,30,0\r\n"
    "1\r\n"
    "1,80,26,100,-50\r\n"
    "1\r\n"
    "1,100,200,30\r\n"
    "\"Axe\",\"Essai\",\"Axe\",\"Test\",#FALSE#\r\n"
    "1\r\n"
    "0,0,0,75,100,100,150,0,0\r\n"
    "1\r\n"
    "0,60,0,0,0\r\n"
    "0\r\n"
    "\"Bord\",\"Essai\",\"Bord\",\"Test\",#FALSE#\r\n"
    "0\r\n"
    "1\r\n"
    "0,60,0,32750,-32768\r\n"
    "0\r\n";

// Enregistrable reads whether Save is enabled, which is how these tests see that the library was
// marked modified.
class TypeCompoEditDeplacerTest : public ::testing::Test, public EditeurEssai {
protected:
    const TypeCompo& Type(size_t index) const { return *editeur.Liste_TypeCompoEdit.at(index); }
    bool Enregistrable() const { return editeur.M_FichierEnregistrer->isEnabled(); }
    void Cliquer(QPushButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }
    // Gives every move button and both mirrors, in the order the second test clicks them, so each
    // move is followed by its opposite.
    std::vector<QPushButton*> Boutons() const
    {
        return {editeur.CD_TypeCompo_Bouger_XMoins, editeur.CD_TypeCompo_Bouger_XPlus,
                editeur.CD_TypeCompo_Bouger_YMoins, editeur.CD_TypeCompo_Bouger_YPlus,
                editeur.CD_TypeCompo_Bouger_ZMoins, editeur.CD_TypeCompo_Bouger_ZPlus,
                editeur.Inverser,                   editeur.Inverser2};
    }
};

} // namespace

// Inverser negates Y on pads and leads and mirrors the box. The pad at (100, -50) goes to (100,
// 50), and the lead Y of 200 goes to -200 with Z kept. The box angle of 30 becomes 360 - 30 = 330,
// while its Y of 0 and Z of 175 stay.
TEST_F(TypeCompoEditDeplacerTest, InverserMirrorsTheExampleAndASecondInverserRestoresIt)
{
    Ouvrir(BibliothequeMiroir);
    ReglerControle(*editeur.Choix_ID, 0);
    Cliquer(editeur.Inverser);
    const TypeCompo& type = Type(0);
    EXPECT_EQ(type.Liste_Pastille[0].X, 100);
    EXPECT_EQ(type.Liste_Pastille[0].Y, 50);
    EXPECT_EQ(type.Liste_Patte[0].X, 100);
    EXPECT_EQ(type.Liste_Patte[0].Y, -200);
    EXPECT_EQ(type.Liste_Patte[0].Z, 30);
    EXPECT_EQ(type.Liste_Solide[0].Y, 0);
    EXPECT_EQ(type.Liste_Solide[0].Z, 175);
    EXPECT_EQ(type.Liste_Solide[0].angle, 330);
    EXPECT_TRUE(Enregistrable());
    // The window shows the mirrored type at once.
    EXPECT_EQ(editeur.Choix_PY->text(), "50");
    EXPECT_EQ(editeur.Choix_PP[1]->text(), "-200");
    EXPECT_TRUE(editeur.Choix_Pastille->item(0)->text().contains("(100; 50)"));

    // A second Inverser negates again and restores every value, the angle going from 330 back to
    // 30.
    Cliquer(editeur.Inverser);
    EXPECT_EQ(type.Liste_Pastille[0].Y, -50);
    EXPECT_EQ(type.Liste_Patte[0].Y, 200);
    EXPECT_EQ(type.Liste_Solide[0].angle, 30);

    // Z+ adds 50 to every height. The lead Z goes from 30 to 80 and the box Z from 175 to 225,
    // while the pad keeps only its X and Y.
    Cliquer(editeur.CD_TypeCompo_Bouger_ZPlus);
    EXPECT_EQ(type.Liste_Pastille[0].X, 100) << "pads have no height";
    EXPECT_EQ(type.Liste_Pastille[0].Y, -50);
    EXPECT_EQ(type.Liste_Patte[0].Z, 80);
    EXPECT_EQ(type.Liste_Solide[0].Z, 225);
}

// The Axe type lies on both axes, so both mirrors leave it as it was. Each move is undone by the
// next button, its opposite. Even so, every click must still enable Save.
TEST_F(TypeCompoEditDeplacerTest, EveryButtonMarksTheLibraryModifiedEvenWithoutAChange)
{
    Ouvrir(BibliothequeMiroir);
    ReglerControle(*editeur.Choix_ID, 1);
    const std::vector<QPushButton*> boutons = Boutons();
    for (QPushButton* bouton : boutons) {
        SCOPED_TRACE(bouton->objectName().toStdString());
        // Save is disabled again before each click, so every button is tested on its own.
        editeur.M_FichierEnregistrer->setEnabled(false);
        Cliquer(bouton);
        EXPECT_TRUE(Enregistrable());
    }
    // The two mirrors of a type on the axes leave every value; the moves,
    // each with its opposite, too.
    EXPECT_EQ(Type(1).Liste_Pastille[0].X, 0);
    EXPECT_EQ(Type(1).Liste_Pastille[0].Y, 0);
    EXPECT_EQ(Type(1).Liste_Solide[0].Z, 75);
    EXPECT_EQ(Type(1).Liste_Solide[0].angle, 0);
}

// With nothing loaded, no button enables Save. The Bord type then tests refusal at the edge of the
// 16-bit range.
TEST_F(TypeCompoEditDeplacerTest, WithoutATypeOrOutOfRangeTheButtonsChangeNothing)
{
    for (QPushButton* bouton : Boutons())
        Cliquer(bouton);
    EXPECT_FALSE(Enregistrable());

    Ouvrir(BibliothequeMiroir);
    // Opening selects the last type, Bord, whose pad sits at (32750, -32768).
    ASSERT_EQ(editeur.Choix_ID->currentIndex(), 2);
    // X + 50 beyond 32767, the negation of -32768.
    for (QPushButton* bouton : {editeur.CD_TypeCompo_Bouger_XPlus, editeur.Inverser}) {
        SCOPED_TRACE(bouton->objectName().toStdString());
        // 32750 + 50 = 32800 and -(-32768) = 32768 both exceed 32767. Each click therefore leaves
        // the values, the fields and Save as they were.
        Cliquer(bouton);
        EXPECT_EQ(Type(2).Liste_Pastille[0].X, 32750);
        EXPECT_EQ(Type(2).Liste_Pastille[0].Y, -32768);
        EXPECT_EQ(editeur.Choix_PX->text(), "32750");
        EXPECT_EQ(editeur.Choix_PY->text(), "-32768");
        EXPECT_FALSE(Enregistrable());
    }
    // Inverser2 negates X, and -32750 fits, so this mirror applies and marks the library.
    Cliquer(editeur.Inverser2);
    EXPECT_EQ(Type(2).Liste_Pastille[0].X, -32750);
    EXPECT_TRUE(Enregistrable());
}

// Each icon is judged by which half holds more opaque pixels, so the test does not depend on the
// exact artwork.
TEST_F(TypeCompoEditDeplacerTest, TheDrawnIconsPointTheButtonsWays)
{
    // The dark pixels of each half of the icon: a triangle is heavier at its
    // base, opposite the way it points; an arrow at its head.
    struct Poids {
        int gauche = 0, droite = 0, haut = 0, bas = 0;
    };
    // Renders the icon at 16 by 16 and counts each pixel with alpha above 128 once in its left or
    // right half and once in its top or bottom half.
    const auto peser = [](const QPushButton* bouton) {
        const QImage image = bouton->icon().pixmap(16, 16).toImage();
        Poids poids;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128) {
                    (x < image.width() / 2 ? poids.gauche : poids.droite) += 1;
                    (y < image.height() / 2 ? poids.haut : poids.bas) += 1;
                }
        return poids;
    };
    const Poids xMoins = peser(editeur.CD_TypeCompo_Bouger_XMoins);
    const Poids xPlus = peser(editeur.CD_TypeCompo_Bouger_XPlus);
    const Poids yMoins = peser(editeur.CD_TypeCompo_Bouger_YMoins);
    const Poids yPlus = peser(editeur.CD_TypeCompo_Bouger_YPlus);
    const Poids zMoins = peser(editeur.CD_TypeCompo_Bouger_ZMoins);
    const Poids zPlus = peser(editeur.CD_TypeCompo_Bouger_ZPlus);
    EXPECT_GT(xMoins.droite, xMoins.gauche) << "X - points left";
    EXPECT_GT(xPlus.gauche, xPlus.droite) << "X + points right";
    EXPECT_GT(yMoins.bas, yMoins.haut) << "Y - points up";
    EXPECT_GT(yPlus.haut, yPlus.bas) << "Y + points down";
    EXPECT_GT(zMoins.bas, zMoins.haut) << "Z - is an arrow down";
    EXPECT_GT(zPlus.haut, zPlus.bas) << "Z + is an arrow up";
    // The mirrors: a double arrow along the axis they negate, Y for Inverser
    // and X for Inverser2, longer along it than across.
    const auto sombres = [](const QImage& image, bool colonne) {
        int n = 0;
        for (int i = 0; i < 16; ++i)
            n += qAlpha(colonne ? image.pixel(8, i) : image.pixel(i, 8)) > 128;
        return n;
    };
    const QImage inverser = editeur.Inverser->icon().pixmap(16, 16).toImage();
    const QImage inverser2 = editeur.Inverser2->icon().pixmap(16, 16).toImage();
    // mirrored(false, true) flips top to bottom and mirrored(true, false) flips left to right.
    // Each mirror icon must equal its own flip along the axis it negates.
    EXPECT_EQ(inverser, inverser.mirrored(false, true));
    EXPECT_EQ(inverser2, inverser2.mirrored(true, false));
    EXPECT_GT(sombres(inverser, true), sombres(inverser, false));
    EXPECT_GT(sombres(inverser2, false), sombres(inverser2, true));
}

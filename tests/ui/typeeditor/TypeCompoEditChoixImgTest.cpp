/*
 * Tests the icon picker dialog on its own, with a language holding two test captions and a modal
 * shower that scripts each opening. Choisir shows the dialog at the given position through the
 * shower and returns the clicked icon's index, or -1 when the dialog is closed. Its first argument
 * picks which caption keys the icons take as tooltips, ChoixPast or ChoixSol. A key with no text
 * shows as the bare key.
 */
#include "core/language/Langue.h"
#include "core/model/Couches.h"
#include "support/AfficheurModalProgramme.h"
#include "ui/common/BoiteImage.h"
#include "ui/typeeditor/TypeCompoEditChoixImg.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class TypeCompoEditChoixImgTest : public ::testing::Test {
protected:
    TypeCompoEditChoixImgTest()
    {
        // Only these two keys have text, so any other icon's tooltip is its key, as the second
        // test checks with ChoixSol3.
        auto& mots = langue.TextesMessages["TypeCompoEdit"];
        mots["ChoixPast3"] = "Square drilled";
        mots["ChoixSol7"] = "Disc";
    }

    Langue langue;
    AfficheurModalProgramme afficheur;
    TypeCompoEditChoixImg choix{langue, afficheur};
};

} // namespace

TEST_F(TypeCompoEditChoixImgTest, AClickOnAnIconAnswersItsIndex)
{
    afficheur.reponse = [this](QDialog&) { QTest::mouseClick(choix.Choix[6], Qt::LeftButton); };
    EXPECT_EQ(choix.Choisir(true, QPoint(40, 30)), 6);
    EXPECT_FALSE(choix.isVisible());
    EXPECT_EQ(choix.pos(), QPoint(40, 30));
    EXPECT_EQ(choix.Choix[3]->toolTip(), "Square drilled");
    // A drilled square: a white hole in the middle of the icon.
    const ImageQt& icone = choix.Choix[3]->Image();
    // The centre pixel must be the white hole, and the corner pixel the pale background around it.
    EXPECT_EQ(icone.Point(icone.ScaleWidth() / 2.0f, icone.ScaleHeight() / 2.0f), CouleurRGB(255, 255, 255));
    EXPECT_EQ(icone.Point(0, 0), CouleurRGB(255, 255, 192));
}

TEST_F(TypeCompoEditChoixImgTest, EachOpeningShowsTheFamilyOfThePictureClicked)
{
    // Any answer will do here, because only the captions that each opening sets up are checked.
    afficheur.reponse = [this](QDialog&) { choix.Choix_Click(0); };
    choix.Choisir(false, QPoint());
    EXPECT_EQ(choix.Choix[7]->toolTip(), "Disc");
    EXPECT_EQ(choix.Choix[3]->toolTip(), "ChoixSol3");
    choix.Choisir(true, QPoint());
    EXPECT_EQ(choix.Choix[3]->toolTip(), "Square drilled");
}

TEST_F(TypeCompoEditChoixImgTest, TheCloseBoxAnswersNone)
{
    // Closing the dialog without a click must give -1.
    afficheur.reponse = [this](QDialog&) { choix.close(); };
    EXPECT_EQ(choix.Choisir(true, QPoint()), -1);
}

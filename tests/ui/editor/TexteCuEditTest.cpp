#include "core/model/EtatApplication.h"
#include "ui/editor/TexteCuEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Editeur {
    EtatApplication etat;
    TexteCuEdit fenetre{etat};

    Editeur() { fenetre.Charger(); }
};

} // namespace

// A first load: "Arial" (listed even where the font system only answers for
// it), size 8, CU1, free text, and the sample in the preview.
TEST(TexteCuEdit, AFirstLoadChoosesArialAndShowsTheSample)
{
    Editeur e;
    ASSERT_NE(e.fenetre.FName->currentItem(), nullptr);
    EXPECT_EQ(e.fenetre.FName->currentItem()->text(), "Arial");
    EXPECT_EQ(e.fenetre.Police.family(), "Arial");
    EXPECT_EQ(e.fenetre.Police.pointSize(), 8);
    EXPECT_EQ(e.fenetre.FFace->currentIndex(), 0);
    EXPECT_EQ(e.fenetre.LienChoisi(), TexteCuEdit::LienLibre);
    EXPECT_TRUE(e.fenetre.FValeur->isEnabled());
    EXPECT_EQ(e.fenetre.TexteApercu, TexteCuEdit::Exemple);
    EXPECT_TRUE(e.fenetre.Tag.isEmpty());
}

// The size box is clamped for the preview only; the buttons step within
// 2..100 from what the box holds.
TEST(TexteCuEdit, TheSizeButtonsAndThePreviewKeepTheSizeWithinTwoToAHundred)
{
    const struct {
        const char* texte;
        int apercu;
        const char* moins;
        const char* plus;
    } cas[] = {{"500", 100, "100", "100"}, {"2", 2, "2", "3"},    {"0", 2, "2", "2"},
               {"100", 100, "99", "100"},  {"abc", 2, "2", "2"}, {"12.5x", 12, "11", "13"}};
    for (const auto& c : cas) {
        Editeur e;
        e.fenetre.FSize->setText(c.texte);
        EXPECT_EQ(e.fenetre.Police.pointSize(), c.apercu) << c.texte;
        EXPECT_EQ(e.fenetre.FSize->text(), c.texte) << "the box keeps what was typed";
        QTest::mouseClick(e.fenetre.FSMoins, Qt::LeftButton);
        EXPECT_EQ(e.fenetre.FSize->text(), c.moins) << c.texte;
        e.fenetre.FSize->setText(c.texte);
        QTest::mouseClick(e.fenetre.FSPlus, Qt::LeftButton);
        EXPECT_EQ(e.fenetre.FSize->text(), c.plus) << c.texte;
    }
}

// The options show their circuit field, or the sample when it is empty; only
// the free text enables its box.
TEST(TexteCuEdit, TheLinkOptionsShowTheirFieldOrTheSample)
{
    for (const bool rempli : {true, false}) {
        Editeur e;
        if (rempli) {
            e.etat.InfosCircuit.Auteur = "Ada";
            e.etat.InfosCircuit.Carte = "Carte mère";
            e.etat.InfosCircuit.Version = "V2";
        }
        e.fenetre.FValeur->setText("libre");
        const struct {
            int lien;
            QString texte;
        } cas[] = {{0, "Ada"}, {5, "Carte mère"}, {7, "V2"}, {TexteCuEdit::LienLibre, "libre"}};
        for (const auto& c : cas) {
            QTest::mouseClick(e.fenetre.FLien[static_cast<std::size_t>(c.lien)], Qt::LeftButton);
            const bool libre = c.lien == TexteCuEdit::LienLibre;
            EXPECT_EQ(e.fenetre.TexteApercu, rempli || libre ? c.texte : TexteCuEdit::Exemple) << c.lien;
            EXPECT_EQ(e.fenetre.FValeur->isEnabled(), libre) << c.lien;
        }
    }
}

// OK hides with "OK" and the fields kept; OK with an empty free text acts as
// Annuler; the close box unloads the window.
TEST(TexteCuEdit, OkCancelAndTheCloseBoxEachLeaveTheirResult)
{
    Editeur e;
    e.fenetre.show();
    QTest::mouseClick(e.fenetre.BtOK, Qt::LeftButton);
    EXPECT_TRUE(e.fenetre.Tag.isEmpty());
    EXPECT_FALSE(e.fenetre.isVisible());

    e.fenetre.show();
    QTest::keyClicks(e.fenetre.FValeur, "GND");
    e.fenetre.FBold->click();
    QTest::mouseClick(e.fenetre.BtOK, Qt::LeftButton);
    EXPECT_EQ(e.fenetre.Tag, "OK");
    EXPECT_TRUE(e.fenetre.Police.bold());
    EXPECT_EQ(e.fenetre.FValeur->text(), "GND");
    EXPECT_FALSE(e.fenetre.Decharge);

    e.fenetre.show();
    e.fenetre.close();
    EXPECT_TRUE(e.fenetre.Tag.isEmpty());
    EXPECT_TRUE(e.fenetre.Decharge);
}

// Filled from a copper text, the editor runs each control's handler: the
// preview follows, an unknown font leaves the list as it was, and a copy back
// keeps the text's place and angle.
TEST(TexteCuEdit, FillingFromATextRunsTheHandlersAndCopiesBackTheEditorsValues)
{
    Editeur e;
    TexteCuivre texte;
    texte.FName = "Police inconnue";
    texte.FSize = 250;
    texte.FItalic = true;
    texte.Face = 3;
    texte.Lien = 5;
    texte.Valeur = "X";
    texte.Split = true;
    texte.X = 10, texte.Y = 20, texte.angle = 45;
    e.etat.InfosCircuit.Carte = "Platine";
    e.fenetre.Remplir(texte);
    EXPECT_EQ(e.fenetre.FName->currentItem()->text(), "Arial");
    EXPECT_EQ(e.fenetre.Police.pointSize(), 100);
    EXPECT_TRUE(e.fenetre.Police.italic());
    EXPECT_EQ(e.fenetre.TexteApercu, "Platine");
    EXPECT_FALSE(e.fenetre.FValeur->isEnabled());

    QTest::mouseClick(e.fenetre.FLien[TexteCuEdit::LienLibre], Qt::LeftButton);
    e.fenetre.FValeur->setText("Libre");
    TexteCuivre copie = texte;
    e.fenetre.Copier(copie);
    EXPECT_EQ(copie.Lien, TexteCuEdit::LienLibre);
    EXPECT_EQ(copie.Valeur, "Libre");
    EXPECT_EQ(copie.FName, "Arial");
    EXPECT_EQ(copie.FSize, 100.0f);
    EXPECT_EQ(copie.Face, 3);
    EXPECT_TRUE(copie.Split);
    EXPECT_TRUE(copie.FTransparent);
    EXPECT_EQ(std::tie(copie.X, copie.Y, copie.angle), std::tie(texte.X, texte.Y, texte.angle));
}

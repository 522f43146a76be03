/*
 * Checks the pad area of the type editor on BibliothequeEssai, which each test opens in its
 * constructor. A typed field waits, pink, until Enter, which stores the value after clamping or
 * limiting it. The step buttons start from the field's text and move through fixed series. The
 * tests also cover adding and deleting pads and their leads, background colours, the shape
 * chooser, stretchable types and choosing pads with the keyboard. Enregistre and Modifie use the
 * save action's enabled state as the modified flag, so each case can check whether it counted as
 * an edit.
 */
#include "EditeurEssai.h"

#include "support/TypeCompoEssai.h"
#include "ui/common/BoiteImage.h"
#include "ui/typeeditor/TypeCompoEditChoixImg.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Champ = TypeCompoEdit::ChampPastille;

class TypeCompoEditPastillesTest : public ::testing::Test, public EditeurEssai {
protected:
    TypeCompoEditPastillesTest()
    {
        AjouterMotsEssai(etat.Langue);
        Ouvrir(BibliothequeEssai);
    }

    // Types the text into the field as a user would, then Enter.
    void Saisir(QLineEdit& champ, const QString& texte, bool entree = true)
    {
        // Selecting everything first makes the typed text replace the field's text instead of
        // adding to it.
        champ.selectAll();
        QTest::keyClicks(&champ, texte);
        if (entree)
            QTest::keyClick(&champ, Qt::Key_Return);
    }

    // A pending field is painted 255,204,204, so "204" in its style sheet marks it pink.
    static bool Rose(const QLineEdit& champ) { return champ.styleSheet().contains("204"); }

    TypeCompo& Courant() { return *editeur.TypeCompoCourant(); }
    Pastille& PadCourant() { return *editeur.PastilleCourant(); }

    // Saved state cleared, as after a save.
    void Enregistre() { editeur.M_FichierEnregistrer->setEnabled(false); }
    bool Modifie() const { return editeur.M_FichierEnregistrer->isEnabled(); }
};

} // namespace

TEST_F(TypeCompoEditPastillesTest, TypedFieldsArePinkUntilEnterStoresWhatTheyShow)
{
    Enregistre();
    // Before Enter, the pad keeps its stored size of 70 and the library stays unmodified.
    Saisir(*editeur.Choix_PCal, "5", false);
    EXPECT_TRUE(Rose(*editeur.Choix_PCal));
    EXPECT_EQ(PadCourant().Calibre, 70);
    EXPECT_FALSE(Modifie());
    QTest::keyClick(editeur.Choix_PCal, Qt::Key_Return);
    EXPECT_FALSE(Rose(*editeur.Choix_PCal));
    // A typed 5 is raised to 10, the smallest size the step buttons reach, and the field is
    // rewritten to show it.
    EXPECT_EQ(PadCourant().Calibre, 10);
    EXPECT_EQ(editeur.Choix_PCal->text(), "10");
    EXPECT_TRUE(Modifie());

    struct Cas {
        Champ champ;
        QString texte;
        // A pointer to member lets a single loop check whichever pad field the case changes.
        int16_t Pastille::*membre;
        int16_t attendu;
        QString affiche;
    };
    // Traced through: a negative size loses its sign (-90 gives 90). A hole is held to 0.8 times
    // the size (70 becomes 64 for size 80; 50 becomes 46 for size 57, from 45.6). Typed sizes need
    // not be in the step series (57 stays 57). "-12.5 mil" gives -12, and 30000 for Y ends as 100.
    const Cas cas[] = {
        {Champ::Calibre, "-90", &Pastille::Calibre, 90, "90"},
        {Champ::Calibre, "80", &Pastille::Calibre, 80, "80"},
        {Champ::CalibreT, "70", &Pastille::CalibreT, 64, "64"},
        {Champ::Calibre, "57", &Pastille::Calibre, 57, "57"},
        {Champ::CalibreT, "50", &Pastille::CalibreT, 46, "46"},
        {Champ::X, "-12.5 mil", &Pastille::X, -12, "-12"},
        {Champ::Y, "30000", &Pastille::Y, 100, "100"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        Saisir(editeur.ChampDe(c.champ), c.texte);
        EXPECT_EQ(PadCourant().*c.membre, c.attendu);
        EXPECT_EQ(editeur.ChampDe(c.champ).text(), c.affiche);
    }
    // The pad's list line is rebuilt with the stored coordinates.
    EXPECT_TRUE(editeur.Choix_Pastille->item(0)->text().contains("(-12; 100)"));
}

TEST_F(TypeCompoEditPastillesTest, StepButtonsStartFromTheFieldTextAndRefuseOutOfSeries)
{
    Saisir(*editeur.Choix_PX, "100", false);
    // The step reads the pending "100" rather than the stored X, adds 50, stores 150, and clears
    // the pink.
    editeur.CD_Pastille_Bouger_XPlus->click();
    EXPECT_EQ(PadCourant().X, 150);
    EXPECT_FALSE(Rose(*editeur.Choix_PX));

    Saisir(*editeur.Choix_PX, "29980");
    editeur.CD_Pastille_Bouger_XPlus->click();
    EXPECT_EQ(PadCourant().X, 100);

    struct Cas {
        QPushButton* bouton;
        QString calibre;
        QString trou;
        int16_t calibreAttendu;
        int16_t trouAttendu;
        bool modifie;
    };
    // Sizes step through a series: 350 goes up to 400, 400 stays 400 but still counts as an edit,
    // and 15 goes down to 10. Holes step 26 down to 16, but not below 16, and 64 up to 80 only
    // when 0.8 times the size allows it. A size of 32767 is outside the series and is left
    // unchanged, with no edit.
    const Cas cas[] = {
        {editeur.CD_Pastille_Bouger_ZPlus, "350", "26", 400, 26, true},
        {editeur.CD_Pastille_Bouger_ZPlus, "400", "26", 400, 26, true},
        {editeur.CD_Pastille_Bouger_ZMoins, "15", "2", 10, 2, true},
        {editeur.CD_Pastille_Bouger_TMoins, "80", "26", 80, 16, true},
        {editeur.CD_Pastille_Bouger_TMoins, "80", "16", 80, 16, false},
        {editeur.CD_Pastille_Bouger_TPlus, "80", "64", 80, 64, false},
        {editeur.CD_Pastille_Bouger_TPlus, "100", "64", 100, 80, true},
        {editeur.CD_Pastille_Bouger_ZPlus, "32767", "26", 32767, 26, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.bouton->objectName() + " " + c.calibre + "/" + c.trou).toStdString());
        // The pad and the fields are set to the same values, so the step starts from one known
        // value however it reads them.
        PadCourant().Calibre = static_cast<int16_t>(c.calibre.toInt());
        PadCourant().CalibreT = static_cast<int16_t>(c.trou.toInt());
        editeur.Choix_PCal->setText(c.calibre);
        editeur.Choix_PCalT->setText(c.trou);
        // The flag is cleared before each click, so each case's modified result comes from its own
        // step.
        Enregistre();
        c.bouton->click();
        EXPECT_EQ(PadCourant().Calibre, c.calibreAttendu);
        EXPECT_EQ(PadCourant().CalibreT, c.trouAttendu);
        EXPECT_EQ(Modifie(), c.modifie);
    }
}

TEST_F(TypeCompoEditPastillesTest, TheHoleStepComparesWithTheSizeTextAndEnterWithTheStoredSize)
{
    // The stored size and the typed size differ, so the two limits can be told apart.
    PadCourant().Calibre = 80;
    editeur.Choix_PCal->setText("100");
    editeur.Choix_PCalT->setText("64");
    editeur.CD_Pastille_Bouger_TPlus->click();
    // 80 passes the typed size of 100, then Enter holds it to 0.8 x 80.
    EXPECT_EQ(PadCourant().CalibreT, 64);
    EXPECT_EQ(editeur.Choix_PCalT->text(), "64");
}

TEST_F(TypeCompoEditPastillesTest, NewDeleteAndTheLeadBox)
{
    editeur.Choix_ID->setCurrentIndex(1);
    ASSERT_TRUE(Courant().Liste_Pastille.empty());
    Enregistre();
    editeur.CD_Pastille_Nouveau->click();
    ASSERT_EQ(Courant().Liste_Pastille.size(), 1u);
    const Pastille& neuve = Courant().Liste_Pastille[0];
    // A new pad gets the same defaults as the pads of a new stretchable type: at the origin, shape
    // 1, size 80, hole 26.
    EXPECT_EQ(std::tuple(neuve.X, neuve.Y, neuve.Typ, neuve.Calibre, neuve.CalibreT), std::tuple(0, 0, 1, 80, 26));
    EXPECT_EQ(editeur.Choix_Pastille->currentRow(), 0);
    EXPECT_TRUE(Modifie());

    for (int16_t i = 2; i <= 4; ++i)
        editeur.CD_Pastille_Nouveau->click();
    const int16_t positions[][2] = {{10, 0}, {150, -200}, {30, 0}, {40, 0}};
    for (size_t i = 0; i < 4; ++i) {
        editeur.Choix_Pastille->setCurrentRow(static_cast<int>(i));
        editeur.Choix_Pastille_Click();
        Saisir(*editeur.Choix_PX, QString::number(positions[i][0]));
        Saisir(*editeur.Choix_PY, QString::number(positions[i][1]));
        // The click lands 5 pixels from the left edge, on the check box itself. Every pad except
        // the third gets a lead.
        if (i != 2)
            QTest::mouseClick(editeur.Check_Patte, Qt::LeftButton, {}, QPoint(5, editeur.Check_Patte->height() / 2));
    }
    editeur.Choix_Pastille->setCurrentRow(1);
    editeur.Choix_Pastille_Click();
    ASSERT_TRUE(editeur.PatteCourant());
    // A lead takes the pad's X and Y when it is created, with Z at 0; here X and Y are 150 and
    // -200.
    EXPECT_EQ(std::tuple(editeur.PatteCourant()->X, editeur.PatteCourant()->Y, editeur.PatteCourant()->Z),
              std::tuple(150, -200, 0));
    EXPECT_EQ(editeur.Choix_PP[1]->text(), "-200");
    EXPECT_TRUE(editeur.Choix_PP[0]->isVisibleTo(&editeur));

    // Selecting a pad of another lead state is no edit.
    Enregistre();
    editeur.Choix_Pastille->setCurrentRow(2);
    editeur.Choix_Pastille_Click();
    EXPECT_FALSE(editeur.Check_Patte->isChecked());
    EXPECT_FALSE(editeur.Choix_PP[0]->isVisibleTo(&editeur));
    EXPECT_FALSE(Modifie());

    editeur.Choix_Pastille->setCurrentRow(1);
    editeur.Choix_Pastille_Click();
    // Deleting the second pad also deletes its lead. The other leads are renumbered to the pads'
    // new 1-based places: 1 and 3, the latter the old fourth pad at X 40. The selection lands on
    // that pad, whose lead Z is edited next.
    editeur.CD_Pastille_Supprimer->click();
    ASSERT_EQ(Courant().Liste_Pastille.size(), 3u);
    ASSERT_EQ(Courant().Liste_Patte.size(), 2u);
    EXPECT_EQ(Courant().Liste_Patte[0].NumPastille, 1);
    EXPECT_EQ(Courant().Liste_Patte[1].NumPastille, 3);
    EXPECT_EQ(Courant().Liste_Patte[1].X, 40);
    EXPECT_EQ(editeur.Choix_Pastille->currentRow(), 2);
    EXPECT_TRUE(Modifie());

    // Unchecking removes the lead and hides its fields.
    Saisir(*editeur.Choix_PP[2], "25");
    EXPECT_EQ(Courant().Liste_Patte[1].Z, 25);
    editeur.Check_Patte->click();
    EXPECT_EQ(Courant().Liste_Patte.size(), 1u);
    EXPECT_FALSE(editeur.Choix_PP[2]->isVisibleTo(&editeur));
    EXPECT_FALSE(editeur.Label_PP[2]->isVisibleTo(&editeur));
}

// What the user sees: every text box and list of the pad and solid areas
// is white where nothing waits for Enter, whatever grey the window is, and
// only the typed field turns pink.
TEST_F(TypeCompoEditPastillesTest, FieldsAndListsAreWhiteAndATypedFieldPink)
{
    // Just inside the lower right corner, where no text reaches.
    const auto fond = [](QWidget& controle) {
        // The pixel is taken 5 pixels in from the corner, so the background colour is read rather
        // than any text.
        return controle.grab().toImage().pixelColor(controle.width() - 5, controle.height() - 5);
    };
    editeur.Choix_ID->setCurrentIndex(0);  // a lead on the first pad, no solid
    editeur.Choix_Pastille->setCurrentRow(0);
    editeur.Choix_Pastille_Click();
    ASSERT_TRUE(editeur.PatteCourant());
    std::vector<QWidget*> controles = {editeur.Choix_PX,     editeur.Choix_PY,      editeur.Choix_PCal,
                                       editeur.Choix_PCalT,  editeur.Choix_SAngle,  editeur.Choix_Pastille,
                                       editeur.Choix_Solide};
    controles.insert(controles.end(), editeur.Choix_PP.begin(), editeur.Choix_PP.end());
    controles.insert(controles.end(), editeur.Choix_S.begin(), editeur.Choix_S.end());
    for (QWidget* controle : controles)
        EXPECT_EQ(fond(*controle), QColor(Qt::white)) << controle->objectName().toStdString();

    Saisir(*editeur.Choix_PP[2], "5", false);
    // The pending field alone turns pink, and Enter turns it white again.
    EXPECT_EQ(fond(*editeur.Choix_PP[2]), QColor(255, 204, 204));
    EXPECT_EQ(fond(*editeur.Choix_PX), QColor(Qt::white));
    QTest::keyClick(editeur.Choix_PP[2], Qt::Key_Return);
    EXPECT_EQ(fond(*editeur.Choix_PP[2]), QColor(Qt::white));
}

TEST_F(TypeCompoEditPastillesTest, PinkFieldsStayPinkWhileAnotherPadIsShown)
{
    editeur.Choix_ID->setCurrentIndex(0);
    // The size is typed without Enter, so it stays pending while the same pad is loaded again.
    Saisir(*editeur.Choix_PCal, "77", false);
    editeur.Choix_Pastille->setCurrentRow(0);
    editeur.Choix_Pastille_Click();
    EXPECT_TRUE(Rose(*editeur.Choix_PCal));
    // Loading the pad shows its stored 80 but leaves the field marked pink.
    EXPECT_EQ(editeur.Choix_PCal->text(), "80");
}

TEST_F(TypeCompoEditPastillesTest, TheShapeChooserSetsTheShapeOrChangesNothing)
{
    editeur.Choix_ID->setCurrentIndex(0);
    editeur.Choix_Pastille->setCurrentRow(0);
    editeur.Choix_Pastille_Click();
    Enregistre();
    // Closing the chooser without choosing leaves shape 1 and the modified flag untouched.
    afficheur.reponse = [](QDialog& dialogue) { dialogue.close(); };
    QTest::mouseClick(editeur.Choix_PTyp, Qt::LeftButton);
    EXPECT_EQ(PadCourant().Typ, 1);
    EXPECT_FALSE(Modifie());

    afficheur.reponse = [](QDialog& dialogue) { qobject_cast<TypeCompoEditChoixImg*>(&dialogue)->Choix_Click(4); };
    QTest::mouseClick(editeur.Choix_PTyp, Qt::LeftButton);
    EXPECT_EQ(PadCourant().Typ, 4);
    EXPECT_TRUE(Modifie());
    // Shape 4 hides the hole field and the hole step buttons.
    EXPECT_FALSE(editeur.Choix_PCalT->isVisibleTo(&editeur));
    EXPECT_FALSE(editeur.CD_Pastille_Bouger_TPlus->isVisibleTo(&editeur));
}

// Its frame's corner is the editor's frame corner moved by the picture's
// place in the client area: above the picture by the caption and the menu.
TEST_F(TypeCompoEditPastillesTest, TheShapeChooserOpensAboveThePictureByTheEditorsCaptionAndMenu)
{
    editeur.Choix_ID->setCurrentIndex(0);
    editeur.Choix_Pastille->setCurrentRow(0);
    editeur.Choix_Pastille_Click();
    QPoint coin;
    afficheur.reponse = [&coin](QDialog& dialogue) {
        coin = dialogue.frameGeometry().topLeft();
        dialogue.close();
    };
    QTest::mouseClick(editeur.Choix_PTyp, Qt::LeftButton);
    // The expected corner is the editor's frame corner moved by the picture's place in the central
    // widget, not in the whole window.
    const QPoint attendu = editeur.frameGeometry().topLeft() + editeur.Choix_PTyp->mapTo(editeur.centralWidget(), QPoint());
    EXPECT_EQ(coin, attendu);
    // The chooser's corner must sit more than the menu bar's height above the picture on screen.
    EXPECT_LT(coin.y(), editeur.Choix_PTyp->mapToGlobal(QPoint()).y() - editeur.menuBar()->height());
}

TEST_F(TypeCompoEditPastillesTest, AStretchableTypeKeepsItsTwoPadsWhereTheyAre)
{
    RepondreNoms("W", "Fils", {}, {}, true);
    editeur.CD_TypeCompo_Nouveau_Click();
    ASSERT_TRUE(Courant().Etirable);
    // A stretchable type hides position editing and adding, deleting and moving pads, since its
    // two pads stay where they are.
    for (QWidget* cache : std::initializer_list<QWidget*>{
             editeur.Choix_PX, editeur.Choix_PY, editeur.CD_Pastille_Nouveau, editeur.CD_Pastille_Supprimer,
             editeur.CD_Pastille_Bouger_XMoins, editeur.CD_Pastille_Bouger_XPlus, editeur.CD_Pastille_Bouger_YMoins,
             editeur.CD_Pastille_Bouger_YPlus}) {
        SCOPED_TRACE(cache->objectName().toStdString());
        EXPECT_FALSE(cache->isVisibleTo(&editeur));
    }
    Saisir(*editeur.Choix_PCal, "100");
    editeur.CD_Pastille_Bouger_TPlus->click();
    editeur.Check_Patte->click();
    EXPECT_EQ(PadCourant().Calibre, 100);
    // Size, hole step and lead still work: the hole steps from 26 to 32 under a size of 100.
    EXPECT_EQ(PadCourant().CalibreT, 32);
    EXPECT_TRUE(editeur.PatteCourant());
}

// Lines chosen with the keyboard load their pad as a click does: the fields
// show it, with the hole and lead fields it has, and a step acts on it alone.
TEST_F(TypeCompoEditPastillesTest, APadChosenWithTheKeyboardIsShownAndStepped)
{
    // "R": a round drilled pad of 80 with a lead, then a tall one of 60
    // without; the last one shown.
    auto& mots = etat.Langue.TextesMessages["TypeCompoEdit"];
    // The first line's shape word is set to "round", so the R key can find that line by its first
    // letter.
    mots["ChoixPast1"] = "round";
    editeur.Choix_ID->setCurrentIndex(0);
    // Loading the type selects and shows its last pad, whose size is 60.
    ASSERT_EQ(editeur.Choix_Pastille->currentRow(), 1);
    ASSERT_EQ(editeur.Choix_PCal->text(), "60");

    struct Cas {
        Qt::Key touche;
        int ligne;
        QString x;
        QString calibre;
        bool trouEtPatte;
    };
    const Cas cas[] = {
        {Qt::Key_Home, 0, "-200", "80", true}, {Qt::Key_Down, 1, "200", "60", false},
        {Qt::Key_Up, 0, "-200", "80", true},   {Qt::Key_End, 1, "200", "60", false},
        {Qt::Key_R, 0, "-200", "80", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QKeySequence(c.touche).toString().toStdString());
        QTest::keyClick(editeur.Choix_Pastille, c.touche);
        EXPECT_EQ(editeur.Choix_Pastille->currentRow(), c.ligne);
        EXPECT_EQ(editeur.Choix_PX->text(), c.x);
        EXPECT_EQ(editeur.Choix_PCal->text(), c.calibre);
        EXPECT_EQ(editeur.Choix_PCalT->isVisibleTo(&editeur), c.trouEtPatte);
        EXPECT_EQ(editeur.CD_Pastille_Bouger_TPlus->isEnabled(), c.trouEtPatte);
        EXPECT_EQ(editeur.Check_Patte->isChecked(), c.trouEtPatte);
        EXPECT_EQ(editeur.Choix_PP[0]->isVisibleTo(&editeur), c.trouEtPatte);
    }

    // The step acts on the selected first pad alone, and its list line shows the new size.
    editeur.CD_Pastille_Bouger_ZPlus->click();
    EXPECT_EQ(Courant().Liste_Pastille[0].Calibre, 100) << "80 is followed by 100 in the series";
    EXPECT_EQ(Courant().Liste_Pastille[1].Calibre, 60);
    EXPECT_EQ(editeur.Choix_PCal->text(), "100");
    EXPECT_TRUE(editeur.Choix_Pastille->item(0)->text().contains("[Calibre] 100"));
}

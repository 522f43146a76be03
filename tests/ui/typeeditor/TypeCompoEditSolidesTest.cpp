/*
 * Checks how the type editor shows and edits the solids of a type: the position, size and angle
 * fields, values that are typed and then applied or left pending, the step buttons, the primitive
 * chooser, new and delete, and the colour chooser. The fixture opens the test library on type D1
 * and selects its first solid. Each test then overwrites the current solid through Montrer, types
 * through Saisir, and reads back both the stored solid and the field texts. Solids are built with
 * Corps, read here in the order type, X, Y, Z, TX, TY, TZ, angle. A field that was typed into but
 * not applied is pink, which Rose detects, and the Save entry's enabled state stands for
 * "modified".
 */
#include "EditeurEssai.h"

#include "support/TypeCompoEssai.h"
#include "ui/common/BoiteImage.h"
#include "ui/typeeditor/ChoixCouleur.h"
#include "ui/typeeditor/TypeCompoEditChoixImg.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using Champ = TypeCompoEdit::ChampSolide;

class TypeCompoEditSolidesTest : public ::testing::Test, public EditeurEssai {
protected:
    // The test words go into etat.Langue before the library is opened.
    TypeCompoEditSolidesTest()
    {
        AjouterMotsEssai(etat.Langue);
        Ouvrir(BibliothequeEssai);
        // "D1": a box, then a segment; the box selected.
        editeur.Choix_Solide->setCurrentRow(0);
        // The click handler is called directly after setCurrentRow so the fields show row 0
        // regardless of what setCurrentRow itself triggers.
        editeur.Choix_Solide_Click();
    }

    void Saisir(Champ champ, const QString& texte, bool entree = true)
    {
        QLineEdit& boite = editeur.ChampDe(champ);
        // Selecting all first makes the typed text replace the field's content; without Return the
        // text stays pending.
        boite.selectAll();
        QTest::keyClicks(&boite, texte);
        if (entree)
            QTest::keyClick(&boite, Qt::Key_Return);
    }

    // The current solid made into this one, shown afresh.
    void Montrer(const Solide& solide)
    {
        *editeur.SolideCourant() = solide;
        // Refills every field from the new values.
        editeur.Actu_Solide();
    }

    QString Affiche(Champ champ) { return editeur.ChampDe(champ).text(); }
    // A pending field's style sheet mentions 204, which the tests take as the pink mark.
    static bool Rose(const QLineEdit& champ) { return champ.styleSheet().contains("204"); }
    Solide& Courant() { return *editeur.SolideCourant(); }
    static auto Tailles(const Solide& s) { return std::tuple(s.TX, s.TY, s.TZ); }
    // Turning Save off marks the library as saved, so Modifie then tells whether the next action
    // changed it.
    void Enregistre() { editeur.M_FichierEnregistrer->setEnabled(false); }
    bool Modifie() const { return editeur.M_FichierEnregistrer->isEnabled(); }
};

} // namespace

TEST_F(TypeCompoEditSolidesTest, ABoxKeepsItsUndersideWhenItsHeightChanges)
{
    // Centre at Z 100 with height 200: the Z field shows the underside, 100 - 200/2 = 0.
    Montrer(Corps(0, 0, 0, 100, 200, 200, 200, 0));
    EXPECT_EQ(Affiche(Champ::Z), "0");
    Enregistre();
    // Typed but not applied: the field turns pink, and neither the solid nor the Save state
    // changes.
    Saisir(Champ::TZ, "100", false);
    EXPECT_TRUE(Rose(*editeur.Choix_S[5]));
    EXPECT_EQ(Courant().TZ, 200);
    EXPECT_FALSE(Modifie());
    // Return applies the height; the underside stays at 0, so the centre moves to 0 + 100/2 = 50.
    QTest::keyClick(editeur.Choix_S[5], Qt::Key_Return);
    EXPECT_FALSE(Rose(*editeur.Choix_S[5]));
    EXPECT_EQ(std::tuple(Courant().TZ, Courant().Z), std::tuple(100, 50));
    EXPECT_EQ(Affiche(Champ::Z), "0");
    EXPECT_TRUE(Modifie());
    // An underside of 50 under height 100 puts the centre at 50 + 50 = 100; the list line shows
    // the underside and the three sizes.
    Saisir(Champ::Z, "50");
    EXPECT_EQ(Courant().Z, 100);
    EXPECT_TRUE(editeur.Choix_Solide->item(0)->text().contains("(0; 0; 50)   200 \u00d7 200 \u00d7 100"));

    // Showing another solid drops what was typed and not applied.
    Saisir(Champ::TX, "77", false);
    Saisir(Champ::Angle, "5", false);
    // Row 1 is the segment; -30 is its own stored angle, so the typed 5 was not carried over.
    editeur.Choix_Solide->setCurrentRow(1);
    editeur.Choix_Solide_Click();
    for (Champ champ : {Champ::TX, Champ::Angle}) {
        EXPECT_FALSE(Rose(editeur.ChampDe(champ)));
        EXPECT_NE(Affiche(champ), champ == Champ::TX ? "77" : "5");
    }
    EXPECT_EQ(editeur.SolideCourant()->angle, -30);
}

TEST_F(TypeCompoEditSolidesTest, SizeFieldsFollowTheirPrimitivesRules)
{
    struct Cas {
        const char* nom;
        Solide avant;
        Champ champ;
        QString texte;
        std::tuple<int16_t, int16_t, int16_t> tailles;
        Champ autre;
        QString autreAffiche;
    };
    // Upright torus (type 3) with thickness TX 40 and diameters 100: a diameter of 60 scales the
    // thickness to 40 × 60 / 100 = 24, and a thickness of 50 sets the diameters to 2.5 × 50 = 125,
    // while 49 leaves them at 100. The lying torus (type 4) does the same with TZ as its
    // thickness: 50 gives 125, and a diameter of 80 gives 40 × 80 / 100 = 32.
    const Cas cas[] = {
        {"upright torus thinner", Corps(3, 0, 0, 50, 40, 100, 100, 0), Champ::TY, "60", {24, 60, 60}, Champ::TX, "24"},
        {"upright torus 50 thick", Corps(3, 0, 0, 50, 40, 100, 100, 0), Champ::TX, "50", {50, 125, 125}, Champ::TY,
         "125"},
        {"upright torus 49 thick", Corps(3, 0, 0, 50, 40, 100, 100, 0), Champ::TX, "49", {49, 100, 100}, Champ::TY,
         "100"},
        {"lying torus 50 thick", Corps(4, 0, 0, 20, 100, 100, 40, 0), Champ::TZ, "50", {125, 125, 50}, Champ::TX,
         "125"},
        {"lying torus 80 across", Corps(4, 0, 0, 20, 100, 100, 40, 0), Champ::TX, "80", {80, 80, 32}, Champ::TZ, "32"},
        {"size read as its absolute value", Corps(0, 0, 0, 0, 10, 10, 10, 0), Champ::TX, "-70", {70, 10, 10},
         Champ::TX, "70"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Montrer(c.avant);
        Saisir(c.champ, c.texte);
        EXPECT_EQ(Tailles(Courant()), c.tailles);
        EXPECT_EQ(Affiche(c.autre), c.autreAffiche);
    }
    // The upright torus entered by its diameter stands on its underside field
    // again: 10 typed there, not yet applied, is where it now stands.
    Montrer(Corps(3, 0, 0, 50, 40, 100, 100, 0));
    Saisir(Champ::Z, "10", false);
    Saisir(Champ::TY, "60");
    EXPECT_EQ(Courant().Z, 40);
    EXPECT_FALSE(Rose(*editeur.Choix_S[2]));
}

TEST_F(TypeCompoEditSolidesTest, ASegmentIsEnteredAndShownByItsEndPoints)
{
    struct Cas {
        QString premier;
        QString second;
        int16_t x;
        int16_t tx;
        QString premierAffiche;
        QString secondAffiche;
    };
    // X stores the midpoint and TX the first end minus the second, and the fields show X + TX/2
    // and X - TX/2. From 0 to 101 this stores X = 50 and TX = -101, so the ends read back as 50 -
    // 50.5 = -0.5 and 50 + 50.5 = 100.5.
    const Cas cas[] = {
        {"0", "100", 50, -100, "0", "100"},
        {"100", "0", 50, 100, "100", "0"},
        {"0", "101", 50, -101, "-0.5", "100.5"},
    };
    // Selecting the segment row switches the first label to X1.
    editeur.Choix_Solide->setCurrentRow(1);
    editeur.Choix_Solide_Click();
    EXPECT_EQ(editeur.Label_S[0]->text(), "X1 :");
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.premier + " to " + c.second).toStdString());
        Montrer(Corps(5, 0, 0, 0, 0, 0, 0, 0));
        Saisir(Champ::X, c.premier);
        Saisir(Champ::TX, c.second);
        EXPECT_EQ(std::tuple(Courant().X, Courant().TX), std::tuple(c.x, c.tx));
        // Refreshing from the stored X and TX shows the ends as derived from them, not as typed.
        editeur.Actu_Solide();
        EXPECT_EQ(Affiche(Champ::X), c.premierAffiche);
        EXPECT_EQ(Affiche(Champ::TX), c.secondAffiche);
    }
}

TEST_F(TypeCompoEditSolidesTest, StepsStartFromTheFieldsAndTurnByFifteenDegrees)
{
    Montrer(Corps(0, 0, 0, 100, 200, 200, 200, 0));
    // 100 is typed but not applied: the step adds 50 to the field's value rather than to the
    // stored 0, and the field stops being pink.
    Saisir(Champ::X, "100", false);
    editeur.CD_Solide_Bouger_XPlus->click();
    EXPECT_EQ(Courant().X, 150);
    EXPECT_FALSE(Rose(*editeur.Choix_S[0]));
    Enregistre();
    // Z goes from 100 to 150, and the underside shows 150 - 200/2 = 50.
    editeur.CD_Solide_Bouger_ZPlus->click();
    EXPECT_EQ(Courant().Z, 150);
    EXPECT_EQ(Affiche(Champ::Z), "50");
    EXPECT_TRUE(Modifie());

    // A segment moves both ends, its length kept up to rounding: the ends
    // shown at 2.5 and -2.5 become 52.5 and 47.5, read as 52 and 48.
    Montrer(Corps(5, 0, 10, 20, 5, 0, -3, 0));
    editeur.CD_Solide_Bouger_XPlus->click();
    EXPECT_EQ(std::tuple(Courant().X, Courant().TX), std::tuple(50, 4));
    editeur.Actu_Solide();
    EXPECT_EQ(Affiche(Champ::X), "52");
    EXPECT_EQ(Affiche(Champ::TX), "48");
    // The Z ends 18.5 and 21.5 become -31.5 and -28.5 and are read as -32 and -28: midpoint -30,
    // difference -4.
    editeur.CD_Solide_Bouger_ZMoins->click();
    EXPECT_EQ(std::tuple(Courant().Z, Courant().TZ), std::tuple(-30, -4));

    struct Cas {
        QString depart;
        QPushButton* bouton;
        int16_t attendu;
    };
    // Turns wrap into range: 350 + 15 = 365 gives 5, and -350 - 15 = -365 gives -5; 44.6 is read
    // as 45 before 15 is added, giving 60.
    for (const Cas& c : {Cas{"350", editeur.CD_Solide_Bouger_AnglePLus, 5},
                         Cas{"0", editeur.CD_Solide_Bouger_AngleMoins, -15},
                         Cas{"-350", editeur.CD_Solide_Bouger_AngleMoins, -5},
                         Cas{"44.6", editeur.CD_Solide_Bouger_AnglePLus, 60}}) {
        SCOPED_TRACE(c.depart.toStdString());
        // The angle is set straight into the field with no Return, so the step starts from this
        // text.
        editeur.Choix_SAngle->setText(c.depart);
        Enregistre();
        c.bouton->click();
        EXPECT_EQ(Courant().angle, c.attendu);
        EXPECT_EQ(Affiche(Champ::Angle), QString::number(c.attendu));
        EXPECT_TRUE(Modifie());
    }
}

TEST_F(TypeCompoEditSolidesTest, AValueBeyondSixteenBitsIsRefusedAndChangesNothing)
{
    struct Cas {
        const char* nom;
        Solide avant;
        QPushButton* bouton;
        Champ champ;
        QString texte;
    };
    // Lying-torus thickness 13200 would need diameters of 2.5 × 13200 = 33000. An underside of
    // 29000 under height 29998 puts the centre at 29000 + 14999 = 43999. A step of 50 from 32750
    // gives 32800. A second end of -29999 against a first end of 15000 needs TX = 44999. Each of
    // these exceeds 32767.
    const Cas cas[] = {
        {"lying torus 2.5 x 13200", Corps(4, 0, 0, 20, 100, 100, 40, 0), nullptr, Champ::TZ, "13200"},
        {"underside of a tall box", Corps(0, 0, 0, 15000, 10, 10, 29998, 0), nullptr, Champ::Z, "29000"},
        {"raising a tall box", Corps(0, 0, 0, 32750, 10, 10, 10000, 0), editeur.CD_Solide_Bouger_ZPlus, Champ::Z, {}},
        {"second end out of range", Corps(5, 30000, 0, 0, -30000, 0, 0, 0), nullptr, Champ::TX, "-29999"},
        {"a segment step stretching it past the range", Corps(5, 0, 0, 0, 32766, 0, 0, 0),
         editeur.CD_Solide_Bouger_XPlus, Champ::TX, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Montrer(c.avant);
        // Kept so the test can check that a refused value does not stay in the field.
        const QString affiche = Affiche(c.champ);
        Enregistre();
        if (c.bouton)
            c.bouton->click();
        else
            Saisir(c.champ, c.texte);
        const Solide& apres = Courant();
        EXPECT_EQ(std::tuple(apres.X, apres.Y, apres.Z, apres.TX, apres.TY, apres.TZ),
                  std::tuple(c.avant.X, c.avant.Y, c.avant.Z, c.avant.TX, c.avant.TY, c.avant.TZ));
        EXPECT_EQ(Affiche(c.champ), affiche);
        EXPECT_FALSE(Modifie());
    }
}

TEST_F(TypeCompoEditSolidesTest, ThePrimitiveChooserAdaptsTheSizes)
{
    // Answers the image chooser with a type, or closes it when the type is negative, then clicks
    // the type field that opens the chooser.
    auto choisir = [this](int typ) {
        afficheur.reponse = [typ](QDialog& dialogue) {
            if (typ < 0)
                dialogue.close();
            else
                qobject_cast<TypeCompoEditChoixImg*>(&dialogue)->Choix_Click(typ);
        };
        QTest::mouseClick(editeur.Choix_STyp, Qt::LeftButton);
    };
    Montrer(Corps(0, 0, 0, 25, 200, 100, 50, 0));
    Enregistre();
    choisir(-1);
    EXPECT_EQ(Courant().Typ, 0);
    EXPECT_FALSE(Modifie());
    choisir(6);
    // From 200 × 100 × 50, type 6 gives 200 × 200 × 0 and hides Choix_S[4].
    EXPECT_EQ(Tailles(Courant()), std::tuple(200, 200, 0));
    EXPECT_TRUE(Modifie());
    EXPECT_FALSE(editeur.Choix_S[4]->isVisibleTo(&editeur));
    // Back to a box: the sizes become 200 × 200 × 200, and the centre Z of 25 is kept.
    choisir(0);
    EXPECT_EQ(Tailles(Courant()), std::tuple(200, 200, 200));
    EXPECT_EQ(Courant().Z, 25) << "the centre stays";
    EXPECT_EQ(Affiche(Champ::TZ), "200");
    Montrer(Corps(0, 0, 0, 0, 100, 60, 40, 0));
    // A 100 × 60 × 40 box turned into a lying torus gets both diameters 100 and thickness 40; TZ
    // is shown and the angle is hidden.
    choisir(4);
    EXPECT_EQ(Tailles(Courant()), std::tuple(100, 100, 40));
    EXPECT_TRUE(editeur.ChampDe(Champ::TZ).isVisibleTo(&editeur));
    EXPECT_FALSE(editeur.ChampDe(Champ::Angle).isVisibleTo(&editeur));
}

TEST_F(TypeCompoEditSolidesTest, NewAndDeleteSelectTheLastSolid)
{
    // Row 1 of the test library has no solids.
    editeur.Choix_ID->setCurrentIndex(1);
    ASSERT_TRUE(editeur.TypeCompoCourant()->Liste_Solide.empty());
    Enregistre();
    // The new box is centred at Z 100 with sides of 200, so its underside shows 0.
    editeur.CD_Solide_Nouveau->click();
    ASSERT_EQ(editeur.TypeCompoCourant()->Liste_Solide.size(), 1u);
    const Solide& neuf = Courant();
    EXPECT_EQ(std::tuple(neuf.Typ, neuf.X, neuf.Y, neuf.Z, neuf.TX, neuf.TY, neuf.TZ, neuf.angle, neuf.Couleur3D),
              std::tuple(0, 0, 0, 100, 200, 200, 200, 0, 0));
    EXPECT_EQ(Affiche(Champ::Z), "0");
    EXPECT_TRUE(Modifie());

    editeur.CD_Solide_Nouveau->click();
    // The second new solid is the selected one, so X 300 goes to it.
    Saisir(Champ::X, "300");
    editeur.Choix_Solide->setCurrentRow(0);
    editeur.Choix_Solide_Click();
    Enregistre();
    // Deleting row 0 leaves the solid with X 300, which becomes row 0 and stays selected.
    editeur.CD_Solide_Supprimer->click();
    ASSERT_EQ(editeur.TypeCompoCourant()->Liste_Solide.size(), 1u);
    EXPECT_EQ(Courant().X, 300);
    EXPECT_EQ(editeur.Choix_Solide->currentRow(), 0);
    EXPECT_TRUE(Modifie());
}

TEST_F(TypeCompoEditSolidesTest, TheColourChooserSetsTheColourOnlyAfterOK)
{
    const int32_t avant = Courant().Couleur3D;
    const QString info = editeur.Choix_SCouleur3D->toolTip();
    EXPECT_TRUE(info.startsWith("Choix_SCouleur3D.TTT [")) << info.toStdString();
    Enregistre();
    using Reponse = std::function<void(ChoixCouleur&)>;
    // Each abandon first picks swatch 8, so the colour would change if the abandon kept that pick.
    const std::pair<const char*, Reponse> annulations[] = {
        {"Annuler", [](ChoixCouleur& d) { d.ImageCouleurP_Click(8); d.CD_Annuler->click(); }},
        {"Escape", [](ChoixCouleur& d) { d.ImageCouleurP_Click(8); QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](ChoixCouleur& d) { d.ImageCouleurP_Click(8); d.close(); }},
    };
    for (const auto& annulation : annulations) {
        SCOPED_TRACE(annulation.first);
        afficheur.reponse = [&annulation](QDialog& dialogue) {
            annulation.second(*qobject_cast<ChoixCouleur*>(&dialogue));
        };
        QTest::mouseClick(editeur.Choix_SCouleur3D, Qt::LeftButton);
        // The editor's colour dialog must be hidden after every abandon.
        EXPECT_FALSE(editeur.DialogueCouleur().isVisible());
        EXPECT_EQ(Courant().Couleur3D, avant);
        EXPECT_EQ(editeur.Choix_SCouleur3D->toolTip(), info);
        EXPECT_FALSE(Modifie());
    }
    // The chooser opens on the box's colour, blue here.
    afficheur.reponse = [](QDialog& dialogue) {
        auto& choix = *qobject_cast<ChoixCouleur*>(&dialogue);
        // 16711680 is 255 × 65536, blue in the third byte, which the B slider and its hex label
        // both show.
        EXPECT_EQ(choix.Couleur(), 16711680);
        EXPECT_EQ(choix.Scroll_B->value(), 255);
        EXPECT_EQ(choix.Label_BH->text(), "FF");
        // Swatch 8 is red 170 plus green 51 × 256, the value the editor then stores and paints as
        // rgb(170, 51, 0).
        EXPECT_EQ(choix.CouleurP(8), 170 + 256 * 51);
        choix.ImageCouleurP_Click(8);
        choix.CD_OK->click();
    };
    QTest::mouseClick(editeur.Choix_SCouleur3D, Qt::LeftButton);
    EXPECT_EQ(Courant().Couleur3D, 170 + 256 * 51);
    EXPECT_TRUE(editeur.Choix_SCouleur3D->toolTip().startsWith("ChoixSCouleur3D.TTT ["));
    EXPECT_TRUE(editeur.Choix_SCouleur3D->styleSheet().contains("rgb(170, 51, 0)"));
    EXPECT_TRUE(Modifie());

    // A colour out of range in the file is stored by its remainder once
    // confirmed, even when no slider moves.
    afficheur.reponse = [](QDialog& dialogue) { qobject_cast<ChoixCouleur*>(&dialogue)->CD_OK->click(); };
    // Each value is stored modulo 16777216: -1 and 33554431 (2 × 16777216 - 1) both become
    // 16777215.
    for (int32_t lue : {16777215, -1, 33554431}) {
        SCOPED_TRACE(lue);
        Courant().Couleur3D = lue;
        editeur.Actu_Solide();
        QTest::mouseClick(editeur.Choix_SCouleur3D, Qt::LeftButton);
        EXPECT_EQ(Courant().Couleur3D, 16777215);
    }
}

// Lines chosen with the keyboard load their solid as a click does: the fields
// show it by its own layout, and a step moves it alone.
TEST_F(TypeCompoEditSolidesTest, ASolidChosenWithTheKeyboardIsShownAndStepped)
{
    // Naming the box line "box" lets the B key find it by its first letter.
    auto& mots = etat.Langue.TextesMessages["TypeCompoEdit"];
    mots["ChoixSol0"] = "box";
    // Switching to type 0 and back to 2 reloads D1, which leaves row 1 selected.
    editeur.Choix_ID->setCurrentIndex(0);
    editeur.Choix_ID->setCurrentIndex(2);
    ASSERT_EQ(editeur.Choix_Solide->currentRow(), 1);

    // The box centred at (0, 0, 75), 150 high, turned by 90 degrees; the
    // segment from (2.5, 10, 18.5) to (-2.5, 10, 21.5), turned by -30.
    struct Cas {
        Qt::Key touche;
        int ligne;
        QString libelleX;
        QString x;
        QString z;
        QString angle;
    };
    const Cas cas[] = {
        {Qt::Key_Home, 0, "X :", "0", "0", "90"},    {Qt::Key_Down, 1, "X1 :", "2.5", "18.5", "-30"},
        {Qt::Key_Up, 0, "X :", "0", "0", "90"},      {Qt::Key_End, 1, "X1 :", "2.5", "18.5", "-30"},
        {Qt::Key_B, 0, "X :", "0", "0", "90"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QKeySequence(c.touche).toString().toStdString());
        QTest::keyClick(editeur.Choix_Solide, c.touche);
        EXPECT_EQ(editeur.Choix_Solide->currentRow(), c.ligne);
        EXPECT_EQ(editeur.Label_S[0]->text(), c.libelleX);
        EXPECT_EQ(Affiche(Champ::X), c.x);
        EXPECT_EQ(Affiche(Champ::Z), c.z);
        EXPECT_EQ(Affiche(Champ::Angle), c.angle);
    }

    // The step goes to the box selected last, moving X from 0 to 50; the segment keeps X 0 and TX
    // 5.
    editeur.CD_Solide_Bouger_XPlus->click();
    const auto& solides = editeur.TypeCompoCourant()->Liste_Solide;
    EXPECT_EQ(solides[0].X, 50);
    EXPECT_EQ(std::tuple(solides[1].X, solides[1].TX), std::tuple(0, 5));
    EXPECT_EQ(Affiche(Champ::X), "50");
}

// The turn buttons go with the angle field: a standing cylinder, a lying
// torus and a disc have no angle to turn.
TEST_F(TypeCompoEditSolidesTest, TheTurnButtonsAreShownAndEnabledWithTheAngleField)
{
    for (int16_t typ = 0; typ <= 7; ++typ) {
        SCOPED_TRACE(typ);
        Montrer(Corps(typ, 0, 0, 100, 200, 200, 200, 30));
        // Types 2, 4 and 7 have no angle field.
        const bool angle = typ != 2 && typ != 4 && typ != 7;
        EXPECT_EQ(editeur.Choix_SAngle->isVisibleTo(&editeur), angle);
        for (QPushButton* bouton : {editeur.CD_Solide_Bouger_AngleMoins, editeur.CD_Solide_Bouger_AnglePLus}) {
            EXPECT_EQ(bouton->isVisibleTo(&editeur), angle) << bouton->objectName().toStdString();
            EXPECT_EQ(bouton->isEnabled(), angle) << bouton->objectName().toStdString();
            // For the other types, minus then plus gives 30 - 15 + 15 = 30; for 2, 4 and 7 the
            // buttons are disabled and the clicks do nothing, so the angle stays 30 either way.
            bouton->click();
        }
        EXPECT_EQ(Courant().angle, 30);
    }
}

// Applying one field rewrites only the fields whose values the change moved:
// what is typed into another field and not yet applied stays, pink.
TEST_F(TypeCompoEditSolidesTest, ATypedValueWaitsWhileAnotherFieldIsApplied)
{
    struct Cas {
        const char* nom;
        Solide avant;
        Champ champ;
        QString texte;
        QString dessous;  // the underside field afterwards
    };
    const Cas cas[] = {
        {"box width", Corps(0, 0, 0, 100, 200, 200, 200, 0), Champ::TY, "300", "0"},
        // The centre goes to 25.5, rounded to 26: the underside shows 0.5.
        {"box height, underside kept", Corps(0, 0, 0, 100, 200, 200, 200, 0), Champ::TZ, "51", "0.5"},
        {"box turned", Corps(0, 0, 0, 100, 200, 200, 200, 0), Champ::Angle, "45", "0"},
        {"box moved along Y", Corps(0, 0, 0, 100, 200, 200, 200, 0), Champ::Y, "-40", "0"},
        // 50 thick sets the diameters to 125 about the centre kept at 50.
        {"upright torus thicker", Corps(3, 0, 0, 50, 40, 100, 100, 0), Champ::TX, "50", "-12.5"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Montrer(c.avant);
        // 120 stays pending in X while another field is applied.
        Saisir(Champ::X, "120", false);
        Saisir(c.champ, c.texte);
        EXPECT_EQ(Affiche(Champ::X), "120");
        EXPECT_TRUE(Rose(*editeur.Choix_S[0]));
        EXPECT_EQ(Courant().X, 0);
        EXPECT_EQ(Affiche(Champ::Z), c.dessous);
        EXPECT_EQ(Affiche(c.champ), c.texte);
        // Return on X afterwards still applies the kept 120.
        QTest::keyClick(editeur.Choix_S[0], Qt::Key_Return);
        EXPECT_EQ(Courant().X, 120);
    }
}

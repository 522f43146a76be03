/*
 * Checks the names dialog that the type editor opens to create a component type or to rename the
 * current one. Each test drives the editor through the EditeurEssai members. afficheur.reponse
 * scripts what happens while the dialog is shown, and boite records every message box. The enabled
 * state of M_FichierEnregistrer serves as the library's modified flag. The tests cover the names
 * stored in each language mode, the refusals for clashing names or an empty category, the four
 * layouts measured in twips, ID boxes that copy each other, category translation, and the reset
 * done by the close box.
 */
#include "EditeurEssai.h"

#include "core/typeeditor/NomsTypeCompo.h"
#include "ui/common/Twips.h"
#include "ui/common/LabelCliquable.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TypeCompoEditNouvTest : public ::testing::Test, public EditeurEssai {
protected:
    // The editor keeps a single names dialog, so texts and tags left by one opening are still
    // there at the next; the follow test at the end of AnIDFollowsTheOtherUntilTheUserTypesInIt
    // relies on this.
    TypeCompoEditNouv& Nouv() { return editeur.DialogueNoms(); }

    // Opens the dialog and cancels it, leaving it laid out.
    void Disposer(bool nouveau, bool bilingue)
    {
        // Hiding the dialog at once makes Show1 return with the layout for the given mode already
        // applied, so positions and visibility can be read without any answer being given.
        afficheur.reponse = [](QDialog& dialogue) { dialogue.hide(); };
        Nouv().Show1(nouveau, bilingue);
    }

    int Haut(const QWidget* controle) { return controle->geometry().top(); }
    int Gauche(const QWidget* controle) { return controle->geometry().left(); }
    // Expected places are written in twips and converted with the dialog's own metrics, so they go
    // through the same rounding as the layout.
    int Y(double twips) { return PixelsY(twips, Nouv()); }
    int X(double twips) { return PixelsX(twips, Nouv()); }

    // Valid only once a type is current; dereferencing with none current would be undefined.
    const TypeCompo& Courant() { return *editeur.TypeCompoCourant(); }
};

} // namespace

TEST_F(TypeCompoEditNouvTest, InTheFrenchModeANewTypeTakesItsNamesInBothLanguages)
{
    // With M_Bilingue unticked, the English-side fields are expected to receive the same ID and
    // category as the French ones.
    RepondreNoms("R", "R\xc3\xa9sistance");
    editeur.CD_TypeCompo_Nouveau_Click();
    ASSERT_EQ(editeur.Liste_TypeCompoEdit.size(), 1u);
    EXPECT_EQ(Courant().ID_Alias, "R");
    EXPECT_EQ(Courant().Categ_Alias, "R\xc3\xa9sistance");
    EXPECT_EQ(Entrees(*editeur.Choix_ID), QStringList{"R"});
    EXPECT_EQ(Entrees(*editeur.Choix_ID_Alias), QStringList{"R"});
    EXPECT_TRUE(Courant().Liste_Pastille.empty()) << "a classic type starts with no pad";
    // Creating a type sets the modified flag, and the dialog is titled from the "TitreNouveau"
    // entry.
    EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());
    EXPECT_EQ(Nouv().windowTitle(), "TitreNouveau");

    // The fifth argument asks for a stretchable type, which gets two pads at the origin with the
    // same defaults as a pad added by CD_Pastille_Nouveau.
    RepondreNoms("ST", "Divers", {}, {}, true);
    editeur.CD_TypeCompo_Nouveau_Click();
    ASSERT_EQ(Courant().Liste_Pastille.size(), 2u);
    for (const Pastille& pastille : Courant().Liste_Pastille) {
        EXPECT_EQ(pastille.X, 0);
        EXPECT_EQ(pastille.Y, 0);
        EXPECT_EQ(pastille.Typ, 1);
        EXPECT_EQ(pastille.Calibre, 80);
        EXPECT_EQ(pastille.CalibreT, 26);
    }
    EXPECT_TRUE(Courant().Etirable);
}

TEST_F(TypeCompoEditNouvTest, RefusedNamesLeaveTheLibraryMarkedModified)
{
    // BibliothequeEssai holds three types, so each refusal must leave the count at 3.
    Ouvrir(BibliothequeEssai);
    editeur.M_Bilingue->setChecked(true);
    struct Cas {
        NomsSaisis noms;
        const char* message;
    };
    // The first two cases clash with an existing type whatever the letter case, for example "r"
    // against "R". The third has an empty category and gets the second message instead.
    const Cas cas[] = {
        // The English pair of "C, film" in other letter case.
        {{"Nouveau", "Neuf", "c FILM", "CAPACITOR"}, "TypeNouveauErreur1Msg"},
        {{"r", "r\xc3\xa9sistance", "Autre", "Other"}, "TypeNouveauErreur1Msg"},
        {{"N", "", "N", "New"}, "TypeNouveauErreur2Msg"},
    };
    for (const Cas& c : cas) {
        // This holds on the first pass because Ouvrir leaves the flag off, and on later passes
        // because the reset at the end of each loop turns it off again.
        ASSERT_FALSE(editeur.M_FichierEnregistrer->isEnabled());
        boite.appels.clear();
        RepondreNoms(c.noms.ID, c.noms.Categ, c.noms.ID_Alias, c.noms.Categ_Alias);
        // An empty category must be emptied by hand.
        Nouv().ListeCateg->setEditText({});
        editeur.CD_TypeCompo_Nouveau_Click();
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, c.message);
        EXPECT_EQ(boite.appels[0].titre, "TypeNouveauErreurTitre");
        // A refusal adds no type but still sets the modified flag; the next line checks that.
        EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 3u);
        EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());
        editeur.M_FichierEnregistrer->setEnabled(false);
    }
}

TEST_F(TypeCompoEditNouvTest, BilingualNamesAreKeptApartAndShownInTheirLists)
{
    editeur.M_Bilingue->setChecked(true);
    RepondreNoms("R", "R\xc3\xa9sistance", "Res", "Resistor");
    editeur.CD_TypeCompo_Nouveau_Click();
    EXPECT_EQ(Entrees(*editeur.Choix_ID), QStringList{"R"});
    EXPECT_EQ(Entrees(*editeur.Choix_ID_Alias), QStringList{"Res"});
    // In bilingual mode the English category is shown in its own label, separate from the French
    // one.
    EXPECT_EQ(editeur.Choix_Categ_ALias->text(), "Resistor");
}

TEST_F(TypeCompoEditNouvTest, RenamingFollowsTheModeAndKeepsThePlaceOfTheType)
{
    Ouvrir(BibliothequeEssai);
    // Row 1 is the type whose English names are "C film" and "Capacitor"; with NomsAlias set, the
    // dialog offers those names.
    editeur.Choix_ID->setCurrentIndex(1);
    etat.NomsAlias = true;
    // The dialog offers the type's English names; OK with new ones.
    afficheur.reponse = [this](QDialog& dialogue) {
        auto& nouv = static_cast<TypeCompoEditNouv&>(dialogue);
        EXPECT_EQ(nouv.TexteID_Alias->text(), "C film");
        EXPECT_EQ(nouv.ListeCateg_Alias->currentText(), "Capacitor");
        // The stretchable option is hidden when renaming, since it only applies to a new type.
        EXPECT_FALSE(nouv.Option_Etirable->isVisibleTo(&nouv));
        nouv.TexteID_Alias->setText("C2");
        nouv.Cmd_OK_Click();
    };
    editeur.CD_TypeCompo_Modifier_Click();
    EXPECT_EQ(Nouv().windowTitle(), "TitreModifier");
    const TypeCompo& type = *editeur.Liste_TypeCompoEdit[1];
    // In one-language mode the new English ID also becomes the French ID, and the category is
    // carried over as well.
    EXPECT_EQ(type.ID, "C2");
    EXPECT_EQ(type.Categ, "Capacitor");
    EXPECT_EQ(type.ID_Alias, "C2");
    // The renamed type keeps its row in both lists and stays selected.
    EXPECT_EQ(Entrees(*editeur.Choix_ID), (QStringList{"R", "C2", "D1"}));
    EXPECT_EQ(Entrees(*editeur.Choix_ID_Alias), (QStringList{"R", "C2", "D1"}));
    EXPECT_EQ(editeur.Choix_ID->currentIndex(), 1);
    EXPECT_EQ(editeur.Choix_Categ->text(), "Capacitor");
    EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());

    // Unchanged names are accepted; Nouveau right after offers them again and
    // is refused as a clash.
    afficheur.reponse = [](QDialog& dialogue) { static_cast<TypeCompoEditNouv&>(dialogue).Cmd_OK_Click(); };
    // Renaming a type to its own names is not a clash, so no message is shown.
    editeur.CD_TypeCompo_Modifier_Click();
    EXPECT_TRUE(boite.appels.empty());
    // Nouveau offers the same names again, which now clash with the type just renamed.
    editeur.CD_TypeCompo_Nouveau_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "TypeNouveauErreur1Msg");
    EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 3u);

    // A clash with another type when renaming.
    boite.appels.clear();
    afficheur.reponse = [](QDialog& dialogue) {
        auto& nouv = static_cast<TypeCompoEditNouv&>(dialogue);
        // "d1" and "DIODE" match the third type only when letter case is ignored; the refusal
        // leaves the alias as it was.
        nouv.TexteID_Alias->setText("d1");
        nouv.ListeCateg_Alias->setEditText("DIODE");
        nouv.Cmd_OK_Click();
    };
    editeur.CD_TypeCompo_Modifier_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "TypeModifierErreur1Msg");
    EXPECT_EQ(type.ID_Alias, "C2");
}

TEST_F(TypeCompoEditNouvTest, CancelOrNoCurrentTypeChangesNothing)
{
    // With no current type, Modifier returns before any dialog is shown.
    editeur.CD_TypeCompo_Modifier_Click();
    EXPECT_EQ(afficheur.appels, 0);
    afficheur.reponse = [](QDialog& dialogue) { static_cast<TypeCompoEditNouv&>(dialogue).Cmd_Annuler_Click(); };
    editeur.CD_TypeCompo_Nouveau_Click();
    EXPECT_EQ(afficheur.appels, 1);
    EXPECT_TRUE(editeur.Liste_TypeCompoEdit.empty());
    EXPECT_FALSE(editeur.M_FichierEnregistrer->isEnabled());
    EXPECT_TRUE(boite.appels.empty());
}

// Each case gives the top of the ID row, the category row and the buttons, plus the total height,
// all in twips.
TEST_F(TypeCompoEditNouvTest, TheFourLayoutsPlaceTheFieldsAndButtons)
{
    struct Cas {
        bool nouveau;
        bool bilingue;
        double hautID, hautCateg, hautBoutons, hauteur;
    };
    // The bilingual layouts push the ID and category rows down by 360 twips, for example 480
    // against 120. The buttons go down by 900 twips for bilingual (2820 against 1920) and by 840
    // twips for a new type (2820 against 1980).
    const Cas cas[] = {
        {true, true, 480, 960, 2820, 3915},
        {true, false, 120, 600, 1920, 3015},
        {false, true, 480, 960, 1980, 3060},
        {false, false, 120, 600, 1080, 2175},
    };
    for (const Cas& c : cas) {
        Disposer(c.nouveau, c.bilingue);
        TypeCompoEditNouv& n = Nouv();
        EXPECT_EQ(Haut(n.TexteID), Y(c.hautID));
        EXPECT_EQ(Haut(n.Label1), Y(c.hautID));
        EXPECT_EQ(Haut(n.ListeCateg), Y(c.hautCateg));
        EXPECT_EQ(Haut(n.Cmd_OK), Y(c.hautBoutons));
        EXPECT_EQ(Haut(n.Cmd_Annuler), Y(c.hautBoutons));
        // The height is compared in twips, so rounding to pixels plays no part.
        EXPECT_EQ(n.HauteurTwips(), c.hauteur);
        EXPECT_EQ(n.Option_Etirable->isVisibleTo(&n), c.nouveau);
        EXPECT_EQ(n.Label3->isVisibleTo(&n), c.nouveau);
        EXPECT_EQ(n.Traduire->isVisibleTo(&n), c.bilingue);
        EXPECT_EQ(n.Label5->isVisibleTo(&n), c.bilingue);
        EXPECT_EQ(n.TexteID_Alias->isVisibleTo(&n), c.bilingue);
        EXPECT_TRUE(n.TexteID->isVisibleTo(&n));
        if (c.nouveau) {
            EXPECT_LT(Haut(n.Option_Etirable), Haut(n.Option_NonEtirable));
        }
        // In bilingual mode the English ID box moves right to 3600 twips; otherwise it sits at
        // 1320 twips, where the French box is.
        EXPECT_EQ(Gauche(n.TexteID_Alias), X(c.bilingue ? 3600 : 1320));
    }
    // With NomsAlias in the one-language layout, the English boxes take the place and width of the
    // French ones, and the French ID box is hidden.
    etat.NomsAlias = true;
    Disposer(true, false);
    EXPECT_FALSE(Nouv().TexteID->isVisibleTo(&Nouv()));
    EXPECT_TRUE(Nouv().ListeCateg_Alias->isVisibleTo(&Nouv()));
    EXPECT_EQ(Gauche(Nouv().ListeCateg_Alias), X(1320));
    EXPECT_EQ(Nouv().ListeCateg_Alias->width(), X(4455));
}

TEST_F(TypeCompoEditNouvTest, AnIDFollowsTheOtherUntilTheUserTypesInIt)
{
    Disposer(true, true);
    TypeCompoEditNouv& n = Nouv();
    // While the English box is untouched, each key typed in the French box is copied to it.
    QTest::keyClicks(n.TexteID, "R1");
    EXPECT_EQ(n.TexteID_Alias->text(), "R1");
    // Typing in the English box stops it from following, so the next key in the French box changes
    // only the French text: "R10" against "R1x".
    QTest::keyClicks(n.TexteID_Alias, "x");
    QTest::keyClicks(n.TexteID, "0");
    EXPECT_EQ(n.TexteID->text(), "R10");
    EXPECT_EQ(n.TexteID_Alias->text(), "R1x");
    // Emptied, a box follows the other again.
    n.TexteID_Alias->selectAll();
    QTest::keyClick(n.TexteID_Alias, Qt::Key_Backspace);
    // An empty tag means the box follows the other one again.
    EXPECT_TRUE(n.TexteID_Alias_Tag.isEmpty());
    QTest::keyClicks(n.TexteID, "5");
    EXPECT_EQ(n.TexteID_Alias->text(), "R105");

    // The next opening keeps the texts, which then no longer follow.
    Disposer(true, true);
    EXPECT_EQ(n.TexteID_Tag, "*");
    EXPECT_EQ(n.TexteID_Alias_Tag, "*");
    QTest::keyClicks(n.TexteID, "6");
    EXPECT_EQ(n.TexteID_Alias->text(), "R105");
}

TEST_F(TypeCompoEditNouvTest, AChosenCategoryIsTranslatedInBilingualEditingOnly)
{
    Ouvrir(BibliothequeEssai);
    editeur.M_Bilingue->setChecked(true);
    // Categories of the library, then of the loaded types, in both lists.
    auto charge = std::make_shared<TypeCompo>();
    charge->Categ = "Connecteur";
    charge->Categ_Alias = "Connector";
    etat.Circuit.Liste_TypeCompo.push_back(charge);
    afficheur.reponse = [](QDialog& dialogue) { dialogue.hide(); };
    editeur.CD_TypeCompo_Nouveau_Click();
    TypeCompoEditNouv& n = Nouv();
    // The library's categories come first, then those of the loaded circuit's types that are not
    // already listed.
    EXPECT_EQ(Entrees(*n.ListeCateg), (QStringList{"R\xc3\xa9sistance", "Condensateur", "Diode", "Connecteur"}));

    // setCurrentIndex alone does not emit QComboBox::activated, so the signal is emitted by hand
    // to act as a user's choice.
    auto choisir = [](QComboBox& liste, int index) {
        liste.setCurrentIndex(index);
        emit liste.activated(index);
    };
    n.ListeCateg_Alias->setEditText("typed");
    // Choosing "Connecteur" replaces the typed English text with the English category of the type
    // that has it.
    choisir(*n.ListeCateg, 3);
    EXPECT_EQ(n.ListeCateg_Alias->currentText(), "Connector");
    choisir(*n.ListeCateg_Alias, 1);
    EXPECT_EQ(n.ListeCateg->currentText(), "Condensateur");
    // A category no type has leaves the other text unchanged.
    n.ListeCateg->addItem("Inconnue");
    choisir(*n.ListeCateg, n.ListeCateg->count() - 1);
    EXPECT_EQ(n.ListeCateg_Alias->currentText(), "Capacitor");
    // Unticked, or in a one-language layout, nothing is translated.
    n.Traduire->setChecked(false);
    choisir(*n.ListeCateg, 0);
    EXPECT_EQ(n.ListeCateg_Alias->currentText(), "Capacitor");
    n.Traduire->setChecked(true);
    Disposer(true, false);
    choisir(*n.ListeCateg, 0);
    EXPECT_EQ(n.ListeCateg_Alias->currentText(), "Capacitor");

    // The lists only grow: a new library's categories join them.
    editeur.M_FichierEnregistrer->setEnabled(false);
    editeur.M_FichierNouveau_Click();
    editeur.CD_TypeCompo_Nouveau_Click();
    // The count is the four earlier entries plus the one added by hand; starting a new library
    // removed none.
    EXPECT_EQ(n.ListeCateg->count(), 5);
}

TEST_F(TypeCompoEditNouvTest, TheCloseBoxBringsBackTheDesignDefaults)
{
    Disposer(true, true);
    TypeCompoEditNouv& n = Nouv();
    n.TexteID->setText("X");
    n.ListeCateg->addItem("Divers");
    n.Option_Etirable->setChecked(true);
    n.Traduire->setChecked(false);
    // After the close box, the tag, texts, category list and options are back to their defaults:
    // not stretchable, and translation ticked.
    n.close();
    EXPECT_TRUE(n.Tag.isEmpty());
    EXPECT_TRUE(n.TexteID->text().isEmpty());
    EXPECT_EQ(n.ListeCateg->count(), 0);
    EXPECT_TRUE(n.Option_NonEtirable->isChecked());
    EXPECT_TRUE(n.Traduire->isChecked());
}

TEST_F(TypeCompoEditNouvTest, ACategoryTypedIsTakenAsTypedWithoutCompletion)
{
    auto charge = std::make_shared<TypeCompo>();
    charge->Categ = "Transistors";
    etat.Circuit.Liste_TypeCompo.push_back(charge);
    afficheur.reponse = [](QDialog& dialogue) {
        auto& nouv = static_cast<TypeCompoEditNouv&>(dialogue);
        QTest::keyClicks(nouv.TexteID, "Q1");
        // "Transistor" is a prefix of the loaded type's "Transistors"; the stored category must
        // stay exactly as typed.
        QTest::keyClicks(nouv.ListeCateg->lineEdit(), "Transistor");
        nouv.Cmd_OK_Click();
    };
    editeur.CD_TypeCompo_Nouveau_Click();
    ASSERT_EQ(editeur.Liste_TypeCompoEdit.size(), 1u);
    EXPECT_EQ(Courant().Categ, "Transistor");
}

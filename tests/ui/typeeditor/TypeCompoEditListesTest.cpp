/*
 * Tests how the type editor fills its lists and panels. This covers the French and English name
 * combos, the pad and solid lists with their fields, the quick selection lists, deletion,
 * bilingual layouts and language changes. The fixture adds test words to the language, and Ouvrir
 * loads a library that selects its last type. A choice in one name combo moves the other unless
 * DCIAC is set. Quick selection lists categories first, then the types of the one pressed. Whether
 * Save is enabled stands for the modified state.
 */
#include "EditeurEssai.h"

#include "core/model/Couches.h"
#include "support/TypeCompoEssai.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/LabelCliquable.h"
#include "ui/typeeditor/ListeRapide.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TypeCompoEditListesTest : public ::testing::Test, public EditeurEssai {
protected:
    // The list lines expected below rely on these test words, such as [square], [Calibre] and
    // [Trou].
    TypeCompoEditListesTest() { AjouterMotsEssai(etat.Langue); }

    // Copies every item's text so a whole list can be compared in one assertion.
    QStringList Lignes(const QListWidget& liste) const
    {
        QStringList lignes;
        for (int i = 0; i < liste.count(); ++i)
            lignes << liste.item(i)->text();
        return lignes;
    }

    // A press on the entry as a user's mouse would make it.
    void Presser(ListeRapide& liste, int index, Qt::MouseButton bouton = Qt::LeftButton)
    {
        // Presses and releases at the item's centre on the viewport, which is where the list
        // receives mouse events.
        const QRect place = liste.visualItemRect(liste.item(index));
        QTest::mousePress(liste.viewport(), bouton, {}, place.center());
        QTest::mouseRelease(liste.viewport(), bouton, {}, place.center());
    }
};

} // namespace

// Opening shows D1: one square pad and two solids, with the last solid selected in the panel.
TEST_F(TypeCompoEditListesTest, SelectingATypeFillsItsListsAndPanelsAndTheEnglishListFollows)
{
    Ouvrir(BibliothequeEssai);
    EXPECT_EQ(Lignes(*editeur.Choix_Pastille), (QStringList{"[square]   (-100; 0)   [Calibre] 70   [Trou] 32"}));
    EXPECT_EQ(editeur.Choix_Solide->currentRow(), 1);
    EXPECT_EQ(editeur.Choix_S[0]->text(), "2.5");
    EXPECT_EQ(editeur.Choix_S[3]->text(), "-2.5");
    EXPECT_EQ(editeur.Choix_S[2]->text(), "18.5");
    EXPECT_EQ(editeur.Choix_SAngle->text(), "-30");
    EXPECT_EQ(editeur.Label_S[0]->text(), "X1 :");
    EXPECT_TRUE(editeur.Choix_SCouleur3D->toolTip().endsWith("]"));
    EXPECT_TRUE(editeur.Choix_PCalT->isVisibleTo(&editeur));
    EXPECT_FALSE(editeur.Check_Patte->isChecked());

    // A choice in the English list selects the same type in the French one.
    editeur.Choix_ID_Alias->setCurrentIndex(0);
    EXPECT_EQ(editeur.Choix_ID->currentIndex(), 0);
    EXPECT_EQ(editeur.Choix_Categ->text(), "R\xc3\xa9sistance");
    EXPECT_EQ(editeur.Choix_Categ_ALias->text(), "Resistor");
    EXPECT_EQ(Lignes(*editeur.Choix_Pastille),
              (QStringList{"[round]   (-200; 0)   [Calibre] 80   [Trou] 26   [Patte] (-200; 0; -120)",
                           "[tall]   (200; -50)   [Calibre] 60"}));
    // The last pad is selected: it has no lead and no hole.
    EXPECT_EQ(editeur.Choix_Pastille->currentRow(), 1);
    EXPECT_FALSE(editeur.Choix_PCalT->isVisibleTo(&editeur));
    EXPECT_FALSE(editeur.Choix_PP[0]->isVisibleTo(&editeur));
    // The type has no solid: the solid panel keeps what it showed.
    EXPECT_EQ(editeur.Choix_Solide->count(), 0);
    EXPECT_EQ(editeur.Choix_SAngle->text(), "-30");

    // The click handler is called after setting the row so the fields load the first pad, which
    // has a lead.
    editeur.Choix_Pastille->setCurrentRow(0);
    editeur.Choix_Pastille_Click();
    EXPECT_TRUE(editeur.Check_Patte->isChecked());
    EXPECT_EQ(editeur.Choix_PP[2]->text(), "-120");
    EXPECT_TRUE(editeur.Choix_PP[2]->isVisibleTo(&editeur));
    EXPECT_FALSE(editeur.M_FichierEnregistrer->isEnabled()) << "showing a lead changes nothing";
}

// With DCIAC set, moving the English combo leaves the French one on D1, index 2.
TEST_F(TypeCompoEditListesTest, WhileTheEchoIsHeldTheEnglishListDoesNotMoveTheFrenchOne)
{
    Ouvrir(BibliothequeEssai);
    editeur.DCIAC = true;
    editeur.Choix_ID_Alias->setCurrentIndex(0);
    EXPECT_EQ(editeur.Choix_ID->currentIndex(), 2);
}

// RepondreNoms answers the new-type dialog, and its last argument makes the type stretchable. Such
// a type names its two pads by side and hides the X and Y fields.
TEST_F(TypeCompoEditListesTest, AStretchableTypeNamesItsPadsBySideAndHidesTheirPlace)
{
    RepondreNoms("ST", "Divers", {}, {}, true);
    editeur.CD_TypeCompo_Nouveau_Click();
    EXPECT_EQ(Lignes(*editeur.Choix_Pastille), (QStringList{"[round]   [left]   [Calibre] 80   [Trou] 26",
                                                            "[round]   [right]   [Calibre] 80   [Trou] 26"}));
    EXPECT_FALSE(editeur.Choix_PX->isVisibleTo(&editeur));
    EXPECT_FALSE(editeur.Label_PY->isVisibleTo(&editeur));
    EXPECT_EQ(editeur.Label_Etirable->text(), "LabelEtirable_Etirable");
    // A plain type brings the position fields back, enabled.
    RepondreNoms("R", "Divers");
    editeur.CD_TypeCompo_Nouveau_Click();
    EXPECT_TRUE(editeur.Choix_PX->isVisibleTo(&editeur));
    EXPECT_TRUE(editeur.Choix_PX->isEnabled());
    EXPECT_EQ(editeur.Label_Etirable->text(), "LabelEtirable_NonEtirable");
}

// After a deletion the following type becomes current, or the new last one when the last type is
// deleted. Both combos agree, and the French one signals only once.
TEST_F(TypeCompoEditListesTest, DeletingEndsOnTheFollowingTypeWithOneRefresh)
{
    struct Cas {
        int supprime;
        QStringList restants;
        int courant;
    };
    // Deleting index 1 or 2 leaves index 1 current, and deleting index 0 leaves the old second
    // type at index 0.
    const Cas cas[] = {
        {1, {"R", "D1"}, 1},
        {2, {"R", "C, film"}, 1},
        {0, {"C, film", "D1"}, 0},
    };
    for (const Cas& c : cas) {
        Ouvrir(BibliothequeEssai);
        editeur.Choix_ID->setCurrentIndex(c.supprime);
        // The spy is created after setting the index, so it counts only the deletion's signals.
        QSignalSpy selections(editeur.Choix_ID, &QComboBox::currentIndexChanged);
        editeur.CD_TypeCompo_Supprimer_Click();
        EXPECT_EQ(Entrees(*editeur.Choix_ID), c.restants);
        EXPECT_EQ(editeur.Choix_ID->currentIndex(), c.courant);
        EXPECT_EQ(editeur.Choix_ID_Alias->currentIndex(), c.courant);
        EXPECT_EQ(editeur.Choix_ID_Alias->count(), 2);
        EXPECT_EQ(selections.count(), 1) << c.supprime;
        EXPECT_EQ(editeur.Choix_Categ->text().toStdString(), editeur.TypeCompoCourant()->Categ);
        EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());
    }
    // The only type: both lists end empty with nothing current.
    editeur.M_FichierNouveau_Click();
    RepondreNoms("Seul", "Divers");
    editeur.CD_TypeCompo_Nouveau_Click();
    editeur.CD_TypeCompo_Supprimer_Click();
    EXPECT_EQ(editeur.Choix_ID->count(), 0);
    EXPECT_EQ(editeur.Choix_ID_Alias->count(), 0);
    EXPECT_EQ(editeur.TypeCompoCourant(), nullptr);
    // A second deletion with nothing current must not fail and leaves the list empty.
    editeur.CD_TypeCompo_Supprimer_Click();
    EXPECT_TRUE(editeur.Liste_TypeCompoEdit.empty());
}

// Four types in two categories. Divers, DIVERS and divers count as one category, listed with its
// first spelling, and two names differ only by case.
TEST_F(TypeCompoEditListesTest, QuickSelectionPicksACategoryThenATypeWithAnyButton)
{
    const std::string bibliotheque = "\"TOBRIK\",\"KRT\",1\r\n4\r\n"
                                     "\"A\",\"Divers\",\"A\",\"\",#FALSE#\r\n0\r\n0\r\n0\r\n"
                                     "\"B\",\"Autre\",\"B\",\"Other\",#FALSE#\r\n0\r\n0\r\n0\r\n"
                                     "\"x\",\"DIVERS\",\"X\",\"\",#FALSE#\r\n0\r\n0\r\n0\r\n"
                                     "\"X\",\"divers\",\"X2\",\"\",#FALSE#\r\n0\r\n0\r\n0\r\n";
    Ouvrir(bibliotheque);
    editeur.Choix_ID->setCurrentIndex(1);

    editeur.Choix_Categ_Click();
    ASSERT_TRUE(editeur.SelRapide_Liste->isVisibleTo(&editeur));
    EXPECT_EQ(editeur.SelRapide_Label->text(), "SelRapideChoixCateg");
    // Tag "1" marks the list as showing categories, and it empties once a category is chosen.
    EXPECT_EQ(editeur.SelRapide_Label_Tag, "1");
    ASSERT_EQ(editeur.SelRapide_Liste->count(), 2);
    EXPECT_EQ(editeur.SelRapide_Liste->item(0)->text(), "Divers");
    EXPECT_EQ(editeur.SelRapide_Liste->item(1)->text(), "Autre");
    // A second click while the list is open does nothing.
    editeur.SelRapide_Liste->setCurrentRow(1);
    editeur.Choix_Categ_Click();
    EXPECT_EQ(editeur.SelRapide_Liste->currentRow(), 1);

    // Moving with the keyboard picks nothing.
    QTest::keyClick(editeur.SelRapide_Liste, Qt::Key_Up);
    EXPECT_EQ(editeur.SelRapide_Label_Tag, "1");

    // Any mouse button picks. A right press on Divers lists its three types with no row selected.
    Presser(*editeur.SelRapide_Liste, 0, Qt::RightButton);
    EXPECT_EQ(editeur.SelRapide_Label_Tag, "");
    EXPECT_EQ(editeur.SelRapide_Label->text(), "Divers");
    ASSERT_EQ(editeur.SelRapide_Liste->count(), 3);
    EXPECT_EQ(editeur.SelRapide_Liste->currentRow(), -1);
    // The two types named "x" and "X" in one category: the later one stays.
    Presser(*editeur.SelRapide_Liste, 1, Qt::MiddleButton);
    EXPECT_FALSE(editeur.SelRapide_Liste->isVisibleTo(&editeur));
    // Index 3 is the later of the two same-named types.
    EXPECT_EQ(editeur.Choix_ID->currentIndex(), 3);
    EXPECT_EQ(editeur.Choix_ID_Alias->currentIndex(), 3);

    // Types without an English category share one empty entry.
    editeur.Choix_Categ_ALias_Click();
    ASSERT_EQ(editeur.SelRapide_Liste_Alias->count(), 2);
    EXPECT_EQ(editeur.SelRapide_Liste_Alias->item(0)->text(), "");
    // The first press picks the empty category, listing its three types. The second press picks
    // the first of them, A.
    Presser(*editeur.SelRapide_Liste_Alias, 0);
    EXPECT_EQ(editeur.SelRapide_Liste_Alias->count(), 3);
    Presser(*editeur.SelRapide_Liste_Alias, 0);
    EXPECT_EQ(editeur.Choix_ID->currentIndex(), 0);
    EXPECT_EQ(editeur.Choix_ID_Alias->currentIndex(), 0);
}

// With no library there is nothing to list, so the category click opens nothing.
TEST_F(TypeCompoEditListesTest, AnEmptyLibraryOpensNoQuickSelection)
{
    editeur.Choix_Categ_Click();
    EXPECT_FALSE(editeur.SelRapide_Liste->isVisibleTo(&editeur));
}

// Retourner is hidden and disabled, yet calling its handler turns the first solid of D1 and marks
// the library.
TEST_F(TypeCompoEditListesTest, TurningOverIsAHiddenCommandThatMarksTheLibrary)
{
    EXPECT_FALSE(editeur.Retourner->isVisibleTo(&editeur));
    EXPECT_FALSE(editeur.Retourner->isEnabled());
    Ouvrir(BibliothequeEssai);
    editeur.Retourner_Click();
    const Solide& boite = editeur.TypeCompoCourant()->Liste_Solide[0];
    EXPECT_EQ(boite.Y, 75);
    EXPECT_EQ(boite.Z, 0);
    EXPECT_EQ(boite.TY, 150);
    EXPECT_EQ(boite.TZ, 200);
    EXPECT_TRUE(editeur.M_FichierEnregistrer->isEnabled());
    // The panel shows the turned segment, the last solid.
    EXPECT_EQ(editeur.Choix_S[1]->text(), "20");
    EXPECT_EQ(editeur.Choix_S[2]->text(), "-11.5");
}

// Three modes are checked: bilingual, French only, and English names alone. Bilingual halves the
// name width (2175 against 4455 twips), and English alone moves the English column left to 1020
// twips.
TEST_F(TypeCompoEditListesTest, BilingualLayoutsPlaceTheNameColumns)
{
    auto gauche = [this](const QWidget* controle) { return controle->geometry().left(); };
    auto largeur = [this](const QWidget* controle) { return controle->geometry().width(); };
    // Expected places are written in twips and converted to this editor's horizontal pixels.
    auto x = [this](double twips) { return PixelsX(twips, editeur); };
    struct Cas {
        bool bilingue;
        bool nomsAlias;
        bool francais;
        bool anglais;
        double largeurID;
        double gaucheAlias;
        double largeurLabelEN;
        double gaucheLabelEN;
    };
    const Cas cas[] = {
        {true, false, true, true, 2175, 3300, 614, 3300},
        {false, false, true, false, 4455, -1, -1, -1},
        {false, true, false, true, 4455, 1020, 1335, 2580},
    };
    for (const Cas& c : cas) {
        etat.NomsAlias = c.nomsAlias;
        // Bi_Adj is called directly to apply the layout for the mode just set.
        editeur.M_Bilingue->setChecked(c.bilingue);
        editeur.Bi_Adj();
        EXPECT_EQ(editeur.Choix_ID->isVisibleTo(&editeur), c.francais);
        EXPECT_EQ(editeur.Choix_Categ->isVisibleTo(&editeur), c.francais);
        EXPECT_EQ(editeur.LabelFR->isVisibleTo(&editeur), c.francais);
        EXPECT_EQ(editeur.Choix_ID_Alias->isVisibleTo(&editeur), c.anglais);
        EXPECT_EQ(editeur.LabelEN->isVisibleTo(&editeur), c.anglais);
        EXPECT_EQ(gauche(editeur.Choix_ID), x(960));
        EXPECT_EQ(gauche(editeur.SelRapide_Liste), x(960));
        if (c.francais) {
            EXPECT_EQ(largeur(editeur.Choix_ID), x(c.largeurID));
            EXPECT_EQ(largeur(editeur.SelRapide_Label), x(c.largeurID));
        }
        if (c.anglais) {
            EXPECT_EQ(gauche(editeur.Choix_ID_Alias), x(c.gaucheAlias));
            EXPECT_EQ(largeur(editeur.Choix_Categ_ALias), x(c.largeurID));
            EXPECT_EQ(gauche(editeur.SelRapide_Liste_Alias), x(c.gaucheAlias));
            EXPECT_EQ(largeur(editeur.LabelEN), x(c.largeurLabelEN));
            EXPECT_EQ(gauche(editeur.LabelEN), x(c.gaucheLabelEN));
        }
    }
}

// M_BilingueCateg shows at the start, stays after bilingual editing is turned on, and hides once
// it is turned off.
TEST_F(TypeCompoEditListesTest, TheQuickTranslationEntryFollowsBilingualEditingAfterTheFirstToggle)
{
    EXPECT_TRUE(editeur.M_BilingueCateg->isVisible());
    editeur.M_Bilingue->trigger();
    EXPECT_TRUE(editeur.M_Bilingue->isChecked());
    EXPECT_TRUE(editeur.M_BilingueCateg->isVisible());
    editeur.M_Bilingue->trigger();
    EXPECT_FALSE(editeur.M_BilingueCateg->isVisible());
    editeur.M_BilingueInfo->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "BilingueInfoMsg");
}

// The help command must open exactly one page in the fixture's page recorder.
TEST_F(TypeCompoEditListesTest, HelpOpensTheTypeEditorsPartOfTheManual)
{
    editeur.M_AideAide->trigger();
    ASSERT_EQ(pages.Pages.size(), 1u);
}

// LangueChangee re-reads the texts and NomsAlias. Pad lines then start with the new word, and only
// the English name column shows.
TEST_F(TypeCompoEditListesTest, AnotherLanguageRewritesTheListsAndTheNameColumns)
{
    Ouvrir(BibliothequeEssai);
    etat.Langue.TextesMessages["TypeCompoEdit"]["ChoixPast3"] = "Carr\xc3\xa9";
    etat.Langue.TextesMessages["TypeCompoEdit"]["ChoixSCouleur3D.TTT"] = "Couleur";
    etat.NomsAlias = true;
    editeur.LangueChangee();
    EXPECT_TRUE(editeur.Choix_Pastille->item(0)->text().startsWith("Carr\xc3\xa9   (-100; 0)"));
    EXPECT_FALSE(editeur.Choix_ID->isVisibleTo(&editeur));
    EXPECT_TRUE(editeur.Choix_ID_Alias->isVisibleTo(&editeur));
    // The panel shows the last solid again, its tooltip in the language.
    EXPECT_TRUE(editeur.Choix_SCouleur3D->toolTip().startsWith("Choix_SCouleur3D.TTT ["));
}

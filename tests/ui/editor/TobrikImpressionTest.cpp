/*
 * Checks the two print entries of the main window's menu, one for the artwork and one for the
 * placement dialog. The fixture builds a Tobrik from the state, message box, modal shower and
 * printers of the ImpressionEssai base, plus a program folder. Each test sets `reponse`, which
 * receives the dialog as it is shown and clicks or closes it. On an empty board, only a message
 * appears. A dialog left by its buttons keeps its options for the next opening; one left by its
 * close box comes back with its defaults.
 */
#include "../output/ImpressionEssai.h"
#include "support/AccesTobrik.h"
#include "support/DossierProgramme.h"
#include "ui/editor/Tobrik.h"
#include "ui/output/ImpImpr.h"
#include "ui/output/TypImpr.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class TobrikImpressionTest : public ::testing::Test, protected ImpressionEssai {
protected:
    // Opens the artwork dialog from the menu; `reponse` acts on it.
    void Ouvrir(QAction* entree, const std::function<void(QDialog&)>& reponse)
    {
        // Set before the trigger, because the trigger shows the dialog and hands it to this answer
        // at once.
        afficheur.reponse = reponse;
        entree->trigger();
    }

    DossierProgramme programme;
    // The program folder is declared first so that its path exists when the window is built;
    // members are built in declaration order.
    Tobrik tobrik{ServicesFenetres{etat, programme.Chemin(), boite, afficheur, nullptr, nullptr, &imprimantes}};
    // These two come after `tobrik`, so Controles reads a window that is already built.
    QAction* typons = Controles(tobrik).Lanceurs.Menu_FichierImprimerTyp;
    QAction* implantation = Controles(tobrik).Lanceurs.Menu_FichierImprimerImp;
};

} // namespace

TEST_F(TobrikImpressionTest, AnEmptyBoardIsRefused)
{
    // With all three lists emptied, the board has nothing to print, yet both entries stay enabled.
    etat.Circuit.Liste_Composant.clear();
    etat.Circuit.Liste_Piste.clear();
    etat.Circuit.Liste_TexteCuivre.clear();
    for (QAction* entree : {typons, implantation}) {
        boite.appels.clear();
        EXPECT_TRUE(entree->isEnabled());
        Ouvrir(entree, [](QDialog&) { ADD_FAILURE() << "no dialog for an empty board"; });
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, etat.Langue.MessageLangue("Tobrik", "ImprimerErreurMsg"));
    }
    // `appels` counts the dialogs shown: none for either entry.
    EXPECT_EQ(afficheur.appels, 0);
}

TEST_F(TobrikImpressionTest, ButtonsKeepTheOptionsAndTheCloseBoxForgetsThem)
{
    Ouvrir(typons, [](QDialog& d) {
        auto& f = static_cast<TypImpr&>(d);
        f.TypFace2->setChecked(true);
        f.TypEch->setCurrentIndex(0);
        f.TypCoeff->setValue(150);
        f.GravureMasse->click();
        f.TypInverse->click();
        // The first OK moves on to the next step, where the second face's angle and place are set;
        // the second OK ends one print, which Termines counts.
        f.ButOK->click();
        f.LdAngle2->setCurrentIndex(1);
        f.PosFace2X = 1.5;
        f.ButOK->click();
    });
    ASSERT_EQ(imprimantes.Termines, 1);
    Ouvrir(typons, [](QDialog& d) {
        auto& f = static_cast<TypImpr&>(d);
        EXPECT_EQ(f.Etape, 1) << "always opens at step 1";
        EXPECT_TRUE(f.TypFace2->isChecked());
        EXPECT_EQ(f.TypEch->currentIndex(), 0);
        EXPECT_EQ(f.TypCoeff->value(), 150);
        EXPECT_TRUE(f.GravureMasse->isChecked());
        EXPECT_TRUE(f.TypInverse->isChecked());
        EXPECT_EQ(f.LdAngle2->currentIndex(), 1);
        EXPECT_EQ(f.PosFace2X, 1.5);
        // `close()` acts as the close box would, so the next opening shows the defaults.
        f.close();
    });
    Ouvrir(typons, [](QDialog& d) {
        auto& f = static_cast<TypImpr&>(d);
        EXPECT_FALSE(f.TypFace2->isChecked());
        EXPECT_EQ(f.TypEch->currentText(), "100 %");
        EXPECT_EQ(f.TypCoeff->value(), 100);
        EXPECT_TRUE(f.GravureNormale->isChecked());
        EXPECT_TRUE(f.TypNonInverse->isChecked());
        EXPECT_EQ(f.LdAngle2->currentIndex(), 0);
        EXPECT_DOUBLE_EQ(f.PosFace2X, 3.75 - 1.0) << "back at the corner";
        f.ButAnnuler->click();
    });

    Ouvrir(implantation, [](QDialog& d) {
        auto& f = static_cast<ImpImpr&>(d);
        f.StyleN->click();
        f.PosFace1X = 2;
        // Annuler is also a button, so these options survive to the next opening.
        f.ButAnnuler->click();
    });
    Ouvrir(implantation, [](QDialog& d) {
        auto& f = static_cast<ImpImpr&>(d);
        EXPECT_TRUE(f.StyleN->isChecked());
        EXPECT_EQ(f.PosFace1X, 2);
        f.close();
    });
    // After the close box, the style and position are back to their defaults.
    Ouvrir(implantation, [](QDialog& d) {
        auto& f = static_cast<ImpImpr&>(d);
        EXPECT_TRUE(f.Style12->isChecked());
        EXPECT_DOUBLE_EQ(f.PosFace1X, 0.25);
        f.ButAnnuler->click();
    });
}

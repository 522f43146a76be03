#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The program started in English at its first start (the language chooser
// is cancelled), its main window active as under a user's hands; any other
// dialog is closed at once.
class TobrikRaccourcisTest : public ::testing::Test {
protected:
    Tobrik& Demarrer()
    {
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* choix = qobject_cast<LNG_Choix*>(&dialogue)) {
                QTest::mouseClick(choix->Cmd_Annuler, Qt::LeftButton);
                return;
            }
            montres.push_back(dialogue.objectName());
            dialogue.hide();
        };
        EXPECT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
        Tobrik& fenetre = *application.FenetrePrincipale();
        fenetre.Sortie().Terminer = [] {};
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        return fenetre;
    }

    // A track of one segment, from (1000, 800) to (1500, 800), at zoom 1.
    void TracerPiste()
    {
        QTest::mouseClick((*Controles(tobrik).ImModeSouris)[3], Qt::LeftButton);
        QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::LeftButton, {}, QPoint(120, 96));
        QTest::mouseMove(Controles(tobrik).ImagePCB, QPoint(180, 96));
        QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::RightButton, {}, QPoint(180, 96));
    }

    // Types into a box that has the focus, as at the keyboard.
    static void Taper(QLineEdit& boite, const QString& texte)
    {
        boite.setFocus();
        // The box selects its text on the focus, once the focus has settled.
        QCoreApplication::processEvents();
        boite.selectAll();
        QTest::keyClicks(&boite, texte);
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
    std::vector<QString> montres;
    Tobrik& tobrik = Demarrer();
};

TEST_F(TobrikRaccourcisTest, CtrlZInTheWidthBoxUndoesTheBoardNotTheTyping)
{
    TracerPiste();
    ASSERT_EQ(application.etat.Circuit.Liste_Piste.size(), 1u);

    Taper(*Controles(tobrik).MP_Largeur, "40");
    QTest::keyClick(Controles(tobrik).MP_Largeur, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(application.etat.Circuit.Liste_Piste.empty()) << "the board's undo ran";
    EXPECT_EQ(Controles(tobrik).MP_Largeur->text(), "40") << "the box's own undo did not";
    EXPECT_TRUE(Controles(tobrik).MP_Largeur->hasFocus());
}

TEST_F(TobrikRaccourcisTest, TheMenusTakeTheirKeysFromTheReferenceBoxAndLeaveItTheOthers)
{
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[2], Qt::LeftButton);
    Taper(*Controles(tobrik).MC_Ref, "R7");

    // Ctrl+A is the circuit information's key, not the box's Select all.
    Controles(tobrik).MC_Ref->deselect();
    QTest::keyClick(Controles(tobrik).MC_Ref, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(montres, std::vector<QString>{"InfoProjet"});
    EXPECT_FALSE(Controles(tobrik).MC_Ref->hasSelectedText());

    // Paste is disabled while components are placed: its key is the box's.
    ASSERT_FALSE(Controles(tobrik).M_EditionColler->isEnabled());
    QApplication::clipboard()->setText("9");
    Controles(tobrik).MC_Ref->end(false);
    QTest::keyClick(Controles(tobrik).MC_Ref, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Controles(tobrik).MC_Ref->text(), "R79");
}

} // namespace

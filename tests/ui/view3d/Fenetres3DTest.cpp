/*
 * Tests the 3D view commands of Fenetres3D on a board holding one component with two solids. The
 * options dialog is answered through a programmed modal displayer, whose `reponse` callback ticks
 * the boxes and presses a button. Each test calls Vue3D first; it then reaches the control window
 * Visu3D and the drawing window Visu3D2 through `fenetres`. Pictures are compared as copies of the
 * drawing buffer taken after each change.
 */
#include "core/model/EtatApplication.h"
#include "core/view3d/ListeObjets3D.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/ImagePCB.h"
#include "ui/view3d/Fenetres3D.h"
#include "ui/view3d/Params3D.h"
#include "ui/view3d/Visu3D.h"
#include "ui/view3d/Visu3D2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Fenetres3DTest : public ::testing::Test {
protected:
    // One component at (2000, 1500). Going by LireSolide's argument order (six values, angle,
    // kind, colour), its first solid is kind 0 turned by 30 with colour 255 (pure red), and its
    // second is kind 2 with colour 65280 (pure green, 255 × 256).
    Fenetres3DTest()
    {
        auto compo = std::make_shared<Composant>();
        compo->typec = std::make_shared<TypeCompo>();
        compo->typec->AddSolide(0, 0, 150, 800, 400, 300, 30, 0, 255);
        compo->typec->AddSolide(0, 0, 100, 300, 200, 0, 0, 2, 65280);
        compo->X = 2000;
        compo->Y = 1500;
        etat.Circuit.Liste_Composant.push_back(compo);
    }

    // Runs View > 3D, answering the options with `bouton` after ticking the boxes asked for.
    void Vue3D(bool ok, bool plaquette = true, bool precis = false)
    {
        // The lambda captures by value, so the choices outlive the call to Vue3D. The static_cast
        // assumes that the only dialog the command shows is a Params3D.
        afficheur.reponse = [=](QDialog& dialogue) {
            auto& params = static_cast<Params3D&>(dialogue);
            params.CheckP->setChecked(plaquette);
            params.CheckS->setChecked(precis);
            QTest::mouseClick(ok ? params.BoutonOK : params.BoutonAnnuler, Qt::LeftButton);
        };
        // The menu handler shows the options dialog through `afficheur`, which runs `reponse` on
        // it and counts the call in `appels`.
        fenetres.Menu_AffichageVue3D_Click();
    }

    // copy() takes a deep copy, so a saved picture stays as it was when later drawing changes the
    // buffer.
    QImage Picture() { return fenetres.Image().Image3D->Tampon().Image().copy(); }

    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    // Declared last so that it is built after the state, folder, message box and displayer it is
    // given, since members are constructed in declaration order.
    Fenetres3D fenetres{ServicesFenetres{etat, dossier.Chemin(), boite, afficheur}, nullptr};
};

} // namespace

TEST_F(Fenetres3DTest, ViewOpensWithItsStartValuesAndDrawsInEachMode)
{
    Vue3D(true);
    ASSERT_TRUE(etat.Scene3D);
    ASSERT_EQ(etat.Scene3D->Objets.size(), 3u);
    EXPECT_EQ(etat.Scene3D->Objets[2].Les_points.size(), 32u) << "15 segments without precise curves";
    Visu3D* visu = fenetres.Visu();
    ASSERT_NE(visu, nullptr);
    EXPECT_TRUE(visu->isVisible());
    EXPECT_TRUE(fenetres.Image().isVisible());
    EXPECT_EQ(visu->VueX->text(), "12");
    EXPECT_EQ(visu->VueY->text(), "8");
    EXPECT_EQ(visu->VueZ->text(), "-40");
    EXPECT_EQ(visu->RAR->value(), -180);
    EXPECT_EQ(visu->LabelRAR->text(), "180");
    EXPECT_EQ(visu->K->text(), "35");
    EXPECT_TRUE(visu->AffAuto->isChecked());
    EXPECT_EQ(etat.Increment3D, 1);

    // A fixed window size, so that every picture compared in this test has the same dimensions.
    fenetres.Image().resize(400, 380);
    // The picture before any mode is chosen; each mode must draw something different from it.
    const QImage vide = Picture();
    std::vector<QImage> images;
    // Mode 0 is chosen last, so images[3] is mode 0 drawn after the other three modes.
    for (QRadioButton* mode : {visu->Visu[1], visu->Visu[2], visu->Visu[3], visu->Visu[0]}) {
        mode->setChecked(true);
        images.push_back(Picture());
        EXPECT_NE(images.back(), vide) << mode->objectName().toStdString();
    }
    // Wire frame, volumes, and outlines drawn over the volumes all differ; outlines
    // drawn first are covered by the volumes' own outlines.
    EXPECT_NE(images[3], images[0]);
    EXPECT_NE(images[2], images[0]);
    EXPECT_NE(images[2], images[3]);
    // The last picture drawn, the reference for the checks below that nothing is redrawn.
    const QImage avant = images[3];

    // With AffAuto off the controls change and the picture stays.
    visu->AffAuto->setChecked(false);
    // With Increment3D at its start value of 1, the first plus button raises VueX from 12 to 13.
    QTest::mouseClick(visu->BoutonsPlus[0], Qt::LeftButton);
    EXPECT_EQ(visu->VueX->text(), "13");
    EXPECT_EQ(Picture(), avant);
    // Reset does not redraw, and sets the objects' turn to +180.
    visu->AffAuto->setChecked(true);
    visu->Command1_Click();
    EXPECT_EQ(visu->RAR->value(), 180);
    EXPECT_EQ(visu->VueX->text(), "12");
    EXPECT_EQ(Picture(), avant);
}

TEST_F(Fenetres3DTest, DragTurnsTheObjectsAndRedraws)
{
    Vue3D(true);
    Visu3D* visu = fenetres.Visu();
    ASSERT_NE(visu, nullptr);
    fenetres.Image().resize(400, 380);
    // Draws once, so that `avant` holds a real picture before the drag.
    visu->Trace_Click();
    const QImage avant = Picture();
    ImagePCB* image = fenetres.Image().Image3D;
    const int hauteur = image->height();
    // A left drag up a quarter of the height turns the objects by 45 degrees.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(100, 200));
    // Built by hand so that the move event carries the held left button in its buttons().
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(100, 200 - hauteur / 4.0), QPointF(), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &deplacement);
    // The turn starts at -180; a quarter of the height adds 45, giving -135, with 1 of slack for
    // rounding.
    EXPECT_NEAR(visu->RAR->value(), -135, 1);
    EXPECT_NE(Picture(), avant);
    // The released button counts: a right button up moves the axis, not the angle.
    const int angle = visu->RAR->value();
    QTest::mouseRelease(image, Qt::RightButton, {}, QPoint(100, 200 - hauteur / 8));
    EXPECT_EQ(visu->RAR->value(), angle);
    // Releasing an eighth of the height above the press point gives about 22, half of the 45 a
    // quarter gave, so the same scale of 180 per full height.
    EXPECT_NEAR(visu->RAX->value(), 22, 1);
    EXPECT_NE(Picture(), avant);
}

TEST_F(Fenetres3DTest, CommandDoesNothingWhileTheViewerIsVisibleAndCancelKeepsTheScene)
{
    Vue3D(true);
    // `appels` counts the dialogs shown; the second command below must not add one while the
    // viewer shows.
    ASSERT_EQ(afficheur.appels, 1);
    etat.Circuit.Liste_Composant.clear();
    Vue3D(true);
    EXPECT_EQ(afficheur.appels, 1);
    // The component list was emptied, yet the scene still holds 3 objects: it was not rebuilt.
    EXPECT_EQ(etat.Scene3D->Objets.size(), 3u);

    // Fermer hides both windows; a cancelled options dialog then changes nothing.
    fenetres.Visu()->Menu_Quitter->trigger();
    EXPECT_FALSE(fenetres.Visu()->isVisible());
    EXPECT_FALSE(fenetres.Image().isVisible());
    // Cancel while the windows are hidden: the dialog is shown (count 2), but the old scene and
    // hidden windows stay.
    Vue3D(false);
    EXPECT_EQ(afficheur.appels, 2);
    EXPECT_EQ(etat.Scene3D->Objets.size(), 3u);
    EXPECT_FALSE(fenetres.Visu()->isVisible());
    // The boxes keep the last choice.
    afficheur.reponse = [](QDialog& dialogue) {
        auto& params = static_cast<Params3D&>(dialogue);
        EXPECT_TRUE(params.CheckP->isChecked());
        // Closing by the close box instead of a button; the next dialog must then start with the
        // box unticked.
        params.close();
    };
    fenetres.Menu_AffichageVue3D_Click();
    EXPECT_EQ(etat.Scene3D->Objets.size(), 3u) << "the close box cancels";
    afficheur.reponse = [](QDialog& dialogue) {
        auto& params = static_cast<Params3D&>(dialogue);
        EXPECT_FALSE(params.CheckP->isChecked()) << "a closed dialog starts again unticked";
        QTest::mouseClick(params.BoutonOK, Qt::LeftButton);
    };
    fenetres.Menu_AffichageVue3D_Click();
    // With the plate box unticked, only one object is left.
    EXPECT_EQ(etat.Scene3D->Objets.size(), 1u);
    EXPECT_TRUE(etat.Scene3D->Objets[0].Les_triangles.empty()) << "the wire-frame plate";
}

TEST_F(Fenetres3DTest, ClosingTheControlWindowUnloadsItAndTheStepStartsAgain)
{
    Vue3D(true);
    Visu3D* visu = fenetres.Visu();
    visu->Inc->setText("5");
    // The step takes effect as soon as the text changes; D then goes from its start of 15 to 20.
    EXPECT_EQ(etat.Increment3D, 5);
    QTest::mouseClick(visu->BoutonsPlus[3], Qt::LeftButton);
    EXPECT_EQ(visu->D->text(), "20");
    visu->Inc->setText("0");
    // A step of 0 is refused and 5 stays; -2 is taken, so D falls from 20 to 18.
    EXPECT_EQ(etat.Increment3D, 5);
    visu->Inc->setText("-2");
    QTest::mouseClick(visu->BoutonsPlus[3], Qt::LeftButton);
    EXPECT_EQ(visu->D->text(), "18");
    visu->PasA->setText("10");
    // PasA sets the page step of the turn bar RAR only; LI keeps its page step of 1.
    EXPECT_EQ(visu->RAR->pageStep(), 10);
    EXPECT_EQ(visu->LI->pageStep(), 1);

    // The picture window's close box unloads it; the next drawing brings a new one.
    QPointer<Visu3D2> image = &fenetres.Image();
    image->close();
    // The window is deleted by a deferred delete after close, so posted deletions are flushed
    // before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(image.isNull());
    // Drawing creates a new picture window in place of the deleted one.
    visu->Trace_Click();
    EXPECT_TRUE(fenetres.Image().isVisible());

    visu->close();
    // Flushing the deferred delete unloads the control window; Image() then gives a picture window
    // that is hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fenetres.Visu(), nullptr);
    EXPECT_FALSE(fenetres.Image().isVisible());
    Vue3D(true);
    ASSERT_NE(fenetres.Visu(), nullptr);
    // The control window built anew starts from the start values again: step 1 and D at 15.
    EXPECT_EQ(etat.Increment3D, 1);
    EXPECT_EQ(fenetres.Visu()->D->text(), "15");
    // The drag option's explanation follows the option.
    fenetres.Visu()->Option[0]->setChecked(true);
    EXPECT_EQ(fenetres.Visu()->Explications->text().toStdString(),
              etat.Langue.MessageLangue("Visu3D", "ControleSouris1"));
}

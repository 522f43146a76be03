/*
 * Tests the editor's preview panes. The fixture reads component types from Tobrik.DAT, lays the
 * four panes over a board picture inside a shown window, and keeps them empty of any type. The
 * tests start, stop and dismiss the panes, check where each pane sits, and compare what the panes
 * show with a direct call to Dess on pictures of the same sizes. Filling the panes with one colour
 * before an action tells whether that action drew on them.
 */
#include "core/editor/ReglesVue.h"
#include "core/documents/LireFichierKRT.h"
#include "core/model/EtatApplication.h"
#include "core/render/DessinTypeCompo.h"
#include "support/BoiteMessageEnregistree.h"
#include "ui/common/BoiteImage.h"
#include "ui/editor/PanneauxPrev.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// A pane whose every pixel still has this value has not been drawn on since Marquer; any drawing
// changes at least one pixel.
constexpr uint32_t Marque = 0x102010;  // the same as a colour and as a pixel

class PanneauxPrevTest : public ::testing::Test {
protected:
    PanneauxPrevTest()
    {
        BoiteMessageEnregistree boite;
        LireFichierKRT(std::filesystem::path(TOBRIK_PROGRAM_DIR) / "Tobrik.DAT", types, false, etat.Langue, boite);
        fenetre.resize(900, 700);
        // Laying the panes out before the window shows gives them their quadrant geometry at once;
        // with no type, there is nothing to redraw.
        panneaux.Disposer(ImagePCB, nullptr);
        fenetre.show();
    }

    // Returns the first library type with the asked stretchability that has pads; the resizing
    // test reads pads 0 and 1 of the stretchable one.
    TypeCompo& Type(bool etirable)
    {
        auto trouve = std::find_if(types.begin(), types.end(), [etirable](const auto& t) {
            return t->Etirable == etirable && !t->Liste_Pastille.empty();
        });
        EXPECT_NE(trouve, types.end());
        return **trouve;
    }

    void Marquer()
    {
        // Each pane is cleared to the mark. Its back colour is then set back to white, so later
        // clears by the panes themselves keep their usual background.
        for (BoiteImage* vue : {panneaux.PrevDessus, panneaux.PrevGauche, panneaux.PrevFace}) {
            vue->Image().BackColor(Marque);
            vue->Image().Cls();
            vue->Image().BackColor(0xFFFFFF);
        }
    }

    static bool Marquee(const BoiteImage& vue)
    {
        const auto pixels = vue.Image().LireLignesPixels();
        return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == Marque; });
    }

    // What Dess draws for `type` on pictures of the panes' sizes, at `echelle`.
    void VerifierDessin(TypeCompo& type, float echelle)
    {
        // Fresh pictures of the panes' sizes let Dess's output be compared pixel for pixel with
        // what the panes show. The last check rejects a face that is all white, so two blank
        // pictures cannot pass as equal.
        ImageQt face(panneaux.PrevFace->width(), panneaux.PrevFace->height());
        ImageQt dessus(panneaux.PrevDessus->width(), panneaux.PrevDessus->height());
        ImageQt gauche(panneaux.PrevGauche->width(), panneaux.PrevGauche->height());
        Dess(type, face, dessus, gauche, true, true, true, etat.Couleurs.CouleursNormal, echelle,
             etat.Vue.PasGrilleAff);
        EXPECT_EQ(panneaux.PrevFace->Image().LireLignesPixels(), face.LireLignesPixels());
        EXPECT_EQ(panneaux.PrevDessus->Image().LireLignesPixels(), dessus.LireLignesPixels());
        EXPECT_EQ(panneaux.PrevGauche->Image().LireLignesPixels(), gauche.LireLignesPixels());
        const auto pixels = face.LireLignesPixels();
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0xFFFFFF; }));
    }

    static void Survoler(QWidget& panneau)
    {
        QMouseEvent survol(QEvent::MouseMove, QPointF(3, 3), panneau.mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&panneau, &survol);
    }

    // The 600 by 401 picture halves to 300 by 200 quadrants. The right column starts at 40 + 300 =
    // 340 and the bottom row at 30 + 200 = 230.
    const QRect ImagePCB{40, 30, 600, 401};
    EtatApplication etat;
    Liste<TypeCompo> types;
    QWidget fenetre;
    // Declared after the window, so the window exists before the panes become its children.
    PanneauxPrev panneaux{etat, &fenetre};
};

} // namespace

TEST_F(PanneauxPrevTest, StartShowStopAndDismissByTheMouse)
{
    EXPECT_FALSE(panneaux.Visibles()) << "hidden at start";
    EXPECT_FALSE(panneaux.PrevDemarree);
    TypeCompo& type = Type(false);

    panneaux.DemarrerPrev(&type);
    EXPECT_TRUE(panneaux.PrevDemarree);
    for (QWidget* panneau : {static_cast<QWidget*>(panneaux.PrevCache), static_cast<QWidget*>(panneaux.PrevDessus),
                             static_cast<QWidget*>(panneaux.PrevGauche), static_cast<QWidget*>(panneaux.PrevFace)})
        EXPECT_TRUE(panneau->isVisible()) << panneau->objectName().toStdString();

    // Dismissed: the mouse over any pane, the explanation included.
    for (QWidget* panneau : {static_cast<QWidget*>(panneaux.PrevCache), static_cast<QWidget*>(panneaux.PrevGauche)}) {
        panneaux.ArreterPrev();
        panneaux.DemarrerPrev(&type);
        // The move lands at (3, 3) in the pane's own coordinates.
        Survoler(*panneau);
        EXPECT_FALSE(panneaux.Visibles()) << panneau->objectName().toStdString();
        EXPECT_FALSE(panneaux.PrevCache->isVisible());
        EXPECT_TRUE(panneaux.PrevDemarree) << "a mouse over the panes leaves them started";
    }
    panneaux.DemarrerPrev(&type);
    // The flag stays set after a dismissal, and while it is set, starting again does not reshow
    // the panes.
    EXPECT_FALSE(panneaux.Visibles()) << "from dismissed, the lists bring nothing back";

    // The type list's click clears the flag, then starts.
    panneaux.PrevDemarree = false;
    panneaux.DemarrerPrev(&type);
    EXPECT_TRUE(panneaux.Visibles());

    panneaux.ArreterPrev();
    EXPECT_FALSE(panneaux.Visibles());
    EXPECT_FALSE(panneaux.PrevDemarree);
    // A second stop on stopped panes leaves the flag cleared.
    panneaux.ArreterPrev();
    EXPECT_FALSE(panneaux.PrevDemarree);
    panneaux.DemarrerPrev(&type);
    EXPECT_TRUE(panneaux.Visibles()) << "stopped, the lists show them again";
}

TEST_F(PanneauxPrevTest, PanesCoverTheQuadrantsOfTheBoardPicture)
{
    EXPECT_EQ(panneaux.PrevCache->geometry(), QRect(40, 30, 300, 200));
    EXPECT_EQ(panneaux.PrevDessus->geometry(), QRect(340, 30, 300, 200));
    EXPECT_EQ(panneaux.PrevGauche->geometry(), QRect(40, 230, 300, 200));
    EXPECT_EQ(panneaux.PrevFace->geometry(), QRect(340, 230, 300, 200));
    EXPECT_EQ(panneaux.PrevFace->Image().ScaleWidth(), 300);
    EXPECT_EQ(panneaux.PrevFace->Image().ScaleHeight(), 200);
}

TEST_F(PanneauxPrevTest, StartingDrawsTheTypeInItsThreeViews)
{
    // At zoom 1 the panes draw at EchelleEcran, which VerifierDessin then reproduces.
    AppliquerZoom(etat.Vue, 1);
    TypeCompo& type = Type(false);
    panneaux.DemarrerPrev(&type);
    VerifierDessin(type, etat.Vue.EchelleEcran);
}

TEST_F(PanneauxPrevTest, WithoutATypeThePanesShowButNothingIsDrawn)
{
    Marquer();
    panneaux.DemarrerPrev(nullptr);
    EXPECT_TRUE(panneaux.Visibles());
    for (BoiteImage* vue : {panneaux.PrevDessus, panneaux.PrevGauche, panneaux.PrevFace})
        EXPECT_TRUE(Marquee(*vue));
}

TEST_F(PanneauxPrevTest, TheZoomEntryActsAtTheNextDrawing)
{
    AppliquerZoom(etat.Vue, 2);
    TypeCompo& type = Type(false);
    panneaux.DemarrerPrev(&type);
    Marquer();
    // Turning the entry off after the panes are shown must not redraw them; its effect only shows
    // at the next start.
    etat.Reglages.Menu_AffichageZoomPrev = false;
    EXPECT_TRUE(Marquee(*panneaux.PrevFace)) << "panes already shown are not drawn again";
    panneaux.ArreterPrev();
    panneaux.DemarrerPrev(&type);
    // With the zoom entry off, the drawing uses EchelleBase rather than EchelleEcran.
    VerifierDessin(type, etat.Vue.EchelleBase);
}

TEST_F(PanneauxPrevTest, ResizingRedrawsShownPanesOnlyAndPlacesAStretchableTypesPads)
{
    TypeCompo& type = Type(true);
    Marquer();
    // A width of 500 halves to 250 for the face pane's picture, even though the panes are still
    // hidden.
    panneaux.Disposer(QRect(0, 0, 500, 300), &type);
    EXPECT_EQ(panneaux.PrevFace->Image().ScaleWidth(), 250);
    EXPECT_TRUE(Marquee(*panneaux.PrevFace)) << "hidden panes are only laid out";
    const int16_t ecartBibliotheque = type.Liste_Pastille[1].X - type.Liste_Pastille[0].X;
    panneaux.DemarrerPrev(&type);
    panneaux.Disposer(QRect(0, 0, 800, 300), &type);
    // The 800 by 300 area quarters to 400 by 150, so the face pane sits at (400, 150).
    EXPECT_EQ(panneaux.PrevFace->geometry(), QRect(400, 150, 400, 150));
    VerifierDessin(type, etat.Vue.EchelleEcran);
    EXPECT_EQ(type.Liste_Pastille[1].X - type.Liste_Pastille[0].X, ecartBibliotheque)
        << "the pads follow the pane in the drawing; the shared type keeps its library's";
}

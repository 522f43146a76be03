/*
 * Checks the editor's three view windows, reached through the Face, Dessous and Droite helpers.
 * The tests cover where the views dock, how resizing one view carries along the shared axes,
 * reopening after a close box, zooming, minimising, closing the editor, English captions and the
 * axis-letter font. The constructor gives pads a colour of their own, so LargeurPastille can
 * measure the drawn pad by scanning the front picture. UnePastille is a one-type library whose
 * type has one element, opened with Ouvrir before a drawing is checked.
 */
#include "EditeurEssai.h"

#include "core/language/ChargerFichierLangue.h"
#include "core/model/Couches.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/typeeditor/TypeCompoEditVue.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class TypeCompoEditVuesTest : public ::testing::Test, public EditeurEssai {
protected:
    // Pads in a colour of their own, apart from the axes and grid.
    TypeCompoEditVuesTest() { etat.Couleurs.CouleursNormal[IndexCU1] = CouleurRGB(10, 200, 30); }

    // FenetreVue returns the window for the given view.
    TypeCompoEditVue& Vue(TypeCompoEdit::Vue vue) { return editeur.FenetreVue(vue); }
    TypeCompoEditVue& Face() { return Vue(TypeCompoEdit::VueFace); }
    TypeCompoEditVue& Dessous() { return Vue(TypeCompoEdit::VueDessus); }
    TypeCompoEditVue& Droite() { return Vue(TypeCompoEdit::VueGauche); }
    // X and Y convert twips into pixels against the editor.
    int X(double twips) { return PixelsX(twips, editeur); }
    int Y(double twips) { return PixelsY(twips, editeur); }

    // Shared axes: X of the front and bottom views, Y of the front and right
    // views, Z of the bottom and right views.
    void AttendreAxesPartages()
    {
        EXPECT_EQ(Face().ImageVue->width(), Dessous().ImageVue->width());
        EXPECT_EQ(Face().ImageVue->height(), Droite().ImageVue->height());
        EXPECT_EQ(Dessous().ImageVue->height(), Droite().ImageVue->width());
    }

    // The width in pixels of the pad drawn in the front view.
    int LargeurPastille()
    {
        const ImageQt& image = Face().ImageVue->Image();
        const int64_t cuivre = etat.Couleurs.CouleursNormal[IndexCU1];
        // Starts with empty bounds. Each pixel in the pad colour widens them; a pad spanning x =
        // 20 to 79 gives a width of 60.
        int gauche = image.ScaleWidth();
        int droite = -1;
        for (int y = 0; y < image.ScaleHeight(); ++y)
            for (int x = 0; x < image.ScaleWidth(); ++x)
                if (image.Point(static_cast<float>(x), static_cast<float>(y)) == cuivre) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                }
        // A picture with no pad pixel gives 0.
        return droite < 0 ? 0 : droite - gauche + 1;
    }

    // Unlike Bibliotheque's records, the element count here is 1, followed by one element line.
    static constexpr std::string_view UnePastille = "\"TOBRIK\",\"KRT\",1\r\n1\r\n"
                                                    "\"P\",\"Divers\",\"P\",\"Misc\",#FALSE#\r\n0\r\n"
                                                    "1\r\n0,500,0,0,0\r\n0\r\n";
};

} // namespace

TEST_F(TypeCompoEditVuesTest, TheViewsDockBesideTheEditorWithTheirSharedAxesEqual)
{
    const QRect cadre = editeur.frameGeometry();
    EXPECT_EQ(cadre.topLeft(), QPoint(0, 0));
    for (auto vue : {TypeCompoEdit::VueFace, TypeCompoEdit::VueDessus, TypeCompoEdit::VueGauche})
        EXPECT_TRUE(Vue(vue).isVisible());
    // Places are those of the frames.
    EXPECT_EQ(Dessous().frameGeometry().topLeft(), QPoint(cadre.width(), 0));
    EXPECT_EQ(Face().frameGeometry().topLeft(), QPoint(cadre.width(), cadre.height()));
    EXPECT_EQ(Face().frameGeometry().right(), X(15360) - 1);
    // The right view starts at the editor's width minus its height, and is as wide as the editor
    // is tall.
    EXPECT_EQ(Droite().frameGeometry().left(), cadre.width() - cadre.height());
    EXPECT_EQ(Droite().frameGeometry().width(), cadre.height());
    EXPECT_EQ(Droite().frameGeometry().bottom(), Face().frameGeometry().bottom());
    AttendreAxesPartages();
}

TEST_F(TypeCompoEditVuesTest, OnASmallScreenAreaTheViewsKeepTheirPlaces)
{
    // Views closed by their close boxes come back at their initial places.
    editeur.FermerTypeCompoEdit();
    for (auto vue : {TypeCompoEdit::VueFace, TypeCompoEdit::VueDessus, TypeCompoEdit::VueGauche})
        Vue(vue).close();
    QCoreApplication::processEvents();
    // A work area smaller than the default, in twips, applied by the next Form_Load.
    etat.Espace.EspaceTravail = {0, 0, 8500, 7500};
    editeur.Form_Load();
    EXPECT_EQ(Face().geometry().topLeft(), QPoint(X(11760), Y(3825)));
    EXPECT_EQ(Dessous().geometry().topLeft(), QPoint(X(11760), Y(330)));
    EXPECT_EQ(Droite().geometry().topLeft(), QPoint(X(8565), Y(3825)));
}

TEST_F(TypeCompoEditVuesTest, ResizingOneViewResizesTheOthersAlongTheSharedAxes)
{
    const QSize dessous = Dessous().size();
    const QSize droite = Droite().size();
    Face().resize(Face().width() + 40, Face().height());
    QCoreApplication::processEvents();
    EXPECT_EQ(Dessous().width(), dessous.width() + 40);
    EXPECT_EQ(Droite().size(), droite);
    Dessous().resize(Dessous().width(), Dessous().height() + 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(Droite().width(), droite.width() + 20);
    EXPECT_EQ(Droite().height(), Face().height());
    AttendreAxesPartages();
}

TEST_F(TypeCompoEditVuesTest, AClosedViewComesBackEmptyAtItsInitialPlace)
{
    Ouvrir(UnePastille);
    Face().close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(editeur.M_VueFace->isChecked());
    // A closed view is destroyed, and its menu item is unticked.
    EXPECT_FALSE(editeur.VueExiste(TypeCompoEdit::VueFace));
    editeur.M_VueFace->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(editeur.VueExiste(TypeCompoEdit::VueFace));
    EXPECT_TRUE(Face().isVisible());
    EXPECT_EQ(Face().geometry(), RectanglePixels(RectangleTwips{11760, 3825, 3450, 3255}, editeur));
    // A view made anew has an empty picture until the next drawing.
    EXPECT_EQ(LargeurPastille(), 0) << "empty until the next drawing";
    EXPECT_EQ(Dessous().width(), X(3450));
    EXPECT_EQ(Droite().height(), Y(3255));
}

TEST_F(TypeCompoEditVuesTest, TheZoomRedrawsAtTheBaseScaleTimesItsFactor)
{
    Ouvrir(UnePastille);
    editeur.M_AffichageAuto->setChecked(false);
    // 500 mil at 0.12 pixel per mil, times the zoom.
    const std::pair<int, int> cas[] = {{1, 60}, {2, 120}, {1, 60}};
    for (const auto& [facteur, largeur] : cas) {
        editeur.M_Zoom_Click(facteur);
        EXPECT_NEAR(LargeurPastille(), largeur, 2) << facteur;
    }
    // After returning to factor 1, only the first zoom item stays checked.
    EXPECT_TRUE(editeur.M_Zoom[0]->isChecked());
    EXPECT_FALSE(editeur.M_Zoom[1]->isChecked());
}

TEST_F(TypeCompoEditVuesTest, WithoutACurrentTypeOrATickedViewNothingIsDrawn)
{
    Ouvrir(UnePastille);
    const QImage avant = Face().ImageVue->Image().Image().copy();
    // Triggering a ticked view's menu item unticks and hides that view.
    editeur.M_VueFace->trigger();
    EXPECT_FALSE(Face().isVisible());
    // A zoom while the view is unticked leaves its picture unchanged.
    editeur.M_Zoom_Click(5);
    editeur.M_VueFace->trigger();
    EXPECT_EQ(Face().ImageVue->Image().Image(), avant) << "an unticked view keeps its picture";

    // A new file leaves no current type, so drawing does nothing.
    editeur.M_FichierNouveau_Click();
    editeur.M_AffichageTracer_Click();
    EXPECT_EQ(Face().ImageVue->Image().Image(), avant) << "no type: the views are not cleared";
}

TEST_F(TypeCompoEditVuesTest, ClosingTheEditorClearsAndHidesTheViews)
{
    Ouvrir(UnePastille);
    editeur.FermerTypeCompoEdit();
    EXPECT_FALSE(Face().isVisible());
    EXPECT_EQ(LargeurPastille(), 0);
    // The next opening starts from the design state.
    editeur.M_VueGauche->setChecked(false);
    editeur.Form_Load();
    EXPECT_TRUE(editeur.M_VueGauche->isChecked());
    EXPECT_TRUE(Droite().isVisible());
    EXPECT_TRUE(editeur.Liste_TypeCompoEdit.empty());
    EXPECT_FALSE(editeur.M_FichierEnregistrer->isEnabled());
}

TEST_F(TypeCompoEditVuesTest, MinimisingHidesTheViewsAndRestoringShowsTheTickedOnes)
{
    // Unticks the right view, so restoring should show only the other two.
    editeur.M_VueGauche->trigger();
    editeur.showMinimized();
    QCoreApplication::processEvents();
    for (auto vue : {TypeCompoEdit::VueFace, TypeCompoEdit::VueDessus, TypeCompoEdit::VueGauche})
        EXPECT_FALSE(Vue(vue).isVisible());
    editeur.showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Face().isVisible());
    EXPECT_TRUE(Dessous().isVisible());
    EXPECT_FALSE(Droite().isVisible());
}

TEST_F(TypeCompoEditVuesTest, InEnglishTheEditorAndItsViewsTakeTheirCaptions)
{
    ASSERT_TRUE(ChargerFichierLangue(etat.Langue, std::filesystem::path(TOBRIK_PROGRAM_DIR) / "TobrikEN.LNG"));
    editeur.FermerTypeCompoEdit();
    Face().close();
    QCoreApplication::processEvents();
    editeur.Form_Load();
    EXPECT_EQ(editeur.CD_TypeCompo_Nouveau->text(), "New");
    EXPECT_EQ(editeur.M_Zoom[3]->text(), "Zoom X10");
    EXPECT_EQ(editeur.M_AffichageTracer->text(), "Draw");
    EXPECT_EQ(editeur.windowTitle().toStdString(), etat.Langue.MessageLangue("TypeCompoEdit", "MeCaption2"));
    EXPECT_EQ(Face().windowTitle(), "Front view (X,Y)");
    auto& nouv = editeur.DialogueNoms();
    nouv.Charger();
    EXPECT_EQ(nouv.Option_Etirable->text(), "Stretchable component");
}

// The axis letters are written in Arial 9.75 points bold (13 pixels at 96
// dpi), in every view and in a view made anew after its close box.
TEST_F(TypeCompoEditVuesTest, TheAxisLettersAreArialNineAndThreeQuarterPointsBold)
{
    // Checks the font of each view's picture, tagging failures with the view's name.
    const auto verifier = [this] {
        for (auto vue : {TypeCompoEdit::VueFace, TypeCompoEdit::VueDessus, TypeCompoEdit::VueGauche}) {
            SCOPED_TRACE(Vue(vue).objectName().toStdString());
            const PoliceLogique& police = Vue(vue).ImageVue->Image().Police();
            EXPECT_EQ(police.Face(), "Arial");
            EXPECT_EQ(police.Hauteur, -13);
            EXPECT_EQ(police.Graisse, 700);
        }
    };
    Ouvrir(UnePastille);
    verifier();
    Face().close();
    QCoreApplication::processEvents();
    // Reopens the front view and draws, so the font of a view made anew is checked as well.
    editeur.M_VueFace->trigger();
    editeur.M_AffichageTracer_Click();
    verifier();
}

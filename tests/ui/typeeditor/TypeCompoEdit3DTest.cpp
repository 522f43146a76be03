#include "EditeurEssai.h"

#include "core/view3d/ListeObjets3D.h"
#include "ui/typeeditor/ListeRapide.h"
#include "ui/view3d/Params3D.h"
#include "ui/view3d/Visu3D.h"
#include "ui/common/ImagePCB.h"
#include "ui/view3d/Visu3D2.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TypeCompoEdit3DTest : public ::testing::Test, public EditeurEssai {
protected:
    // Runs "Visualisation 3D" from the menu, answering the options with OK or
    // Annuler after setting "Plaquette solide".
    void Apercu3D(bool ok, bool plaquette = true)
    {
        afficheur.reponse = [=](QDialog& dialogue) {
            auto& params = static_cast<Params3D&>(dialogue);
            params.CheckP->setChecked(plaquette);
            params.CheckS->setChecked(false);
            QTest::mouseClick(ok ? params.BoutonOK : params.BoutonAnnuler, Qt::LeftButton);
        };
        editeur.M_AffichageTracer3D->trigger();
    }

    size_t NombreVolumes() const { return etat.Scene3D ? etat.Scene3D->Objets.size() : 0; }
};

} // namespace

TEST_F(TypeCompoEdit3DTest, PreviewShowsTheSelectedTypeOnItsSquareWithItsOwnStartValues)
{
    Ouvrir(BibliothequeEssai);
    editeur.Choix_ID->setCurrentIndex(2);  // D1: a box and a solid without 3D form
    editeur.Choix_Categ_Click();
    ASSERT_TRUE(editeur.SelRapide_Liste->isVisibleTo(&editeur));
    EXPECT_TRUE(editeur.M_AffichageTracer3D->isEnabled());

    Apercu3D(true, false);
    EXPECT_FALSE(editeur.SelRapide_Liste->isVisibleTo(&editeur)) << "the quick selection closes first";
    EXPECT_EQ(afficheur.appels, 1);
    ASSERT_EQ(NombreVolumes(), 2u);
    EXPECT_EQ(etat.Scene3D->Objets[0].Les_points.size(), 8u) << "the square's wire frame";
    EXPECT_EQ(etat.Scene3D->Objets[1].Coul, 16711680);
    EXPECT_FLOAT_EQ(etat.Scene3D->Objets[1].vrai_X, 6);
    Visu3D* visu = vues3D.Visu();
    ASSERT_NE(visu, nullptr);
    EXPECT_TRUE(visu->isVisible());
    EXPECT_EQ(visu->VueX->text(), "5");
    EXPECT_EQ(visu->VueY->text(), "5");
    EXPECT_EQ(visu->VueZ->text(), "-40");
    EXPECT_EQ(visu->RAR->value(), -180);
    EXPECT_EQ(visu->K->text(), "60");
    EXPECT_TRUE(visu->AffAuto->isChecked());

    // The viewer draws the preview: more than the background shows.
    visu->Trace_Click();
    const QImage image = vues3D.Image().Image3D->Tampon().Image();
    const QRgb fond = image.pixel(0, 0);
    bool dessine = false;
    for (int y = 0; y < image.height() && !dessine; ++y)
        for (int x = 0; x < image.width() && !dessine; ++x)
            dessine = image.pixel(x, y) != fond;
    EXPECT_TRUE(dessine);
}

TEST_F(TypeCompoEdit3DTest, PreviewDoesNothingWithoutATypeWhileTheViewerIsOpenOrWhenCancelled)
{
    // No type selected: the options are not even asked.
    Apercu3D(true);
    EXPECT_EQ(afficheur.appels, 0);
    EXPECT_EQ(NombreVolumes(), 0u);

    Ouvrir(BibliothequeEssai);
    editeur.Choix_ID->setCurrentIndex(0);  // R: no solid, the square alone
    Apercu3D(true);
    ASSERT_EQ(NombreVolumes(), 1u);
    EXPECT_EQ(etat.Scene3D->Objets[0].Les_triangles.size(), 1682u);

    // With the viewer visible another type changes nothing.
    editeur.Choix_ID->setCurrentIndex(2);
    const int appels = afficheur.appels;
    Apercu3D(true);
    EXPECT_EQ(afficheur.appels, appels);
    EXPECT_EQ(NombreVolumes(), 1u);

    // Closed, a cancelled options dialog keeps the scene as it was.
    vues3D.Visu()->close();
    QCoreApplication::processEvents();
    Apercu3D(false);
    EXPECT_EQ(afficheur.appels, appels + 1);
    EXPECT_EQ(NombreVolumes(), 1u);
    Apercu3D(true);
    EXPECT_EQ(NombreVolumes(), 2u);
}

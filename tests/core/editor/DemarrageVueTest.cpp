#include "core/documents/FichierReglages.h"
#include "core/editor/DemarrageVue.h"
#include "core/editor/ReglesVue.h"
#include "core/editor/TextesAffichage.h"
#include "core/model/EtatApplication.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace {

// A state as a session leaves it: another document open at another size,
// grid origin moved, information typed.
EtatApplication EtatEnCours()
{
    EtatApplication etat;
    etat.Circuit.TailleX = 1234;
    etat.Circuit.MargeX1 = 10;
    etat.Vue.OrigineX = 7;
    etat.Vue.ImageFraiche = false;
    etat.InfosCircuit.Auteur = "X";
    etat.NomFichierKRB = "/tmp/ancien.krb";
    etat.DocumentModifie = true;
    return etat;
}

} // namespace

// The view after start-up comes from the settings file alone: the checked
// zoom and grid entries give the scale and the step, and the board state is
// the start-up's whatever it held.
TEST(DemarrageVue, BuiltFromTheSettingsFileAlone)
{
    DossierTemporaire dossier;
    EtatApplication enregistre;
    enregistre.Vue.EchelleBase = 0.15f;
    enregistre.Reglages.Menu_ZoomPas = 2;
    enregistre.Reglages.Menu_GrillePas = IndexGrillePerso;
    enregistre.Vue.PasGrillePerso = 25;
    ASSERT_FALSE(SauverReglages(dossier.Chemin(), enregistre));

    EtatApplication etat = EtatEnCours();
    PreparerVueDemarrage(dossier.Chemin(), etat);
    EXPECT_EQ(etat.Vue.EchelleEcran, 0.15f * 5);
    EXPECT_EQ(etat.Vue.PasGrille, 25);
    EXPECT_EQ(etat.Circuit.TailleX, 6700);
    EXPECT_EQ(etat.Circuit.TailleY, 4750);
    EXPECT_EQ(etat.Circuit.MargeX1, 400);
    EXPECT_EQ(etat.Vue.OrigineX, 400);
    EXPECT_TRUE(etat.Vue.ImageFraiche);
    EXPECT_EQ(etat.Vue.StyleFaceCachee, 2);
    EXPECT_TRUE(etat.InfosCircuit.Auteur.empty());
    EXPECT_TRUE(etat.NomFichierKRB.empty());
    EXPECT_FALSE(etat.DocumentModifie);

    // Without a settings file: the defaults, zoom 1 and a 50-mil step.
    DossierTemporaire vide;
    EtatApplication neuf = EtatEnCours();
    EXPECT_FALSE(PreparerVueDemarrage(vide.Chemin(), neuf).has_value());
    EXPECT_EQ(neuf.Vue.EchelleEcran, neuf.Vue.EchelleBase);
    EXPECT_EQ(neuf.Vue.PasGrille, 50);
    EXPECT_EQ(neuf.Circuit.TailleX, 6700);
}

// The scroll offset belongs to the view: fitting keeps it within what the
// bars can show, and a work area that fits whole is shown from its corner.
TEST(DemarrageVue, FittingKeepsTheScrollOffsetInTheView)
{
    EtatApplication etat;
    ASSERT_TRUE(AppliquerZoom(etat.Vue, 3));
    EXPECT_FALSE(AppliquerZoom(etat.Vue, 4));
    EXPECT_EQ(etat.Vue.EchelleEcran, etat.Vue.EchelleBase * 10);
    etat.Vue.BarreX = 30000;
    etat.Vue.BarreY = 100;
    const AjustementVue a = AjusterVue(etat.Vue, etat.Circuit, 1200, 800);
    EXPECT_TRUE(a.X.Active);
    EXPECT_EQ(etat.Vue.BarreX, a.X.Max) << "beyond the bar's end: its end";
    EXPECT_EQ(etat.Vue.BarreY, 100);
    EXPECT_EQ(etat.Vue.LargeurImage, 1201);

    ASSERT_TRUE(AppliquerZoom(etat.Vue, 0));
    AjusterVue(etat.Vue, etat.Circuit, 1200, 800);
    EXPECT_EQ(etat.Vue.BarreX, 0);
    EXPECT_EQ(etat.Vue.BarreY, 0);
    EXPECT_EQ(etat.Vue.LargeurImage, 804);
    EXPECT_EQ(etat.Vue.HauteurImage, 570);
}

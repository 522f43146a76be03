/*
 * Tests the ImpImpr print dialog on the small board of ImpressionEssai. It checks which controls
 * each print style and layer box enables or shows, which arguments each printed view receives, and
 * which text size and paper placement the dialog takes. The fixture replaces the window's
 * ImprimerVue with a recorder, so OK adds one Appel per printed view instead of drawing. Show1
 * runs once in the constructor and again wherever a test needs a fresh opening. Print jobs are
 * counted by the in-memory printers.
 */
#include "ImpressionEssai.h"
#include "ui/output/ImpImpr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One recorded view: its placement and a copy of the options, taken when the call is made.
struct Appel {
    int32_t X, Y;
    OptionsImplantation Options;
};

class ImpImprTest : public ::testing::Test, protected ImpressionEssai {
protected:
    ImpImprTest()
    {
        // Set before Show1, so prints from the first opening on are recorded. The bands and
        // renderer arguments are ignored.
        fenetre.ImprimerVue = [this](int32_t x, int32_t y, ImpressionBandes&, CircuitRendu&,
                                     OptionsImplantation& options) { appels.push_back({x, y, options}); };
        fenetre.Show1();
    }

    ImpImpr fenetre{services};
    std::vector<Appel> appels;
};

} // namespace

TEST_F(ImpImprTest, StyleSetsWhichControlsApply)
{
    // Each row holds a style's radio button as a pointer to member, then whether the copper boxes,
    // the solid boxes, the first angle controls and the second angle controls are enabled.
    const struct {
        QRadioButton* ImpImpr::*style;
        bool cuivres, solides, angle1, angle2;
    } cas[] = {
        {&ImpImpr::StyleN, true, true, true, false},
        {&ImpImpr::Style1, false, false, true, false},
        {&ImpImpr::Style2, false, false, false, true},
        {&ImpImpr::Style12, false, false, true, true},
    };
    // The first opening: both real views, the boxes disabled but checked.
    EXPECT_TRUE(fenetre.Style12->isChecked());
    EXPECT_FALSE(fenetre.ChkCU1->isEnabled());
    EXPECT_TRUE(fenetre.ChkCU1->isChecked());
    EXPECT_TRUE(fenetre.LdAngle2->isVisible());
    // The styles are clicked in turn, so each row checks the state reached from the previous
    // style, not only from the first opening.
    for (const auto& c : cas) {
        (fenetre.*c.style)->click();
        const char* nom = qPrintable((fenetre.*c.style)->text());
        for (QWidget* w : {fenetre.ChkCU1, fenetre.ChkCU2})
            EXPECT_EQ(w->isEnabled(), c.cuivres) << nom;
        for (QWidget* w : {fenetre.ChkSol1, fenetre.ChkSol2})
            EXPECT_EQ(w->isEnabled(), c.solides) << nom;
        // Angle controls that do not apply are hidden as well as disabled.
        for (QWidget* w : std::initializer_list<QWidget*>{fenetre.LdAngle, fenetre.Label2}) {
            EXPECT_EQ(w->isEnabled(), c.angle1) << nom;
            EXPECT_EQ(w->isVisible(), c.angle1) << nom;
        }
        for (QWidget* w : std::initializer_list<QWidget*>{fenetre.LdAngle2, fenetre.Label4}) {
            EXPECT_EQ(w->isEnabled(), c.angle2) << nom;
            EXPECT_EQ(w->isVisible(), c.angle2) << nom;
        }
    }
}

TEST_F(ImpImprTest, LayerSolAndLayerTxtEnableTheirOptions)
{
    // In the normal style, unchecking SOL disables both per-face solid boxes; checking it again
    // enables them.
    fenetre.StyleN->click();
    fenetre.ChkSOL->click();
    EXPECT_FALSE(fenetre.ChkSol1->isEnabled());
    EXPECT_FALSE(fenetre.ChkSol2->isEnabled());
    EXPECT_TRUE(fenetre.ChkCU1->isEnabled()) << "the copper layers do not follow SOL";
    fenetre.ChkSOL->click();
    EXPECT_TRUE(fenetre.ChkSol1->isEnabled());

    // TXT starts checked, so this click unchecks it and disables every text option.
    fenetre.ChkTXT->click();
    for (QWidget* w : std::initializer_list<QWidget*>{fenetre.ChkTxtRef, fenetre.ChkTxtValeur, fenetre.Label3,
                                                      fenetre.LdTxt, fenetre.ChkTxtF})
        EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
    EXPECT_TRUE(fenetre.ChkTxtRef->isChecked()) << "a disabled box keeps its value";
    fenetre.Style1->click();
    EXPECT_FALSE(fenetre.ChkTxtRef->isEnabled()) << "whatever the style";
    fenetre.ChkTXT->click();
    EXPECT_TRUE(fenetre.LdTxt->isEnabled());
}

// The arguments of each view, for each style, with the layer and solid boxes
// set against what the real views pass, so that a box wrongly read shows.
TEST_F(ImpImprTest, EachStylePrintsItsViewsWithTheirArguments)
{
    // One expected view. reelle is 0 for the normal view and 1 or 2 for a real view; 2 selects
    // face 2's placement below.
    struct Vue {
        bool cu1, cu2, sol1, sol2, flip;
        int16_t rotation, reelle;
    };
    const struct {
        QRadioButton* ImpImpr::*style;
        std::vector<Vue> vues;
    } cas[] = {
        {&ImpImpr::StyleN, {{true, false, false, true, false, 90, 0}}},
        {&ImpImpr::Style1, {{false, true, true, false, false, 90, 1}}},
        {&ImpImpr::Style2, {{true, false, false, true, true, 180, 2}}},
        {&ImpImpr::Style12, {{false, true, true, false, false, 90, 1}, {true, false, false, true, true, 180, 2}}},
    };
    // Each style is printed from a fresh opening with the same box and list settings, so only the
    // style differs between rows.
    for (const auto& c : cas) {
        appels.clear();
        fenetre.Show1();
        (fenetre.*c.style)->click();
        fenetre.ChkCU2->setChecked(false);
        fenetre.ChkSol1->setChecked(false);
        fenetre.ChkTxtF->setChecked(false);
        fenetre.ChkTxtValeur->setChecked(false);
        fenetre.ChkGrille->setChecked(false);
        fenetre.LdTxt->setCurrentIndex(6);
        fenetre.LdZoom->setCurrentIndex(2);
        fenetre.LdAngle->setCurrentIndex(1);
        fenetre.LdAngle2->setCurrentIndex(2);
        fenetre.ImpNB->click();
        fenetre.PosFace1X = 0.5;
        fenetre.PosFace1Y = 0.0125;  // 2.5 pixels: to even
        fenetre.PosFace2X = 1;
        fenetre.PosFace2Y = 1.5;
        fenetre.ButOK->click();
        const char* nom = qPrintable((fenetre.*c.style)->text());
        ASSERT_EQ(appels.size(), c.vues.size()) << nom;
        for (size_t i = 0; i < appels.size(); ++i) {
            const OptionsImplantation& o = appels[i].Options;
            const Vue& v = c.vues[i];
            const bool face2 = v.reelle == 2;
            // Placements are scaled by 200: face 1's (0.5, 0.0125) gives (100, 2.5), rounded to 2,
            // and face 2's (1, 1.5) gives (200, 300).
            EXPECT_EQ(appels[i].X, face2 ? 200 : 100) << nom;
            EXPECT_EQ(appels[i].Y, face2 ? 300 : 2) << nom;
            EXPECT_FALSE(o.ReglagesMenus) << nom;
            EXPECT_TRUE(o.FondTransparent) << nom << ": \"Texte sur fond blanc\" unchecked";
            EXPECT_EQ(o.TailleTexte, 10.0f) << nom;
            EXPECT_TRUE(o.TxtRef) << nom;
            EXPECT_FALSE(o.TxtValeur) << nom;
            EXPECT_EQ(o.LayerCU1, v.cu1) << nom;
            EXPECT_EQ(o.LayerCU2, v.cu2) << nom;
            EXPECT_TRUE(o.LayerSOL) << nom;
            EXPECT_TRUE(o.LayerTXT) << nom;
            EXPECT_FALSE(o.GrilleVisible) << nom;
            // 2 × 2.88 / 14.4 is computed here in float, so the exact comparison holds only for
            // the same single-precision arithmetic.
            EXPECT_EQ(o.Echelle, 2.0f * 2.88f / 14.4f) << nom << ": single precision";
            EXPECT_EQ(o.SolFace1, v.sol1) << nom;
            EXPECT_EQ(o.SolFace2, v.sol2) << nom;
            EXPECT_EQ(o.Rotation, v.rotation) << nom;
            EXPECT_EQ(o.PFlipY, v.flip) << nom;
            EXPECT_EQ(o.ModeCouleurImpr, 2) << nom << ": grey levels";
            EXPECT_EQ(o.VueReelle, v.reelle) << nom;
        }
        // OK hides the dialog after printing.
        EXPECT_FALSE(fenetre.isVisible()) << nom;
    }
    // Four OK clicks gave four jobs, although Style12 made two view calls.
    EXPECT_EQ(imprimantes.Travaux, 4) << "one job per print, both views on one sheet";

    // A last print in colour with the normal view, with face 1's solid box checked again.
    appels.clear();
    fenetre.Show1();
    fenetre.StyleN->click();
    fenetre.ImpCoul->click();
    fenetre.ChkSol1->setChecked(true);
    fenetre.ButOK->click();
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].Options.ModeCouleurImpr, 1) << "\"Couleur\", never the screen colours";
    EXPECT_TRUE(appels[0].Options.SolFace1 && appels[0].Options.SolFace2) << "all solids in a normal view";
}

TEST_F(ImpImprTest, TextSizeFollowsTheMainWindowAtEveryOpening)
{
    // Each Show1 reloads the text size from Menu_TexteT and drops the index chosen before Cancel:
    // 8 at first, 11 once the setting is changed.
    EXPECT_EQ(fenetre.LdTxt->currentText(), "8");
    fenetre.LdTxt->setCurrentIndex(0);
    fenetre.ButAnnuler->click();
    etat.Reglages.Menu_TexteT = 11;
    fenetre.Show1();
    EXPECT_EQ(fenetre.LdTxt->currentText(), "11");
}

TEST_F(ImpImprTest, OnlyTheFacesOfTheStyleArePlacedAndPreviewed)
{
    // Style2 prints only face 2, so a click meant to place face 1 is ignored.
    fenetre.Style2->click();
    fenetre.PosFace1X = fenetre.PosFace2X = 0;
    // e is paper pixels per unit, so a click at (2e, 2e) lies 2 units across. Face 2's X is then
    // stored as 2 - 0.5 = 1.5.
    const double e = fenetre.Papier.EchellePapier();
    fenetre.ImagePapier_MouseDown(1, 2 * e, 2 * e);
    EXPECT_EQ(fenetre.PosFace1X, 0) << "face 1 is not printed in this style";
    fenetre.ImagePapier_MouseDown(2, 2 * e, 2 * e);
    EXPECT_NEAR(fenetre.PosFace2X, 2 - 0.5, 1e-6);
}

/*
 * PreparerReglagesImplantation turns layout options and the render state into SolMode and SFont.
 * The values come from the option fields, or from the editor's menu settings when ReglagesMenus is
 * set.
 */
#include "core/render/ReglagesImplantation.h"
#include "support/EtatRendu.h"

#include <gtest/gtest.h>

namespace {

TEST(ReglagesImplantation, SolidsChoiceFromTheTwoFaceWishes)
{
    EtatRendu etat;
    struct Cas {
        bool face1, face2;
        int16_t solMode;
    };
    // Both faces or neither give 0, face 1 alone gives 1, and face 2 alone gives 2.
    for (const Cas cas : {Cas{true, true, 0}, Cas{false, false, 0}, Cas{true, false, 1}, Cas{false, true, 2}}) {
        OptionsImplantation options;
        options.SolFace1 = cas.face1;
        options.SolFace2 = cas.face2;
        EXPECT_EQ(PreparerReglagesImplantation(etat.Rendu, options).SolMode, cas.solMode)
            << cas.face1 << cas.face2;
    }
    OptionsImplantation options;
    options.TailleTexte = 4.25f;
    // 4.25 doubled is 8.5, which gives 8.
    EXPECT_EQ(PreparerReglagesImplantation(etat.Rendu, options).SFont, 8) << "twice the size, rounded";
}

TEST(ReglagesImplantation, EditorSettingsWithoutACheckedTextSizeGiveNoTextHeight)
{
    EtatRendu etat;
    OptionsImplantation options;
    // With ReglagesMenus set, the menus in etat.Reglages decide: Menu_TexteT 3 gives size 0, and
    // 12 gives 24.
    options.ReglagesMenus = true;
    etat.Reglages.Menu_TexteT = 3;
    EXPECT_EQ(PreparerReglagesImplantation(etat.Rendu, options).SFont, 0);
    etat.Reglages.Menu_TexteT = 12;
    etat.Reglages.Menu_LayersCompo = ChoixSolides::Face2;
    const ReglagesImplantation r = PreparerReglagesImplantation(etat.Rendu, options);
    EXPECT_EQ(r.SFont, 24);
    EXPECT_EQ(r.SolMode, 2);
}

} // namespace

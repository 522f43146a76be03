#include "core/model/Composant.h"
#include "core/model/Piste.h"
#include "core/model/TexteCuivre.h"

#include <gtest/gtest.h>

namespace {

ReglagesAffichage Reglages(bool cu1, bool cu2, ChoixSolides solides = ChoixSolides::Tous)
{
    ReglagesAffichage r;
    // SOL and TXT are cleared to show that they play no part.
    r.Menu_LayersNum = {cu1, cu2, false, false};
    r.Menu_LayersCompo = solides;
    return r;
}

struct Cas {
    int16_t Face;
    bool cu1, cu2;
    ChoixSolides solides;
    bool visible;
};

} // namespace

TEST(IsVisible, ComposantFollowsItsCopperFacesAndTheSolidsChoice)
{
    using enum ChoixSolides;
    const Cas cas[] = {
        // Through-hole: either copper layer will do.
        {1, true, false, Tous, true}, {1, false, true, Tous, true}, {1, false, false, Tous, false},
        {2, true, false, Tous, true}, {2, false, true, Tous, true}, {2, false, false, Tous, false},
        // Surface-mount: only the face that holds the pads.
        {3, false, true, Tous, true}, {3, true, false, Tous, false},
        {4, true, false, Tous, true}, {4, false, true, Tous, false},
        // Face 1 only hides faces 2 and 4; face 2 only hides faces 1 and 3.
        {1, true, true, Face1, true}, {3, true, true, Face1, true},
        {2, true, true, Face1, false}, {4, true, true, Face1, false},
        {1, true, true, Face2, false}, {3, true, true, Face2, false},
        {2, true, true, Face2, true}, {4, true, true, Face2, true},
        // A face outside 1 to 4 is never shown.
        {0, true, true, Tous, false}, {5, true, true, Tous, false},
    };
    for (const auto& c : cas) {
        Composant compo;
        compo.Face = c.Face;
        EXPECT_EQ(compo.IsVisible(Reglages(c.cu1, c.cu2, c.solides)), c.visible)
            << "Face " << c.Face << " CU1 " << c.cu1 << " CU2 " << c.cu2
            << " solides " << static_cast<int>(c.solides);
    }
}

TEST(IsVisible, PisteAndTexteCuivreFollowTheirCopperFace)
{
    const struct { int16_t Face; bool cu1, cu2, piste, texte; } cas[] = {
        {1, true, false, true, true},   {1, false, true, false, false},
        {2, true, false, false, false}, {2, false, true, true, true},
        // A track of any other face follows CU2; a text of face 3 lies on both.
        {3, true, false, false, true},  {3, false, true, true, true}, {3, false, false, false, false},
        {0, true, false, false, false}, {0, false, true, true, false},
    };
    for (const auto& c : cas) {
        Piste piste;
        piste.Face = c.Face;
        TexteCuivre texte;
        texte.Face = c.Face;
        // The solids choice plays no part for copper objects.
        const auto reglages = Reglages(c.cu1, c.cu2, ChoixSolides::Face2);
        EXPECT_EQ(piste.IsVisible(reglages), c.piste) << "Piste Face " << c.Face << " CU1 " << c.cu1;
        EXPECT_EQ(texte.IsVisible(reglages), c.texte) << "Texte Face " << c.Face << " CU1 " << c.cu1;
    }
}

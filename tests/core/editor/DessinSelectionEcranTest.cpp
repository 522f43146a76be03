/*
 * Checks, through the real screen renderer drawing into a recording image, that a pasted group
 * followed by the mouse leaves nothing behind. A component and a track are put on the clipboard
 * lists and pasted with the selection commands. The group is then moved three times with
 * BougerSelectionMultiple and ended by a right click with CliquerSelectionMultiple. Finally the
 * pixel rows must equal those read before the paste, and each distinct not-xor segment must have
 * been drawn an even number of times.
 */
#include "PlateauSelection.h"

#include "core/editor/BoutonsSouris.h"
#include "core/editor/CommandesSelection.h"
#include "core/editor/DessinSelectionEcran.h"
#include "core/editor/souris/SelectionMultiple.h"
#include "core/render/ImageEnregistree.h"
#include "support/EtatVueEditeur.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace {

// The not-xor segments drawn, each with the number of times it was drawn.
std::map<std::tuple<int32_t, int32_t, int32_t, int32_t, uint32_t, int32_t, bool>, int>
SegmentsNonXor(const ImageEnregistree& image)
{
    // The key holds every property of a segment, so two drawings count together only when they
    // match in ends, colour, width and dash; an even count then means each ghost was drawn over
    // again.
    std::map<std::tuple<int32_t, int32_t, int32_t, int32_t, uint32_t, int32_t, bool>, int> segments;
    for (const auto& t : image.TracesDeSorte(ImageEnregistree::Trace::Sorte::Segment))
        if (t.nonXor)
            ++segments[{t.x1, t.y1, t.x2, t.y2, t.couleur, t.largeur, t.pointille}];
    // The map is empty when no not-xor segment was traced, which the test uses to show that the
    // moves drew ghosts at all.
    return segments;
}

} // namespace

// Through the real renderers: a pasted group followed by the mouse and then
// turned leaves the picture as it was, every ghost erased where it was drawn.
TEST(DessinSelectionEcran, AFloatingGroupLeavesNoGhostBehind)
{
    EtatVueEditeur etat;
    BoiteMessageEnregistree boite;
    DessinSelectionEnregistre fenetreSouris{etat.Circuit};
    AiguillageSouris aiguillage{etat, fenetreSouris, boite};
    EtatSouris& souris = aiguillage.Souris;
    souris.ActionEnCours = ActionsSouris::SelectionUnParUn;
    ImageEnregistree image(804, 570);
    const FenetreEditeur fenetre = etat.Fenetre();
    DessinSelectionEcran dessin(fenetre, image);

    auto type = std::make_shared<TypeCompo>();
    type->AddPastille(0, 0, 1, 80, 26);
    type->AddPastille(300, 0, 3, 80, 26);
    type->AddSolide(150, 0, 50, 400, 100, 100, 0, 0, 0);
    auto compo = std::make_shared<Composant>();
    compo->typec = type, compo->X = 1000, compo->Y = 1000, compo->Ref = "R1";
    auto piste = std::make_shared<Piste>();
    piste->AddNoeud(800, 800), piste->AddNoeud(1600, 1200);
    etat.Circuit.Liste_CompoPP.push_back(compo);
    etat.Circuit.Liste_PistePP.push_back(piste);

    // These rows are read before the paste, so the final comparison covers everything that the
    // paste, the moves and the click drew.
    const auto pixels = image.LireLignesPixels();
    ASSERT_TRUE(CommandesSelection(aiguillage, etat, boite, dessin).Coller());
    etat.Vue.ImageFraiche = true;
    for (auto [x, y] : {std::pair{1500, 1500}, {1550, 1500}, {2000, 900}})
        BougerSelectionMultiple(static_cast<int16_t>(x), static_cast<int16_t>(y), souris, etat, dessin);
    // Without this check, the even-count loop below would pass on an empty map.
    ASSERT_FALSE(SegmentsNonXor(image).empty());
    CliquerSelectionMultiple(0, 0, BoutonsSouris::Droit, 0, false, souris, etat, dessin);

    // An odd count means a ghost was drawn where nothing later drew it again to erase it.
    for (const auto& [segment, fois] : SegmentsNonXor(image))
        EXPECT_EQ(fois % 2, 0);
    EXPECT_EQ(image.LireLignesPixels(), pixels);
}

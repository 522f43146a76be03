/*
 * Checks the list height and the top of the ID list that DisposerListesComposant gives for a panel
 * height: from 4962 to 5352 the panel gains 390 and each value gains 195, half of it.
 */
#include "core/editor/ListesPanneauComposant.h"

#include <gtest/gtest.h>

TEST(ListesPanneauComposant, TheListsShareThePanelBeyondItsDesignHeight)
{
    const struct {
        double panneau, hauteur, haut;
    } cas[] = {{4962, 1425, 3420}, {5352, 1620, 3615}, {4963, 1425.5, 3420.5}, {4000, 944, 2939}};
    for (const auto& c : cas) {
        const ListesPanneauComposant l = DisposerListesComposant(c.panneau);
        EXPECT_DOUBLE_EQ(l.Hauteur, c.hauteur) << c.panneau;
        EXPECT_DOUBLE_EQ(l.HautListeID, c.haut) << c.panneau;
    }
}

/*
 * Checks the rotation step chosen from the modifier keys and the single fold of a component angle.
 * The step is 90 by default, 45 with Ctrl and 1 with Alt, and Shift turns it the other way. A fold
 * adds or takes away 360 once, so 360 stays 360 and -449 only reaches -89.
 */
#include "core/editor/BoutonsSouris.h"
#include "core/editor/RotationSouris.h"

#include <gtest/gtest.h>

TEST(RotationSouris, StepForEveryModifierCombination)
{
    using namespace TouchesSouris;
    const struct {
        int16_t touches;
        int16_t pas;
    } cas[] = {
        {0, 90},
        {Shift, -90},
        {Ctrl, 45},
        {Ctrl | Shift, -45},
        {Alt, 1},
        {Alt | Shift, -1},
        {Alt | Ctrl, 1},  // Alt wins over Ctrl
        {Alt | Ctrl | Shift, -1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PasRotation(c.touches), c.pas) << "modifiers " << c.touches;
}

TEST(RotationSouris, ComponentAngleIsFoldedOnceKeeping360)
{
    const struct {
        int32_t brut;
        int16_t plie;
    } cas[] = {
        {90, 90}, {360, 360}, {450, 90}, {361, 1}, {-90, 270}, {-1, 359}, {0, 0},
        {-449, -89},  // a typed -359 turned by -90: one fold only
    };
    for (const auto& c : cas)
        EXPECT_EQ(PlierAngleComposant(c.brut), c.plie) << c.brut;
}

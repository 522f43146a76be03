#pragma once

class QRadioButton;

// Puts the option button in the exclusive group of the widget that holds it,
// the group made with its first option. Each frame's options then form a
// group of their own: Qt's own exclusivity takes every option button below
// the holder, those of a frame nested in it included, so a chosen option of
// the nested frame would let a click on the chosen option of the outer frame
// leave the outer group without any. A button without a holder stays alone.
void JoindreGroupeOptions(QRadioButton& option);

#pragma once

#include <array>
#include <cstdint>

// The pad-size coefficient popup's value and its four thumb wheels (steps of
// 1000, 100, 10 and 1 per mille), with their step buttons and the label's
// double click. The same controls stand in the component property dialog.
// Each change gives true when the value was accepted: the label and the
// preview are then drawn again.
class MolettesCoef {
public:
    static constexpr int16_t CoefMin = 100;     // 10.0 %
    static constexpr int16_t CoefMax = 10000;   // 1000.0 %
    static constexpr int16_t CoefDefaut = 1000; // 100.0 %
    // Per mille by wheel, left to right: Img1000, Img100, Img10, Img1.
    static constexpr std::array<int16_t, 4> PasMolettes{1000, 100, 10, 1};

    int16_t CoefCourant = CoefDefaut;
    static constexpr int16_t PasMolette = 8;  // pixels of vertical drag per step
    // By wheel: the last pointer height seen over it, and the upward drag not
    // yet turned into steps (its sign kept). Both last from one use of the
    // popup to the next.
    std::array<int32_t, 4> DernierY{};
    std::array<int32_t, 4> Cumul{};

    // The only way the value changes: a result outside 100..10000 is ignored
    // whole, without clamping, even from a start value already outside it.
    bool AjouterCoef(int64_t delta);

    // The step-up or step-down button of a wheel (0 to 3).
    bool Bouton(int molette, bool monter);

    // Double click on the label: back to 100.0 %.
    bool DoubleCliquer();

    // A mouse move over a wheel (0 to 3) with the buttons held (BoutonsSouris
    // bits) and the pointer height in pixels; the wheel keeps the mouse while
    // a button is held, so heights beyond the picture come too. Only a drag
    // with exactly the left button turns the wheel: upward raises, one step
    // per PasMolette pixels; steps the range refuses are lost.
    bool DeplacerMolette(int molette, int16_t boutons, double y);
};

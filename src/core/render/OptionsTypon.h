#pragma once

#include <cstdint>

// The choices of a copper artwork, as the artwork dialogs and the dossier
// generator make them.
struct OptionsTypon {
    static constexpr int16_t GravureNormale = 1;
    static constexpr int16_t GravurePlanMasse = 2;  // with a ground plane
    static constexpr int16_t GravureAnglaise = 3;   // "A l'anglaise": the plane-mode artwork inverted inside the board

    int16_t Cu = 1;            // copper face drawn, 1 or 2
    bool Inverse = false;      // mirrored top to bottom
    bool CmsMode = false;      // surface-mount pads are never drilled
    double Echelle = 0.12;     // pixels per mil (printer pixels when printing)
    double CoefPastille = 1;   // pad size factor, 1 = 100 %
    double CoefPiste = 1;      // track width factor
    int16_t ModeGravure = GravureNormale;
    int16_t EpaisseurPM = 0;   // ground-plane isolation, mil, counted on both sides
    bool TexteNegatif = false; // copper texts cut out of the ground plane
    int16_t Rotation = 0;      // 0, 90, 180 or 270
};

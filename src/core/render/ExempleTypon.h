#pragma once

#include "core/model/Couches.h"
#include "core/render/ImageDessin.h"
#include "core/render/OptionsTypon.h"

#include <cstdint>

// The sample that the artwork option windows show: one through-hole component
// with two pads, a track on each face and a copper text, drawn once as the
// placement on screen and once per face as the artwork the options give.
// Every window that offers these options reads its own controls into one of
// these and draws with it, so that they all show the same thing.
struct ExempleTypon {
    int32_t CoeffPastille = 100;   // pad thickness, percent
    int32_t CoeffPiste = 100;      // track thickness, percent
    int32_t EcartPlanMasse = 20;   // ground-plane gap on each side, mil
    int16_t ModeGravure = OptionsTypon::GravureNormale;
    bool Inverse = false;          // face 1 mirrored instead of face 2
    bool TexteNegatif = false;     // copper text as white letters in the plane

    // The gap and copper-text controls only matter with a ground plane.
    bool PlanMasse() const { return ModeGravure != OptionsTypon::GravureNormale; }

    // Clears and redraws the three pictures (the same size; the placement's
    // size sets the units) in the screen colours. Draws the same pictures for
    // the same options, whatever the pictures held before.
    void Dessiner(const JeuCouleurs& CouleursNormal, ImageDessin& TexImp, ImageDessin& TexCU1,
                  ImageDessin& TexCU2) const;
};

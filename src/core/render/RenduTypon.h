#pragma once

#include "core/render/CederBoucle.h"
#include "core/render/CircuitRendu.h"
#include "core/render/ImageDessin.h"
#include "core/render/ImpressionBandes.h"
#include "core/render/OptionsTypon.h"

#include <cstdint>

// The copper artwork ("typon") of one face: black copper on white, the board
// edge outlined, optionally mirrored top to bottom and turned about the centre
// of the work area. With a ground plane (GravurePlanMasse) the board is black
// copper and every element is surrounded by a white isolation channel
// EpaisseurPM wide in all (half on each side); "A l'anglaise" (GravureAnglaise)
// is that artwork inverted inside the board rectangle. Copper texts are
// placed so that they read correctly once etched from the artwork's side.
//
// Both refuse a work area whose pixels their target cannot hold (ErreurRendu)
// before drawing anything.

// Prints the artwork with its top-left corner at page pixel (PosX, PosY),
// through the scratch picture in screen-sized bands. Draws on the page it is
// given; starts no page and ends no job, so both faces can share a page.
void ImprimerTypon(int32_t PosX, int32_t PosY, ImpressionBandes& sortie, CircuitRendu& circuit,
                   const OptionsTypon& options);

// Draws the artwork into `Ctrl`, which the caller has sized to the work area at
// options.Echelle (EtendueImageCircuit) and cleared white. At 90 and 270
// degrees the picture's width and height are exchanged. Yields inside each
// flip of the picture.
void DessinerTyponImage(ImageDessin& Ctrl, const CederBoucle& ceder, CircuitRendu& circuit,
                        const OptionsTypon& options);

#pragma once

#include "core/render/CederBoucle.h"
#include "core/render/CircuitRendu.h"
#include "core/render/ImageDessin.h"
#include "core/render/ImpressionBandes.h"
#include "core/render/OptionsImplantation.h"

#include <cstdint>

// The placement drawing ("implantation"): the work area and the board, the dot
// grid, copper texts, tracks and components with their bodies, references and
// values, in the chosen colour set, optionally turned about the centre of the
// work area, mirrored (PFlipY: the view from face 2, component texts still
// reading normally) or reduced to a real view of one face (VueReelle). Copper
// texts of face 1 read mirrored, as seen through the board from the component
// side.
//
// Both set ImageFraiche and refuse a work area whose pixels their target
// cannot hold (ErreurRendu) before drawing anything.

// Prints the drawing with its top-left corner at page pixel (PosX, PosY),
// through the scratch picture in screen-sized bands. Starts no page and ends no
// job, so both real views can share a page.
void ImprimerImplantation(int32_t PosX, int32_t PosY, ImpressionBandes& sortie, CircuitRendu& circuit,
                          OptionsImplantation& options);

// Draws the placement into `Ctrl`, which the caller has sized to the work area
// at options.Echelle (EtendueImageCircuit); the picture is cleared first, and
// at 90 and 270 degrees its width and height are exchanged. Yields inside each
// flip of the picture.
void DessinerImageCircuit(ImageDessin& Ctrl, const CederBoucle& ceder, CircuitRendu& circuit,
                          OptionsImplantation& options);

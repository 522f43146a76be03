#pragma once

#include "core/model/Composant.h"
#include "core/model/Couches.h"
#include "core/render/RepereRendu.h"

#include <cstdint>

class MesuresComposants;
class SurfaceDessin;

// A placed component drawn on each target. It works out its placement (see
// PlacementComposant.h), sets the canvas's colours and pens, and hands the
// placement to the pads, bodies and leads of its type; it draws its reference
// and value texts itself, never turned or mirrored. A Face outside 1 to 4
// draws nothing.
//
// Couleurs is the colour set the renderer chose (normal, selection, print),
// Layers the shown layers (CU1, CU2, SOL, TXT). Pads take colour 4 on a
// through-hole component, the CU2 colour on face 3 and the CU1 colour on
// face 4, and are drawn when a copper layer of theirs is shown. SolMode cuts
// the bodies, leads and texts of the faces it hides: 1 the mirrored ones
// (faces 2 and 4), 2 the others. Texts, drawn only with the copy pen and the
// TXT layer, are SFont pixels high at 0.12 pixel per mil, in Arial, the
// reference bold above the centre and the value below (a single one
// centred), on the canvas's background unless Ctrl.FontTransparent().
// StyleFaceCachee is the pen of bodies and leads seen through the board.

// The editor's board picture; texts wholly outside the visible window are
// not drawn, pads receive the window to skip themselves, and a component
// whose pads, bodies and leads cannot reach the picture (EmpriseComposant.h)
// sets their pen state without drawing them. Mesures holds what the
// drawing of the caller's list of components works out once.
void Dess(const Composant& c, SurfaceDessin& Ctrl, int16_t StyleFaceCachee, int32_t SFont, bool TxtRef,
          bool TxtValeur, const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle, int16_t BarreX,
          int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax, int16_t SolMode,
          MesuresComposants& Mesures);

// A placement image. A mirrored placement takes two passes: PFlipY (the
// picture is turned upside down afterwards) draws pads, bodies and leads, the
// far faces dotted; then, after the flip, PFlipY with TxtFlipY draws the texts
// alone at their flipped place so that they read normally.
void Dess2(const Composant& c, SurfaceDessin& Ctrl, const RepereImage& Repere, int16_t StyleFaceCachee,
           int32_t SFont, bool TxtRef, bool TxtValeur, const JeuCouleurs& Couleurs, const JeuLayers& Layers,
           float Echelle, int16_t SolMode, bool PFlipY, bool TxtFlipY = false);

// A placement drawing on a printed band at (DX, DY); ImprTailleY is the height
// of the picture being flipped, used by the text pass.
void Dess3(const Composant& c, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
           int16_t StyleFaceCachee, int32_t SFont, bool TxtRef, bool TxtValeur, const JeuCouleurs& Couleurs,
           const JeuLayers& Layers, float Echelle, int16_t SolMode, bool PFlipY, bool TxtFlipY = false,
           int32_t ImprTailleY = 0);

// The copper artwork of face Cu: pads only, all in Couleur. A surface-mount
// component appears only on the artwork of its own copper face, undrilled
// when CmsMode. See DessinPastille.h for EpaisseurPM, CoefPastille, Mirroir.
void Typon(const Composant& c, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, bool CmsMode,
           int16_t Cu, double Echelle, int16_t EpaisseurPM, double CoefPastille, double Mirroir);

// The same on a printed band at (DX, DY).
void ImprTypon(const Composant& c, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
               int32_t Couleur, bool CmsMode, int16_t Cu, double Echelle, int16_t EpaisseurPM, double CoefPastille,
               int32_t Mirroir);

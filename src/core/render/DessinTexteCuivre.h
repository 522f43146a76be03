#pragma once

#include "core/model/Couches.h"
#include "core/model/TexteCuivre.h"
#include "core/render/RepereRendu.h"
#include "core/render/SurfaceDessin.h"
#include "core/render/TextesInfosCircuit.h"

#include <cstdint>

// A copper text drawing itself on each target. Every one of them draws what
// the text shows (TexteAffiche: the circuit-information field of a linked
// text, Lien 0 to 7), leaving the text as it is; it builds its font, measures
// the shown text and places the top-left corner of its cell so that the text
// is centred on (X, Y), turned by `angle`.
//
// Mirrored output (Mirroir 0 or more) turns the glyphs by 180 degrees and
// mirrors y inside the height Mirroir; the caller draws into a picture turned
// upside down and turns it back, which leaves a left-right mirror image.
// Mirroir below 0 is plain output.
//
// Pixel values that do not fit their target raise ErreurRendu.

// The editor view, scrolled to (BarreX, BarreY) mil at the picture's top-left
// corner; a text whose bounding circle lies outside the visible window
// XAmin..XAmax, YAmin..YAmax is measured but not drawn. With the copy pen the
// glyphs are drawn; with the not-xor pen only the outline of the text's box,
// so that a ghost drawn twice vanishes; with any other pen nothing. CoulCU3
// picks the colour of a face-3 text: 0 that of index 4, 1 CU1, 2 CU2.
void Dess(const TexteCuivre& texte, const TextesInfosCircuit& Infos, SurfaceDessin& Ctrl, const JeuCouleurs& Couleurs,
          const JeuLayers& Layers, float Echelle, int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin,
          int16_t XAmax, int16_t YAmax, double Mirroir = -1, int16_t CoulCU3 = 0);

// A placement image, through the picture transform.
void Dess2(const TexteCuivre& texte, const TextesInfosCircuit& Infos, SurfaceDessin& Ctrl, const RepereImage& Repere,
           const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle, double Mirroir = -1,
           int16_t CoulCU3 = 0);

// A band of a printed placement, offset by (DX, DY), through the page transform.
void Dess3(const TexteCuivre& texte, const TextesInfosCircuit& Infos, int32_t DX, int32_t DY, SurfaceDessin& Ctrl,
           const RepereImpr& Repere, const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle,
           int32_t Mirroir = -1, int16_t CoulCU3 = 0);

// The artwork image of copper face Cu (a face-3 text lies on both) in the
// single colour Couleur; the text's cell is filled with the background in
// the gap-cutting pass (EpaisseurPM not 0), never otherwise.
void Typon(const TexteCuivre& texte, const TextesInfosCircuit& Infos, SurfaceDessin& Ctrl, const RepereImage& Repere,
           int32_t Couleur, int16_t Cu, double Echelle, int16_t EpaisseurPM, double Mirroir);

// A band of the printed artwork of copper face Cu, offset by (DX, DY).
void ImprTypon(const TexteCuivre& texte, const TextesInfosCircuit& Infos, int32_t DX, int32_t DY, SurfaceDessin& Ctrl,
               const RepereImpr& Repere, int32_t Couleur, int16_t Cu, double Echelle, int16_t EpaisseurPM,
               int32_t Mirroir);

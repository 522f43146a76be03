#pragma once

#include "core/model/Composant.h"
#include "core/model/Piste.h"
#include "core/model/TexteCuivre.h"
#include "core/render/FenetreEditeur.h"
#include "core/render/ImageDessin.h"

#include <cstdint>
#include <string_view>

// One board object, or a floating group, drawn over the editor view as it
// stands. The draw mode is the caller's: SurfaceDessin::ModeCopie (13)
// commits the object; ModeNonXor (10) draws a ghost, which drawing again at
// the same place with the same pen erases, restoring every pixel.

// Leaves the pen 1 pixel wide.
void DessinerPisteEcran(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode, const Piste& piste);

// Its texts only with the copy pen, on an opaque background when the
// texts-on-white setting is on; leaves the fill and pen styles as they are.
void DessinerComposantEcran(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode,
                            const Composant& composant);

void DessinerTexteCuivreEcran(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode,
                              const TexteCuivre& texte);

// The move sets when `Selecteur` is "2", else the clipboard sets: their copper
// texts, tracks and components. A ghost (ModeNonXor) has its runs noted in the
// picture's ghost journal, in place of the last one.
void DessinerGroupeFlottant(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode,
                            std::string_view Selecteur);

// The ghost of a group that has moved by (dx, dy) mil, and changed in
// nothing else, since its ghost was last drawn and taken off (the mouse
// carrying it). The group's ghost is noted once on a scratch picture with a
// margin about the view (see ModeleFantome) and its runs written moved by
// the group's way, as long as that way is whole pixels within the margin;
// beyond, it is noted again where the group stands. A ghost that cannot be
// noted whole is drawn as DessinerGroupeFlottant draws it. The runs moved
// are those a drawing at the new place sets, but for a coordinate that its
// rounding puts the other side of a half pixel there.
void DessinerGroupeDecale(const FenetreEditeur& fenetre, ImageDessin& Ctrl, std::string_view Selecteur, int32_t dx,
                          int32_t dy);

// Takes off the ghost that DessinerGroupeFlottant or DessinerGroupeDecale
// drew last: by writing its noted runs again when they hold all of it, for
// the same selector on a picture of the same size; otherwise by drawing the
// group again as it stands. Either way the journal is emptied.
void EffacerGroupeFlottant(const FenetreEditeur& fenetre, ImageDessin& Ctrl, std::string_view Selecteur);

// The dotted black box of a rectangle selection between two board points
// (mil); leaves the dotted pen and the transparent fill selected.
void DessinerRectangleSelection(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode, int16_t x1,
                                int16_t y1, int16_t x2, int16_t y2);

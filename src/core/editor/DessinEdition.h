#pragma once

#include <cstdint>

struct Composant;
struct Piste;

// How the editing logic draws on the board picture: the main window answers
// with the editor-view renderers (DessinerComposantEcran, DessinerPisteEcran)
// on its picture. The mode is the draw mode, SurfaceDessin::ModeCopie (13) for
// a committed object, SurfaceDessin::ModeNonXor (10) for a floating one, which
// a second drawing at the same place removes. Calls come in the order the
// picture needs them, each with the object as it is at that moment.
class DessinEdition {
public:
    virtual ~DessinEdition() = default;
    virtual void Dessiner(const Composant& compo, int16_t mode) = 0;
    virtual void Dessiner(const Piste& pist, int16_t mode) = 0;
};

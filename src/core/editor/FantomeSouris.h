#pragma once

#include "core/editor/DessinEdition.h"
#include "core/model/VueCircuit.h"
#include "core/render/SurfaceDessin.h"

// The rubber band of a floating object. ImageFraiche set means that no
// floating object is on the picture (every full redraw sets it), so there is
// nothing to erase; drawing one clears it.

// Erases the floating object from its previous place, when it is on the
// picture, before it moves: drawn again with the not-xor pen.
template <class Objet>
void EffacerFantome(const Objet& objet, const VueCircuit& vue, DessinEdition& dessin)
{
    if (!vue.ImageFraiche)
        dessin.Dessiner(objet, SurfaceDessin::ModeNonXor);
}

// Draws the floating object at its new place with the not-xor pen.
template <class Objet>
void MontrerFantome(const Objet& objet, VueCircuit& vue, DessinEdition& dessin)
{
    dessin.Dessiner(objet, SurfaceDessin::ModeNonXor);
    vue.ImageFraiche = false;
}

// Takes the floating object off the picture for good.
template <class Objet>
void RetirerFantome(const Objet& objet, VueCircuit& vue, DessinEdition& dessin)
{
    EffacerFantome(objet, vue, dessin);
    vue.ImageFraiche = true;
}

#pragma once

#include "core/editor/DessinEdition.h"
#include "core/model/VueCircuit.h"
#include "core/render/SurfaceDessin.h"

// The rubber band of a floating object (a copper text drawn through
// DessinSelection, the others through DessinEdition). ImageFraiche set means that no
// floating object is on the picture (every full redraw sets it), so there is
// nothing to erase; drawing one clears it.

// Erases the floating object from its previous place, when it is on the
// picture, before it moves: drawn again with the not-xor pen.
template <class Objet, class Dessin>
void EffacerFantome(Objet& objet, const VueCircuit& vue, Dessin& dessin)
{
    if (!vue.ImageFraiche)
        dessin.Dessiner(objet, SurfaceDessin::ModeNonXor);
}

// Draws the floating object at its new place with the not-xor pen.
template <class Objet, class Dessin>
void MontrerFantome(Objet& objet, VueCircuit& vue, Dessin& dessin)
{
    dessin.Dessiner(objet, SurfaceDessin::ModeNonXor);
    vue.ImageFraiche = false;
}

// Takes the floating object off the picture for good.
template <class Objet, class Dessin>
void RetirerFantome(Objet& objet, VueCircuit& vue, Dessin& dessin)
{
    EffacerFantome(objet, vue, dessin);
    vue.ImageFraiche = true;
}

/*
 * Toggles the selection of shown board objects inside a drag rectangle. BasculerDansRectangle
 * builds one inside-test per object kind and hands it, with the matching list, to the generic
 * Basculer, which flips Selected and redraws each toggled object.
 */
#include "core/editor/RectangleSelection.h"

#include "core/editor/DessinSelection.h"
#include "core/editor/LieuComposant.h"
#include "core/model/EtatCircuit.h"
#include "core/render/SurfaceDessin.h"

#include <algorithm>

namespace {

template <class Objet, class Dedans>
void Basculer(Liste<Objet>& liste, const ReglagesAffichage& reglages, DessinSelection& dessin, Dedans dedans)
{
    for (const auto& objet : liste) {
        if (objet->IsVisible(reglages) && dedans(*objet)) {
            objet->Selected = !objet->Selected;
            // The object is redrawn right after the flip, so the copy pen shows its new selection
            // state.
            dessin.Dessiner(*objet, SurfaceDessin::ModeCopie);
        }
    }
}

} // namespace

void BasculerDansRectangle(EtatCircuit& circuit, const ReglagesAffichage& reglages, int16_t x1, int16_t y1,
                           int16_t x2, int16_t y2, DessinSelection& dessin)
{
    const auto dedansBords = [=](float x, float y) { return x1 <= x && x <= x2 && y1 <= y && y <= y2; };
    Basculer(circuit.Liste_Composant, reglages, dessin, [&](const Composant& compo) {
        const LieuComposant lieu = LieuDeComposant(compo);
        return dedansBords(lieu.X, lieu.Y);
    });
    Basculer(circuit.Liste_TexteCuivre, reglages, dessin,
             [&](const TexteCuivre& texte) { return dedansBords(texte.X, texte.Y); });
    Basculer(circuit.Liste_Piste, reglages, dessin, [=](const Piste& piste) {
        // std::all_of is true on an empty range, so a shown track with no nodes is toggled by any
        // rectangle.
        return std::all_of(piste.Liste_Noeud.begin(), piste.Liste_Noeud.end(), [=](const Noeud& noeud) {
            return x1 < noeud.X && noeud.X < x2 && y1 < noeud.Y && noeud.Y < y2;
        });
    });
}

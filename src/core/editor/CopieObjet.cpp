/*
 * Makes new shared objects with each type's copy constructor; only a track's copy is then changed,
 * its nodes unselected.
 */
#include "core/editor/CopieObjet.h"

std::shared_ptr<Composant> CopierComposant(const Composant& compo)
{
    return std::make_shared<Composant>(compo);
}

std::shared_ptr<Piste> CopierPiste(const Piste& piste)
{
    auto copie = std::make_shared<Piste>(piste);
    for (Noeud& noeud : copie->Liste_Noeud)
        noeud.Selected = false;
    return copie;
}

std::shared_ptr<TexteCuivre> CopierTexteCuivre(const TexteCuivre& texte)
{
    return std::make_shared<TexteCuivre>(texte);
}

/*
 * Edits a track's node list at its end, where a track being drawn grows, and checks its face
 * against the display settings.
 */
#include "core/model/Piste.h"

void Piste::AddNoeud(int16_t nx, int16_t ny)
{
    Liste_Noeud.push_back(Noeud{.X = nx, .Y = ny});
}

// The pointer goes into Liste_Noeud, so adding nodes or emptying the track invalidates it.
Noeud* Piste::GetDernierNoeud() { return Liste_Noeud.empty() ? nullptr : &Liste_Noeud.back(); }

void Piste::SetDernierNoeud(const Noeud& n) { ModDernierNoeud(n.X, n.Y); }

void Piste::ModDernierNoeud(int16_t nx, int16_t ny)
{
    if (Liste_Noeud.empty())
        return;
    Liste_Noeud.back().X = nx;
    Liste_Noeud.back().Y = ny;
}

void Piste::Vider() { Liste_Noeud.clear(); }

bool Piste::IsVisible(const ReglagesAffichage& reglages) const
{
    // Any face but 1 is taken for CU2.
    return reglages.Menu_LayersNum[Face == 1 ? IndexCU1 : IndexCU2];
}

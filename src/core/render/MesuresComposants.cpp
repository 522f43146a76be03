#include "core/render/MesuresComposants.h"

#include "core/render/SurfaceDessin.h"

#include <algorithm>

const PorteeType& MesuresComposants::Portee(const TypeCompo& type)
{
    auto [entree, nouvelle] = Portees.try_emplace(&type);
    if (nouvelle)
        entree->second = PorteeDe(type);
    return entree->second;
}

int32_t MesuresComposants::HauteurCellule(SurfaceDessin& Ctrl, const PoliceLogique& police)
{
    const auto connue = std::find_if(Cellules.begin(), Cellules.end(), [&](const auto& c) { return c.first == police; });
    if (connue != Cellules.end())
        return connue->second;
    const int32_t hauteur = Ctrl.MesurerTexte(police, {}).Hauteur;
    Cellules.emplace_back(police, hauteur);
    return hauteur;
}

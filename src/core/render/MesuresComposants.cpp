/*
 * Keeps the measures of one drawing: a type's reach keyed by its address, a font's cell height
 * found by a linear search through the fonts seen so far, and pad sizes and margins keyed by type,
 * scale bits and pad factor.
 */
#include "core/render/MesuresComposants.h"

#include "core/render/SurfaceDessin.h"

#include <algorithm>
#include <bit>

const PorteeType& MesuresComposants::Portee(const TypeCompo& type)
{
    // try_emplace default-builds a missing entry; only a new one is worked out, and later calls
    // return the stored value.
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

const MesuresComposants::PastillesEcran& MesuresComposants::Pastilles(const TypeCompo& type, float Echelle,
                                                                      int16_t CoefPast)
{
    // Keyed by the scale's exact bits, so only identical floats share an entry; 0.0f and -0.0f
    // differ in bits and get separate entries.
    auto [entree, nouvelle] = TaillesPastilles.try_emplace({&type, std::bit_cast<uint32_t>(Echelle), CoefPast});
    if (nouvelle)
        for (const Pastille& p : type.Liste_Pastille) {
            entree->second.Tailles.push_back(TaillesPastille::Ecran(p, Echelle, CoefPast));
            entree->second.Marges.push_back(MargePastilleEcran(p.Calibre, CoefPast));
        }
    return entree->second;
}

#pragma once

#include "core/render/ImpressionBandes.h"
#include "core/render/SeauxBandes.h"
#include "core/render/SurfaceEmprise.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Which objects one run of a drawing cut into bands draws, list by list. In
// one piece: all of them. Sorting, once per print: all of them on the
// measuring surface, each one's box, in the whole drawing's pixels, added to
// its list's buckets. A printed band: the objects of its buckets alone, in
// the lists' own order.
class ObjetsBande {
public:
    ObjetsBande() = default;
    static ObjetsBande Trier(SurfaceEmprise& emprise, std::vector<SeauxBandes>& seaux)
    {
        ObjetsBande objets;
        objets.Emprise = &emprise;
        objets.Seaux = &seaux;
        return objets;
    }
    static ObjetsBande De(std::vector<SeauxBandes>& seaux, const ::Bande& bande)
    {
        ObjetsBande objets;
        objets.Seaux = &seaux;
        objets.Ici = &bande;
        return objets;
    }

    bool EnBande() const { return Ici != nullptr; }
    const std::vector<int32_t>& Seau(size_t liste) const { return (*Seaux)[liste].Seau(Ici->Colonne, Ici->Rangee); }

    // Each object of the list this run draws. An object drawn upside down,
    // in a picture `retourneeSur` rows high that is turned afterwards, has
    // its box turned with it.
    template <class Liste, class Dessiner>
    void Pour(size_t liste, const Liste& objets, Dessiner dessiner, int64_t retourneeSur = -1) const
    {
        if (Ici != nullptr) {
            for (const int32_t k : Seau(liste))
                dessiner(*objets[static_cast<size_t>(k)]);
            return;
        }
        for (size_t k = 0; k < objets.size(); ++k) {
            if (Emprise == nullptr) {
                dessiner(*objets[k]);
                continue;
            }
            Emprise->Effacer();
            dessiner(*objets[k]);
            const EmprisePixels& emprise = Emprise->Emprise();
            (*Seaux)[liste].Ajouter(static_cast<int32_t>(k),
                                    retourneeSur >= 0 ? emprise.Retournee(retourneeSur) : emprise);
        }
    }

private:
    SurfaceEmprise* Emprise = nullptr;
    std::vector<SeauxBandes>* Seaux = nullptr;
    const ::Bande* Ici = nullptr;
};

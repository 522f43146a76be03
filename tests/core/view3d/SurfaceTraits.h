#pragma once

#include "core/render/PeintreSurface.h"
#include "core/render/SurfaceDessin.h"

#include <cstdint>
#include <vector>

// A drawing surface that records the strokes it is given, in order, with the
// pen colour and style of the moment: what the 3D renderer asked for, before
// any pixel is set. A dot is recorded as a stroke from a pixel to itself.
class SurfaceTraits : public SurfaceDessin {
public:
    struct Trait {
        int32_t X1, Y1, X2, Y2;
        uint32_t Couleur;
        bool operator==(const Trait&) const = default;
    };

    SurfaceTraits(int32_t largeur, int32_t hauteur) : Enregistreur(largeur, hauteur) {}
    const std::vector<Trait>& Traits() const { return Enregistreur.Traits; }
    void Effacer() { Enregistreur.Traits.clear(); }

protected:
    PeintreSurface& Peintre() const override { return Enregistreur; }

private:
    struct PeintreEnregistreur : PeintreSurface {
        PeintreEnregistreur(int32_t l, int32_t h) : L(l), H(h) {}
        int32_t Largeur() const override { return L; }
        int32_t Hauteur() const override { return H; }
        void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool) override
        {
            Traits.push_back({x1, y, x2, y, couleur});
        }
        void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t, bool,
                            bool) override
        {
            Traits.push_back({x1, y1, x2, y2, couleur});
        }
        DimensionsTexte MesurerTexte(const PoliceLogique&, std::string_view) override { return {}; }
        void PeindreTexte(int32_t, int32_t, const PoliceLogique&, std::string_view, uint32_t,
                          std::optional<uint32_t>, bool) override
        {
        }
        void PeindreImage(const ImageDessin&, int32_t, int32_t, int32_t, int32_t) override {}

        int32_t L, H;
        std::vector<Trait> Traits;
    };
    mutable PeintreEnregistreur Enregistreur;
};

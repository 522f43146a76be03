#pragma once

#include "core/model/Couches.h"
#include "core/render/PeintreSurface.h"
#include "core/render/SurfaceDessin.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A drawing surface in memory for the drawing tests of the core: pixels held
// as colours (R + 256 G + 65536 B), white at first. Segments are traced one
// pixel wide whatever the pen (widths are checked on the surface's state) and
// texts are recorded, measured with made-up metrics: each character is half
// the cell height wide, and a default height (0) is a 16-pixel cell.
class SurfaceMemoire : public SurfaceDessin {
public:
    struct TexteTrace {
        int32_t X;
        int32_t Y;
        PoliceLogique Police;
        std::string Texte;
        uint32_t Couleur;
        std::optional<uint32_t> Fond;
    };
    struct Cadre {
        int32_t X1 = 0, Y1 = 0, X2 = -1, Y2 = -1;
        bool Vide() const { return X2 < X1; }
        bool operator==(const Cadre&) const = default;
    };

    SurfaceMemoire(int32_t largeur, int32_t hauteur) : Memoire(largeur, hauteur) {}

    uint32_t Pixel(int32_t x, int32_t y) const { return Memoire.Pixels[Memoire.Index(x, y)]; }
    // The smallest rectangle holding every pixel of the colour.
    Cadre CadreDe(uint32_t couleur) const;
    // How many pixels hold the colour.
    int64_t Compte(uint32_t couleur) const;
    const std::vector<TexteTrace>& Textes() const { return Memoire.Textes; }
    const std::vector<uint32_t>& Pixels() const { return Memoire.Pixels; }

protected:
    PeintreSurface& Peintre() const override { return Memoire; }

private:
    struct PeintreMemoire : PeintreSurface {
        PeintreMemoire(int32_t l, int32_t h) : L(l), H(h), Pixels(static_cast<size_t>(l) * h, 0xFFFFFFu) {}
        size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * L + x; }
        void Poser(int32_t x, int32_t y, uint32_t couleur, bool nonXor);

        int32_t Largeur() const override { return L; }
        int32_t Hauteur() const override { return H; }
        void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor) override;
        void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                            bool pointille, bool nonXor) override;
        DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte) override;
        void PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte,
                          uint32_t couleur, std::optional<uint32_t> fond, bool nonXor) override;
        void PeindreImage(const ImageDessin&, int32_t, int32_t, int32_t, int32_t) override
        {
        }

        int32_t L, H;
        std::vector<uint32_t> Pixels;
        std::vector<TexteTrace> Textes;
    };
    mutable PeintreMemoire Memoire;
};

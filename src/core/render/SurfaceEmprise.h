#pragma once

#include "core/render/PeintreSurface.h"
#include "core/render/SurfaceDessin.h"

#include <algorithm>
#include <cstdint>

// A box of whole pixels, both corners included; empty until something is
// added to it.
struct EmprisePixels {
    int64_t X1 = 1, Y1 = 1, X2 = 0, Y2 = 0;

    bool Vide() const { return X1 > X2 || Y1 > Y2; }
    void Ajouter(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
    {
        if (Vide()) {
            *this = {x1, y1, x2, y2};
            return;
        }
        X1 = std::min(X1, x1);
        Y1 = std::min(Y1, y1);
        X2 = std::max(X2, x2);
        Y2 = std::max(Y2, y2);
    }
    // The same pixels once a picture `hauteur` rows high is turned upside down.
    EmprisePixels Retournee(int64_t hauteur) const
    {
        return Vide() ? *this : EmprisePixels{X1, hauteur - 1 - Y2, X2, hauteur - 1 - Y1};
    }
};

// A drawing surface of a given size that sets no pixel: it gathers the box of
// what the drawing calls made since the last Effacer would set on a picture
// of that size, so that a drawing cut into bands knows which bands an object
// reaches. Runs count exactly; segments and texts, which the device draws
// itself, count with a margin that holds whatever the device's stroke, the
// text's turn or its glyphs' overhang: a segment widened by its whole pen on
// every side, a text by its width and twice its height around the corner it
// is turned about. Texts are measured through the surface that will draw
// them, so that they are placed as there.
class SurfaceEmprise : public SurfaceDessin {
public:
    SurfaceEmprise(int32_t largeur, int32_t hauteur, SurfaceDessin& mesure) : Enregistrement(largeur, hauteur, mesure)
    {
    }

    void Effacer() { Enregistrement.Emprise = {}; }
    const EmprisePixels& Emprise() const { return Enregistrement.Emprise; }

protected:
    PeintreSurface& Peintre() const override { return Enregistrement; }

private:
    class Enregistreur : public PeintreSurface {
    public:
        Enregistreur(int32_t largeur, int32_t hauteur, SurfaceDessin& mesure)
            : L(largeur), H(hauteur), Mesure(mesure)
        {
        }
        int32_t Largeur() const override { return L; }
        int32_t Hauteur() const override { return H; }
        void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor) override;
        void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                            bool pointille, bool nonXor) override;
        DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte) override;
        void PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte, uint32_t couleur,
                          std::optional<uint32_t> fond, bool nonXor) override;
        void PeindreImage(const ImageDessin& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur) override;

        EmprisePixels Emprise;

    private:
        int32_t L, H;
        SurfaceDessin& Mesure;
    };

    mutable Enregistreur Enregistrement;
};

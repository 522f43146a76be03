#pragma once

#include "CircuitEssai.h"
#include "core/render/CadreRendu.h"
#include "core/render/RenduImplantation.h"
#include "core/render/RenduTypon.h"
#include "ui/render/ImageQt.h"

#include <cstdint>
#include <memory>
#include <vector>

// Renders of the test board, in one piece or through bands onto a page
// picture, as plain pixel blocks to compare.
struct PixelsRendu {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    std::vector<uint32_t> Pixels;  // 0x00RRGGBB, top row first

    uint32_t At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Largeur + x]; }
    bool operator==(const PixelsRendu&) const = default;
};

inline PixelsRendu PixelsDe(const ImageQt& image)
{
    return {image.ScaleWidth(), image.ScaleHeight(), image.LireLignesPixels()};
}

// The part of a picture from (x, y), largeur x hauteur pixels.
inline PixelsRendu Extrait(const ImageQt& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
{
    const PixelsRendu tout = PixelsDe(image);
    PixelsRendu part{largeur, hauteur, {}};
    for (int32_t j = 0; j < hauteur; ++j)
        for (int32_t i = 0; i < largeur; ++i)
            part.Pixels.push_back(tout.At(x + i, y + j));
    return part;
}

// A picture sized to the work area and cleared white, as the callers make it.
inline std::unique_ptr<ImageQt> ImageCircuit(const CircuitEssai& essai, double echelle)
{
    const auto etendue = EtendueImageCircuit(essai.Circuit, echelle);
    return std::make_unique<ImageQt>(etendue.Largeur, etendue.Hauteur);
}

inline PixelsRendu TyponImage(CircuitEssai& essai, const OptionsTypon& options, int* cessions = nullptr)
{
    auto image = ImageCircuit(essai, options.Echelle);
    DessinerTyponImage(*image, [cessions] { if (cessions) ++*cessions; }, essai.Rendu, options);
    return PixelsDe(*image);
}

// Sized as the callers do: at the editor's scale when drawn with its settings.
inline PixelsRendu ImplantationImage(CircuitEssai& essai, OptionsImplantation options)
{
    auto image = ImageCircuit(essai, options.ReglagesMenus ? essai.Vue.EchelleEcran : options.Echelle);
    DessinerImageCircuit(*image, {}, essai.Rendu, options);
    return PixelsDe(*image);
}

// A print onto a page picture through a small screen: the drawing is placed at
// (PosX, PosY) on a grey page with room around it.
struct PageEssai {
    static constexpr int32_t PosX = 5;
    static constexpr int32_t PosY = 3;
    static constexpr uint32_t Gris = 0x808080;

    ImageQt Page;
    ImageQt Brouillon{1, 1};  // the scratch picture
    int Cessions = 0;
    ImpressionBandes Sortie;

    PageEssai(int32_t largeur, int32_t hauteur, TailleEcran ecran)
        : Page(largeur + 2 * PosX, hauteur + 2 * PosY), Sortie(Page, Brouillon, ecran, [this] { ++Cessions; })
    {
        Page.BackColor(Gris);
        Page.Cls();
    }

    PixelsRendu Dessin(int32_t largeur, int32_t hauteur) const { return Extrait(Page, PosX, PosY, largeur, hauteur); }
    // Whether everything outside the drawing's place is still grey.
    bool BordIntact(int32_t largeur, int32_t hauteur) const
    {
        const PixelsRendu tout = PixelsDe(Page);
        for (int32_t y = 0; y < tout.Hauteur; ++y)
            for (int32_t x = 0; x < tout.Largeur; ++x) {
                const bool dedans = x >= PosX && x < PosX + largeur && y >= PosY && y < PosY + hauteur;
                if (!dedans && tout.At(x, y) != Gris)
                    return false;
            }
        return true;
    }
};

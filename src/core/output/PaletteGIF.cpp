/*
 * Builds the fixed palette once, on first use, and maps a colour to its entry through a
 * compile-time table that gives each channel value its nearest level.
 */
#include "core/output/PaletteGIF.h"

namespace {

constexpr std::array<uint32_t, 5> Niveaux{0, 64, 128, 192, 255};

constexpr std::array<uint8_t, 256> FaireNiveauxCanal()
{
    std::array<uint8_t, 256> niveaux{};
    for (uint32_t valeur = 0; valeur < 256; ++valeur) {
        uint8_t meilleur = 0;
        for (uint8_t n = 1; n < Niveaux.size(); ++n) {
            const auto ecart = [valeur](uint32_t niveau) { return valeur > niveau ? valeur - niveau : niveau - valeur; };
            // A strict < keeps the earlier, darker level on a tie: 32 stays at level 0, while 33
            // goes to level 1.
            if (ecart(Niveaux[n]) < ecart(Niveaux[meilleur]))
                meilleur = n;
        }
        niveaux[valeur] = meilleur;
    }
    return niveaux;
}

constexpr std::array<uint8_t, 256> NiveauCanal = FaireNiveauxCanal();

} // namespace

const std::array<uint32_t, 256>& TablePaletteFixe()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t b = 0; b < 5; ++b)
            for (uint32_t g = 0; g < 5; ++g)
                for (uint32_t r = 0; r < 5; ++r)
                    t[25 * b + 5 * g + r] = Niveaux[r] << 16 | Niveaux[g] << 8 | Niveaux[b];
        return t;
    }();
    return table;
}

uint8_t IndexPaletteFixe(uint32_t couleur)
{
    // The low byte is blue and the high one red, so white 0xFFFFFF gives 25*4 + 5*4 + 4 = 124.
    return static_cast<uint8_t>(25 * NiveauCanal[couleur & 0xFF] + 5 * NiveauCanal[(couleur >> 8) & 0xFF] +
                                NiveauCanal[(couleur >> 16) & 0xFF]);
}

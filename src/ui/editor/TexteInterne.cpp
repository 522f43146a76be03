/*
 * Turns two stored byte tables back into text on each call: Dechiffrer removes 7 × index + 31 from
 * every byte modulo 256, and the resulting Windows-1252 bytes are converted with DepuisCp1252.
 * TexteInterne picks the table by number.
 */
#include "ui/editor/TexteInterne.h"

#include "core/common/CodePage1252.h"

#include <array>
#include <span>

namespace {

// Windows-1252 bytes, each stored as (byte + 7 × its index + 31) modulo 256.
constexpr std::array<unsigned char, 37> Texte1{99,  139, 160, 167, 164, 176, 105, 180, 188, 126, 200, 213, 229,
                                               221, 246, 241, 3,   9,   189, 13,  24,  34,  43,  41,  52,  183,
                                               72,  252, 72,  94,  17,  108, 120, 118, 124, 130, 142};
constexpr std::array<unsigned char, 23> Texte2{111, 149, 162, 166, 91,  174, 174, 195, 119, 71,  209, 209,
                                               214, 238, 243, 247, 253, 255, 0,   13,  16,  32,  44};

std::string Dechiffrer(std::span<const unsigned char> chiffre)
{
    std::string octets;
    for (size_t i = 0; i < chiffre.size(); ++i)
        octets += static_cast<char>((chiffre[i] - 7 * i - 31) & 0xFF);
    return DepuisCp1252(octets);
}

} // namespace

std::string TexteInterne(int16_t numero)
{
    switch (numero) {
    case 1:
        return Dechiffrer(Texte1);
    case 2:
        return Dechiffrer(Texte2);
    default:
        // Any number other than 1 or 2 gives an empty string.
        return {};
    }
}

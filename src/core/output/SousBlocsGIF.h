#pragma once

#include <array>
#include <cstdint>
#include <string>

// Packs 9-bit codes from their least significant bit up into the data
// sub-blocks of a GIF image: a count byte and up to 255 data bytes, every
// sub-block but the last full.
class SousBlocsGIF {
public:
    void EcrireCode(uint32_t code)
    {
        Accumulateur |= code << BitsEnAttente;
        BitsEnAttente += 9;
        while (BitsEnAttente >= 8) {
            AjouterOctet(static_cast<uint8_t>(Accumulateur));
            Accumulateur >>= 8;
            BitsEnAttente -= 8;
        }
    }

    // Closes the last byte and the last sub-block.
    void Terminer();

    // The sub-blocks completed so far; the caller writes them out and may
    // empty the string.
    std::string& Complets() { return Complets_; }

private:
    void AjouterOctet(uint8_t octet)
    {
        if (Bloc[0] == 255) {
            Complets_.append(reinterpret_cast<const char*>(Bloc.data()), Bloc.size());
            Bloc[0] = 0;
        }
        Bloc[++Bloc[0]] = octet;
    }

    std::array<uint8_t, 256> Bloc{};  // count, then the data bytes
    uint32_t Accumulateur = 0;
    int BitsEnAttente = 0;
    std::string Complets_;
};

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The integrity values of a file: its bytes folded by exclusive-or into eight
// check bytes (byte i into check byte i modulo 8), and its length in bytes.
struct EmpreinteFichier {
    std::array<uint8_t, 8> Octets{};
    uint64_t Longueur = 0;

    bool operator==(const EmpreinteFichier&) const = default;
};

EmpreinteFichier CalculerEmpreinte(std::string_view octets);

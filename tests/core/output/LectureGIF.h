#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A GIF file as this program writes it, taken apart: the fixed fields are
// checked on the way, the image data is kept both as the bytes of its
// sub-blocks and as 9-bit codes.
struct LectureGIF {
    std::string Signature;
    int Largeur = 0, Hauteur = 0;
    std::array<uint32_t, 256> Table{};
    std::optional<int> Transparent;
    std::vector<size_t> TaillesBlocs;
    std::string Donnees;  // the sub-blocks' data bytes, one after another
    std::vector<uint16_t> Codes;
};

inline LectureGIF LireGIF(const std::string& f)
{
    LectureGIF l;
    size_t p = 0;
    const auto octet = [&] { return p < f.size() ? static_cast<uint8_t>(f[p++]) : 0xFFFF; };
    const auto mot = [&] { const int bas = octet(); return bas | octet() << 8; };
    l.Signature = f.substr(0, 6);
    p = 6;
    l.Largeur = mot();
    l.Hauteur = mot();
    EXPECT_EQ(octet(), 0xF7);
    EXPECT_EQ(octet(), 0);
    EXPECT_EQ(octet(), 0);
    for (uint32_t& c : l.Table) {
        const uint32_t r = octet(), g = octet(), b = octet();
        c = r << 16 | g << 8 | b;
    }
    if (octet() == 0x21) {
        EXPECT_EQ(octet(), 0xF9);
        EXPECT_EQ(octet(), 4);
        EXPECT_EQ(octet(), 9);
        EXPECT_EQ(mot(), 0);
        l.Transparent = octet();
        EXPECT_EQ(octet(), 0);
        EXPECT_EQ(octet(), 0x2C);
    }
    EXPECT_EQ(mot(), 0);
    EXPECT_EQ(mot(), 0);
    EXPECT_EQ(mot(), l.Largeur);
    EXPECT_EQ(mot(), l.Hauteur);
    EXPECT_EQ(octet(), 0x07);
    EXPECT_EQ(octet(), 8);
    for (size_t n = octet(); n != 0 && p + n <= f.size(); n = octet()) {
        l.TaillesBlocs.push_back(n);
        l.Donnees += f.substr(p, n);
        p += n;
    }
    EXPECT_EQ(octet(), 0x3B);
    EXPECT_EQ(p, f.size());
    for (size_t bit = 0; bit + 9 <= l.Donnees.size() * 8; bit += 9) {
        uint16_t code = 0;
        for (size_t i = 0; i < 9; ++i)
            code |= static_cast<uint16_t>((static_cast<uint8_t>(l.Donnees[(bit + i) / 8]) >> ((bit + i) % 8) & 1) << i);
        l.Codes.push_back(code);
    }
    return l;
}

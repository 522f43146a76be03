/*
 * Converts between Windows-1252 bytes and UTF-8 text. Decoding maps bytes 0x80 to 0x9F through a
 * 32-entry table and every other byte to the same code point. Encoding reads each character with
 * LirePointUtf8 and writes one byte for it, so LongueurCp1252, which walks the same reader, gives
 * the encoded byte count. Malformed UTF-8 bytes are read one at a time and, lying outside the code
 * page, encode as '?'.
 */
#include "core/common/CodePage1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int OctetCp1252(char32_t point)
{
    // Below 0x80 and from 0xA0 to 0xFF, code point and byte coincide; U+0080 itself is missing
    // from the table and falls to '?'.
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return static_cast<int>(point);
    for (size_t i = 0; i < kPlage80.size(); ++i)
        if (kPlage80[i] == point)
            return static_cast<int>(0x80 + i);
    return '?';
}

} // namespace

void AjouterUtf8(std::string& sortie, char32_t point)
{
    // For example, é (U+00E9) gives 0xC3 0xA9, and € (U+20AC) takes the three-byte branch and
    // gives 0xE2 0x82 0xAC.
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

char32_t LirePointUtf8(std::string_view texte, size_t& position)
{
    const auto octet = [&](size_t i) { return static_cast<uint8_t>(texte[i]); };
    const uint8_t premier = octet(position);
    int suite = 0;
    char32_t point = 0;
    if (premier < 0x80) {
        ++position;
        return premier;
    } else if ((premier & 0xE0) == 0xC0) {
        suite = 1;
        point = premier & 0x1F;
    } else if ((premier & 0xF0) == 0xE0) {
        suite = 2;
        point = premier & 0x0F;
    } else if ((premier & 0xF8) == 0xF0) {
        suite = 3;
        point = premier & 0x07;
    } else {
        ++position;
        return OctetHorsUtf8 + premier;
    }
    // Every continuation byte must lie inside the text; a sequence cut short, such as a lone 0xC3
    // at the end, yields 0x2000C3 and advances one byte.
    if (position + suite >= texte.size()) {
        ++position;
        return OctetHorsUtf8 + premier;
    }
    for (int i = 1; i <= suite; ++i) {
        if ((octet(position + i) & 0xC0) != 0x80) {
            // Only the lead byte is consumed; the byte that failed is read next, as a lead of its
            // own.
            ++position;
            return OctetHorsUtf8 + premier;
        }
        point = (point << 6) | (octet(position + i) & 0x3F);
    }
    position += suite + 1;
    return point;
}

std::string DepuisCp1252(std::string_view octets)
{
    // Bytes below 0x80 are the same in both: plain ASCII is copied whole.
    if (std::all_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(octets);
    std::string sortie;
    // The output can be longer than the input, since each byte from 0x80 up takes two or three
    // UTF-8 bytes.
    sortie.reserve(octets.size());
    for (char c : octets) {
        const auto octet = static_cast<uint8_t>(c);
        if (octet >= 0x80 && octet < 0xA0)
            AjouterUtf8(sortie, kPlage80[octet - 0x80]);
        else
            AjouterUtf8(sortie, octet);
    }
    return sortie;
}

std::string VersCp1252(std::string_view utf8)
{
    std::string sortie;
    sortie.reserve(utf8.size());
    size_t position = 0;
    while (position < utf8.size())
        sortie += static_cast<char>(OctetCp1252(LirePointUtf8(utf8, position)));
    return sortie;
}

size_t LongueurCp1252(std::string_view utf8)
{
    size_t longueur = 0;
    size_t position = 0;
    while (position < utf8.size()) {
        LirePointUtf8(utf8, position);
        ++longueur;
    }
    return longueur;
}

/*
 * Changes letter case over the Windows-1252 letters and compares texts without regard to case.
 * MajusculeCp1252 and MinusculeCp1252 handle one code point, either by the 0x20 offset or by the
 * four listed pairs. The text functions apply them through the UTF-8 reader, where a malformed
 * byte comes out as OctetHorsUtf8 plus the byte, matches no letter and is kept.
 */
#include "core/common/CasseCp1252.h"

#include "core/common/CodePage1252.h"

#include <array>
#include <utility>

namespace {

// The letters whose capital does not lie 0x20 below them: š, œ, ž, ÿ.
constexpr std::array<std::pair<char32_t, char32_t>, 4> kAutresPaires{{
    {0x0161, 0x0160},
    {0x0153, 0x0152},
    {0x017E, 0x017D},
    {0x00FF, 0x0178},
}};

// a to z, and à to þ but ÷: their capitals lie 0x20 below them.
bool PetiteAvantSaCapitale(char32_t point)
{
    // ÷ (0xF7) has no capital, and ÿ (0xFF) lies outside the range because its capital is U+0178.
    return (point >= 'a' && point <= 'z') || (point >= 0xE0 && point <= 0xFE && point != 0xF7);
}

bool Ascii(std::string_view texte)
{
    for (const char c : texte)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::string ChangerCasse(std::string_view texte, char32_t (*casse)(char32_t))
{
    std::string resultat;
    // Names are nearly always plain ASCII, whose letters change case within
    // ASCII: byte by byte, without decoding.
    if (Ascii(texte)) {
        // ASCII letters change case within ASCII, so each byte maps to one byte and the length
        // stays the same.
        resultat.resize(texte.size());
        for (size_t i = 0; i < texte.size(); ++i)
            resultat[i] = static_cast<char>(casse(static_cast<unsigned char>(texte[i])));
        return resultat;
    }
    resultat.reserve(texte.size());
    ParcourirUtf8(texte, [&](char32_t point, std::string_view octets) {
        const char32_t change = casse(point);
        // An unchanged character keeps its own bytes, so a malformed byte or a character from
        // U+10000 up never reaches AjouterUtf8; every changed one lies below U+0180.
        if (change == point)
            resultat.append(octets);
        else
            AjouterUtf8(resultat, change);
    });
    return resultat;
}

} // namespace

char32_t MajusculeCp1252(char32_t point)
{
    if (PetiteAvantSaCapitale(point))
        return point - 0x20;
    for (const auto& [petite, capitale] : kAutresPaires)
        if (point == petite)
            return capitale;
    return point;
}

char32_t MinusculeCp1252(char32_t point)
{
    // 'A' (0x41) plus 0x20 is 'a', so it lowers; × (0xD7) plus 0x20 is the excluded ÷ (0xF7), so
    // it stays as it is.
    if (PetiteAvantSaCapitale(point + 0x20))
        return point + 0x20;
    for (const auto& [petite, capitale] : kAutresPaires)
        if (point == capitale)
            return petite;
    return point;
}

std::string Majuscules(std::string_view texte) { return ChangerCasse(texte, MajusculeCp1252); }

std::string Minuscules(std::string_view texte) { return ChangerCasse(texte, MinusculeCp1252); }

int ComparerSansCasse(std::string_view a, std::string_view b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = MajusculeCp1252(LirePointUtf8(a, i));
        const char32_t y = MajusculeCp1252(LirePointUtf8(b, j));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // "abc" against "AB" ends with i at 2 of 3 and j at 2 of 2, giving 1 - 0 = 1, so the longer
    // text sorts after.
    return static_cast<int>(i < a.size()) - static_cast<int>(j < b.size());
}

bool EgalSansCasse(std::string_view a, std::string_view b) { return ComparerSansCasse(a, b) == 0; }

std::u32string CleSansCasse(std::string_view texte)
{
    std::u32string cle;
    cle.reserve(texte.size());
    for (size_t i = 0; i < texte.size();)
        cle.push_back(MajusculeCp1252(LirePointUtf8(texte, i)));
    return cle;
}

#pragma once

#include <string>
#include <string_view>

// Data files are 8-bit Windows-1252 text; memory holds UTF-8. Conversion
// happens only where a file is read or written.

// Bytes of a Windows-1252 file to UTF-8. The five unassigned bytes (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every
// byte survives a round trip.
std::string DepuisCp1252(std::string_view octets);

// UTF-8 to Windows-1252 bytes. A character the code page lacks, or a byte that
// is not valid UTF-8, becomes '?'.
std::string VersCp1252(std::string_view utf8);

// Number of Windows-1252 characters (= bytes in a file) a UTF-8 text takes.
size_t LongueurCp1252(std::string_view utf8);

// What LirePointUtf8 gives, added to the byte, for a byte that does not start a
// valid UTF-8 sequence: a value beyond any that a sequence can encode, so that
// such a byte (a file name on disk may hold one) equals only itself.
constexpr char32_t OctetHorsUtf8 = 0x200000;

// The code point of the UTF-8 character at `position`, which moves past it; a
// malformed byte is taken alone (see OctetHorsUtf8).
char32_t LirePointUtf8(std::string_view texte, size_t& position);

// Calls `action(point, octets)` for each character of a UTF-8 text in order,
// with its code point (as LirePointUtf8 reads it) and its own bytes.
template <class Action>
void ParcourirUtf8(std::string_view texte, Action action)
{
    size_t position = 0;
    while (position < texte.size()) {
        const size_t debut = position;
        const char32_t point = LirePointUtf8(texte, position);
        action(point, texte.substr(debut, position - debut));
    }
}

// Appends the UTF-8 bytes of a code point below U+10000.
void AjouterUtf8(std::string& sortie, char32_t point);

#pragma once

#include <array>
#include <cstdint>
#include <string>

// A font as the drawing code describes it, after the platform's logical-font
// record: every field the drawing code leaves at 0 (width, orientation,
// character set, precisions, quality, pitch) is absent, the surface treating
// them as 0 and turning the glyphs by the escapement.
struct PoliceLogique {
    // Positive: the height of the character cell (ascent + descent, internal
    // leading included), in pixels. Negative: the height of the characters
    // themselves (the em square), in pixels. 0: the face's default height.
    int32_t Hauteur = 0;
    // Turn of the text line, in tenths of a degree counter-clockwise on the
    // screen; any value, 3600 being a full turn.
    int32_t Echappement = 0;
    int32_t Graisse = 400; // 400 normal, 700 bold; 0 means normal
    bool Italique = false;
    bool Souligne = false;
    bool Barre = false;
    // The 32-character face-name field. The face is the text up to the first
    // NUL, and at most 31 characters, as the platform reads the field.
    std::array<char, 32> NomFace{};

    void DefinirNomFace(const std::string& nom)
    {
        NomFace.fill('\0');
        for (size_t i = 0; i < nom.size() && i < NomFace.size(); ++i)
            NomFace[i] = nom[i];
    }

    std::string Face() const
    {
        std::string face;
        for (size_t i = 0; i < NomFace.size() - 1 && NomFace[i] != '\0'; ++i)
            face.push_back(NomFace[i]);
        return face;
    }

    bool operator==(const PoliceLogique&) const = default;
};

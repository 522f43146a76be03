#pragma once

#include "core/model/TexteCuivre.h"
#include "core/render/PoliceLogique.h"

#include <cstdint>

// The font record of a copper text, as every target builds it.

// The scale at which a copper text's font height in pixels equals its size in
// points: 0.12 pixel per mil, as the 32-bit float nearest to 0.12.
inline constexpr float EchelleReferencePolice = 0.12f;

// Cell height in pixels at `echelle` pixels per mil: echelle / 0.12 x FSize,
// rounded halves to even. A height beyond 32 bits raises ErreurRendu.
int32_t HauteurPoliceTexteCuivre(double echelle, float taille);

// Escapement (and orientation) in tenths of a degree: 3600 - 10 x angle for
// plain output, 10 x angle + 1800 for mirrored output, never reduced modulo
// 3600 (an unturned plain text has 3600).
int32_t EchappementTexteCuivre(int16_t angle, bool miroir);

// The whole record: the text's styles and face name, the given height and the
// escapement of `angle` (the text's own angle, or the one a render transform
// turned).
PoliceLogique PoliceTexteCuivre(const TexteCuivre& texte, int32_t hauteur, int16_t angle, bool miroir);

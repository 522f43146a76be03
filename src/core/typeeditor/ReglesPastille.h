#pragma once

#include "core/model/TypeCompo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rules of the pad fields of the component-type editor: what a typed
// text stores, and where the step buttons take a field's text.

// A pad size: the bounded absolute value, raised to 10.
int16_t LireCalibre(std::string_view texte);

// A hole size: the bounded absolute value, brought down to 0.8 x the stored
// pad size when above it, then raised to 2.
int16_t LireCalibreT(std::string_view texte, int16_t calibre);

// The text of a position field moved by `pas`: the number the text starts
// with plus `pas`. The field's reader bounds it when it is applied.
std::string DeplacerPosition(std::string_view texte, int pas);

// The next (or previous) usual pad size from the field's text, else 10 more
// (or less). Nothing when the text's number or the result leaves the 16-bit
// range.
std::optional<int16_t> CalibreSuivant(std::string_view texte, bool monter);

// The next (or previous) usual hole size from the field's text, else 10 more
// (or less); nothing when the result would exceed 0.8 x the number of the
// size field's text, fall below 10, or leave the 16-bit range.
std::optional<int16_t> CalibreTSuivant(std::string_view texte, std::string_view texteCalibre, bool monter);

// Removes the first lead of pad `numero` (1-based).
void SupprimerPatte(TypeCompo& type, int numero);

// Removes pad `numero` (1-based) and its lead, and renumbers the leads of the
// pads after it so that they keep their pads.
void SupprimerPastille(TypeCompo& type, int numero);

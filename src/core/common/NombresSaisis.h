#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Readers of the numbers a user types into text fields. Each accepts any text
// and never reports: they start from the text's leading number
// (core/common/NombreEnTete.h), 0 when there is none, and round half to even.

// Whole degrees: the remainder of the rounded value by 360, with its sign.
int16_t LireAngle(std::string_view texte);

// The angle of a turn of `pas` degrees from the typed one: the remainder of
// the rounded sum by 360, with its sign.
int16_t LireAngleTourne(std::string_view texte, int16_t pas);

// The rounded value plus `pas` when it fits in 16 bits; nothing otherwise.
std::optional<int16_t> LireEntier16(std::string_view texte, int16_t pas = 0);

// The rounded value brought into [minimum, maximum] (0 for a text that is no
// number, then brought in too).
int16_t LireEntierEntre(std::string_view texte, int16_t minimum, int16_t maximum);

// A track width in mil, 9 to 1000: the remainder of the rounded absolute
// value by 1001, raised to 9.
int16_t LireLargeurPiste(std::string_view texte);

// The rounded value when it lies strictly between -30000 and 30000, else 100.
int16_t LireEntierBorne(std::string_view texte);

// As LireEntierBorne, but the absolute value; the bound is tested before it.
int16_t LireEntierPositifBorne(std::string_view texte);

// A real number: first the whole text with `separateurDecimal` as decimal
// separator (the user's regional setting, given by the windows; the core has
// no locale), else the leading number with a point.
double LireReel(std::string_view texte, std::string_view separateurDecimal = ".");

// A field that must hold one number and nothing else (spaces aside): the
// whole text read with `separateurDecimal`, or else with a point; nothing
// when it is empty, holds anything more, or overflows.
std::optional<double> LireReelComplet(std::string_view texte, std::string_view separateurDecimal);

#pragma once

#include <string>
#include <string_view>

// The reference that follows `ref` when components are numbered on: its
// trailing run of digits "0" to "9" read as a number and increased by one,
// written without leading zeros ("R9" -> "R10", "C007" -> "C8", "U1A" ->
// "U1A2" as no digit ends it, "IC" -> "IC2"); an empty reference stays empty.
// Runs of any length are counted exactly.
std::string RefSuivante(std::string_view ref);

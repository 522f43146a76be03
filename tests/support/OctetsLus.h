#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

// The bytes this process has read from files so far, as the system counts
// them ("rchar" of /proc/self/io): what a reader read, told without a clock.
// Nothing where the system keeps no such count, so that a check of it is
// skipped rather than passed on a count that never moves.
inline std::optional<uint64_t> OctetsLus()
{
    std::ifstream io("/proc/self/io");
    std::string cle;
    uint64_t valeur = 0;
    while (io >> cle >> valeur)
        if (cle == "rchar:")
            return valeur;
    return std::nullopt;
}

inline constexpr const char* SansOctetsLus = "the system does not count the bytes a process reads (/proc/self/io)";

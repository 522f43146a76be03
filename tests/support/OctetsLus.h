#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// The bytes this process has read from files so far, as the system counts
// them ("rchar" of /proc/self/io): what a reader read, told without a clock.
inline uint64_t OctetsLus()
{
    std::ifstream io("/proc/self/io");
    std::string cle;
    uint64_t valeur = 0;
    while (io >> cle >> valeur)
        if (cle == "rchar:")
            return valeur;
    return 0;
}

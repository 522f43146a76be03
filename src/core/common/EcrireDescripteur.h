#pragma once

#include <cstddef>
#include <system_error>

// Writes all the bytes to an open file, however many calls the system needs
// and whatever signal interrupts one before it wrote anything. Empty on
// success, else the system's reason (a write that takes nothing counts as an
// input/output error).
std::error_code EcrireDescripteur(int descripteur, const char* octets, size_t taille);

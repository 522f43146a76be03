#pragma once

#include <cstddef>
#include <optional>

// Reads from an open file until `taille` bytes are in or the file ends,
// however many calls the system needs and whatever signal interrupts one
// before it read anything. The number of bytes read (fewer than `taille` only
// at the end of the file), or nothing when a read fails.
std::optional<size_t> LireDescripteur(int descripteur, char* octets, size_t taille);

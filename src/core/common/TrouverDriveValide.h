#pragma once

#include <cstddef>
#include <functional>
#include <optional>

// The walk through the drive list after a drive could not be read: from the
// entry after `dernierEssai`, wrapping around after the last one, the first
// entry that `lisible` accepts. The walk stops after one full turn (the
// entry it started from is tried last) and then gives nothing, so a list
// where no drive can be read does not hang the chooser.
std::optional<size_t> TrouverDriveValide(size_t nombreLecteurs, size_t dernierEssai,
                                         const std::function<bool(size_t)>& lisible);

#pragma once

#include <filesystem>

class BoiteMessage;
class Langue;

// Before a file is written at `chemin`: true at once when nothing stands
// there; for an existing file, the question whether to replace it, true on
// Yes; for anything else of that name (a folder, a device, a pipe), which no
// save may replace, a box saying so and false.
bool DemanderRemplacement(const std::filesystem::path& chemin, const Langue& langue, BoiteMessage& boite);

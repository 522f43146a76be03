#pragma once

#include "core/common/FichierDisque.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

class BoiteMessage;
class Langue;

// Tells the user that a file could not be read and why: it is not a file
// (a folder, a device, a pipe), or it is missing, may not be opened or failed
// to read. A file read whole but damaged is another message: the file's own.
void SignalerEchecLecture(const std::filesystem::path& chemin, IssueFichier issue, const Langue& langue,
                          BoiteMessage& boite);

// A file that the user asked for, read as LireFichierSelonDebut reads it:
// when it cannot be read that is said at once, and nothing is returned.
std::optional<std::string> LireFichierSignale(const std::filesystem::path& chemin, size_t tailleDebut,
                                              const JugeDebut& lireLaSuite, const Langue& langue,
                                              BoiteMessage& boite);

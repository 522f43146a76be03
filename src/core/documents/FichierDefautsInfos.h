#pragma once

#include "core/model/InfosCircuit.h"

#include <filesystem>
#include <string>
#include <system_error>

class BoiteMessage;
class Langue;

// The circuit-information defaults of the program's folder, which every new
// document starts with: the header, then the twelve texts as raw texts.
inline constexpr const char* NomFichierDefautsInfos = "Tobrik.DIP";

// Writes the file beside its target and renames it over it. A text longer
// than a file can hold (32767 characters) is refused and nothing is written.
std::error_code SauverDefautsInfos(const std::filesystem::path& dossierProgramme, const InfosCircuit& infos);

// Reads the twelve texts of a file of the current version. A refused header is
// reported by the header check, a damaged body with the file's damage
// message; either leaves `infos` exactly as it was and gives false.
bool LireOctetsDefautsInfos(std::string octets, InfosCircuit& infos, const Langue& langue, BoiteMessage& boite);

// The same from the program's folder. A missing file leaves `infos` as it is,
// and so does one that cannot be read (a folder, a pipe, no access): said so
// when `signalerIllisible`, taken for a missing one otherwise, as the start-up
// does so that nothing stops it.
bool LireDefautsInfos(const std::filesystem::path& dossierProgramme, InfosCircuit& infos, const Langue& langue,
                      BoiteMessage& boite, bool signalerIllisible);

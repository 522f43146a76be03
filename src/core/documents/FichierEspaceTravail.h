#pragma once

#include "core/common/MesuresEcran.h"
#include "core/common/ReglagesEspace.h"

#include <filesystem>
#include <string>
#include <system_error>

// The workspace file of the program's folder: the header, then the mode and
// the custom area (left, top, width, height), one item per line.
inline constexpr const char* NomFichierEspaceTravail = "Tobrik.WSP";

std::string OctetsEspaceTravail(const ReglagesEspace& reglages);

// Reads the mode and the custom area of a version-1 file. Any other file
// (refused or damaged header, another version, a damaged body) is not read:
// the mode becomes 0 and the custom area zero, and false is returned. Damage
// is not reported: no language is loaded yet when the workspace is read.
bool LireOctetsEspaceTravail(std::string octets, ReglagesEspace& reglages);

// Writes the workspace file beside its target and renames it over it.
std::error_code SauverEspaceTravail(const std::filesystem::path& dossierProgramme, const ReglagesEspace& reglages);

// The first step of start-up: reads the workspace file, or, when there is
// none, takes the system work area in mode 2 and writes the file; then
// computes the effective area. A file that cannot be read (a folder, a pipe,
// no access) is taken for a missing one but left on disk as it is.
void LireEspaceTravail(const std::filesystem::path& dossierProgramme, const MesuresEcran& ecran,
                       ReglagesEspace& reglages);

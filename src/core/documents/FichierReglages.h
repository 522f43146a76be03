#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

struct EtatApplication;

// The settings file of the program's folder, written at every exit and read at
// the next start: the language file's name, the display settings of the main
// window's menus, the scale at zoom 1, the colours and the two grid steps.
// Version 2 always holds 48 lines; version 1 stops after the grid-shown flag.
inline constexpr const char* NomFichierReglages = "Tobrik.LND";

// The 48 lines of the current version. An index whose group has no checked
// entry (a value out of its range) is written as the group's default entry, so
// the file always reads back line for line.
std::string OctetsReglages(const EtatApplication& etat);

// Writes the settings file beside its target and renames it over it.
std::error_code SauverReglages(const std::filesystem::path& dossierProgramme, const EtatApplication& etat);

// Reads a settings file of version 1 or 2 into the display settings, the view
// parameters and the colours of `etat`, and returns the language file's name
// as stored. A value out of its range takes its default, alone, and so does a
// number that its field cannot hold at all (too large, infinite, NaN). A
// version-1 file gives the scale, the colours, the grid steps and the
// automatic-date and unmirrored-text entries their defaults and leaves the
// solids-shown and automatic-numbering entries as they are. A file that is
// unusable (header refused, another version, a damaged body such as an item
// that is no number or a file cut short) gives nothing and leaves `etat`
// exactly as it was; nothing is reported, since no language is loaded yet.
std::optional<std::string> LireOctetsReglages(std::string octets, EtatApplication& etat);

// The start-up's reading of the settings file: nothing when it is missing,
// cannot be read (a folder, a pipe, no access) or is unusable; otherwise the
// language file it names, looked for by its file name alone in the program's
// folder (without regard to case), or an empty path when the name it holds
// cannot be a file there.
std::optional<std::filesystem::path> LireReglages(const std::filesystem::path& dossierProgramme,
                                                  EtatApplication& etat);

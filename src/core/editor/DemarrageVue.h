#pragma once

#include <filesystem>
#include <optional>

struct EtatApplication;

// The board state a start-up opens on: an empty, unnamed and unmodified
// document's 6700 x 4750 mil work area with 400-mil margins, the grid origin
// at (400, 400), empty circuit information and dossier settings, no floating
// drawing on the picture, and the bodies seen through the board dotted.
void ReinitialiserEtatDemarrage(EtatApplication& etat);

// The editor view after start-up, from the settings file of the program's
// folder alone (a missing or unusable one leaves the defaults): the settings
// read, the board state reset, the screen scale and the snapping step of the
// checked zoom and grid entries. Gives what LireReglages gives, the language
// file the settings name. The picture's size is the window's: AjusterVue.
std::optional<std::filesystem::path> PreparerVueDemarrage(const std::filesystem::path& dossierProgramme,
                                                          EtatApplication& etat);

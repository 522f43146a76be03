#pragma once

#include <filesystem>

class BoiteMessage;
class Langue;

// Before Save writes an open document or library back to its file: true when
// that file is there to be replaced. Otherwise says why not, and Save goes on
// as Save as: the file is gone (its folder too, maybe, or it was removed from
// a folder this user may not write), or something that no save may replace
// stands at its name (a folder, a loop of links, a pipe), told with its
// reason in the loaded language.
bool FichierEnPlace(const std::filesystem::path& Fichier, const Langue& langue, BoiteMessage& boite);

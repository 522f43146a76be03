#pragma once

#include <filesystem>
#include <string_view>

class BoiteMessage;
class Langue;
struct Html_Data;

// A typed location names an existing folder: not empty, no wildcard ("?" or
// "*"), and a folder, not a plain file. Its final separator does not matter.
bool EstDossierExistant(std::string_view emplacement);

// The root name keeps the dossier inside its folder: not empty, neither "."
// nor "..", and no "/", "\", ":" or control character.
bool EstRacineValide(std::string_view racine);

// The folder that receives the dossier: the location, or the sub-folder named
// after the root when the settings ask for one.
std::filesystem::path DossierDestination(const Html_Data& html);

// Refuses a destination the dossier cannot go to, telling why: a location
// that is not a folder, an empty root, a root that would leave the folder, a
// sub-folder name taken by a plain file. Only the first fault is told.
bool VerifierDestination(const Html_Data& html, const Langue& langue, BoiteMessage& boite);

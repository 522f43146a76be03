#pragma once

#include "core/model/Liste.h"

#include <filesystem>
#include <string>
#include <vector>

class BoiteMessage;
class HoteDossier;
class Langue;
struct Composant;

// The names of the program folder's "*.krt" libraries (by name, as at
// start-up) that hold the type of some component of the board, compared by
// category and ID without regard to case, the library's IDs read with the "_"
// of user libraries. The built-in library and libraries of other folders are
// never offered, nor is one the reader refuses (it says why itself). The task
// bar counts the libraries read, and the window gets a yield after each.
std::vector<std::string> BibliothequesUtilisees(const Liste<Composant>& composants,
                                                const std::filesystem::path& dossierProgramme, const Langue& langue,
                                                BoiteMessage& boite, HoteDossier& hote);

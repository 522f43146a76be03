#pragma once

#include "core/documents/NomFichierKRT.h"
#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>
#include <string>
#include <vector>

class BoiteMessage;
class Langue;

// File > "Relire les fichiers de types de composant...": every library of the
// program's folder, then every library added since start-up whose file still
// exists, is read again over the loaded types with "_" prefixed names, so that
// a type changed in its file changes in place for every component that shows
// it. The built-in library is not read again. Gives the report of the box
// titled "Tobrik": the heading "ActuKRT", then each file read, the program
// folder's by name and the added ones by full path, each followed by CR LF; a
// file whose header is refused is listed too, its check having said why.
std::string RelireBibliotheques(const std::filesystem::path& dossierProgramme,
                                const std::vector<NomFichierKRT>& Liste_KRT, Liste<TypeCompo>& types,
                                const Langue& langue, BoiteMessage& boite);

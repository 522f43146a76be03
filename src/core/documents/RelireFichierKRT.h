#pragma once

#include "core/documents/LectureKRT.h"
#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>

class BoiteMessage;
class Langue;

// Reads a library again over the loaded types. Each type of the file updates
// in place the first loaded type that shares its French or English pair (the
// same object, so every placed component sees it): French names and
// stretchable flag from the file, solids, pads and leads replaced, English
// names kept. A type that matches none is appended. A file that cannot be
// read, a refused header or a damaged body changes nothing. Clashes are not
// reported.
EtatLectureKRT RelireFichierKRT(const std::filesystem::path& chemin, Liste<TypeCompo>& liste, bool prefixe,
                                const Langue& langue, BoiteMessage& boite);

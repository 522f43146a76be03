#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>
#include <string>
#include <string_view>

class BoiteMessage;
class Langue;
class LecteurItems;

enum class EtatLectureKRT {
    Lue,
    EnteteRefusee,  // the header check showed its message; no type read
    Corrompue,      // damaged after a valid header; refused whole, reported
    Illisible,      // the file could not be read at all; reported, no type read
};

// The types of one library file, read apart from every loaded list so that a
// damaged file leaves those lists as they were.
struct TypesLusKRT {
    EtatLectureKRT Etat = EtatLectureKRT::Lue;
    Liste<TypeCompo> Types;
};

// Reads a library from its bytes: the header of the given kind (older and
// newer versions refused, damage reported), then every type in file order,
// with "_" before ID and ID_Alias when `prefixe` is set. A body that ends
// early, holds a count or value that does not fit its field, or a lead whose
// pad number names no pad of its type, is refused whole with the
// damaged-file message.
TypesLusKRT LireTypesKRT(std::string octets, std::string_view sorte, bool prefixe, const Langue& langue,
                         BoiteMessage& boite);

// The same from a file, the kind chosen by SorteBibliotheque. A file that
// cannot be read (a folder, a pipe, no access) is said so, not called damaged.
TypesLusKRT LireTypesFichierKRT(const std::filesystem::path& chemin, bool prefixe, const Langue& langue,
                                BoiteMessage& boite);

// A type's solids, pads and leads, after its names and stretchable flag. A
// lead whose pad number names no pad of the type fails the reader.
void LireElementsKRT(LecteurItems& lecteur, TypeCompo& type);

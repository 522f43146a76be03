#pragma once

#include "core/documents/DocumentCircuit.h"
#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <cstdint>
#include <string>

class BoiteMessage;
class Langue;

enum class IssueLecture {
    Lu,         // the whole document was read
    Refuse,     // its header was refused (too recent, damaged): reported by the header check
    Endommage,  // its body is damaged or cut short: reported with the file's damage message
    Illisible,  // the file itself could not be read: reported, nothing read
};

struct LectureDocument {
    IssueLecture Issue = IssueLecture::Endommage;
    int16_t Version = -1;
    // The document read, complete only when Issue is Lu.
    DocumentCircuit Document;
    // For the long-message window: the components dropped because their type
    // is not loaded, between a heading and a closing text; empty when none.
    std::string ComposantsInconnus;
};

// Reads a circuit document of version 1 or 2 into a new document, so that the
// caller replaces the open one only when it was read whole. Each component
// takes the last type of `types` whose category and name match its own
// without regard to case. Refusals and damage are shown through `boite`.
LectureDocument LireDocument(std::string octets, const Liste<TypeCompo>& types, const Langue& langue,
                             BoiteMessage& boite);

// The board objects of a circuit document alone, for inserting it into
// another: the header check as LireDocument's, then the components, tracks
// and copper texts; the dossier settings and the trailing text are not read.
// A body damaged after a valid header stops the reading with Issue Endommage,
// reported by nobody, and keeps every object read whole before the damage,
// with the report of the unknown types met so far.
LectureDocument LireObjetsDocument(std::string octets, const Liste<TypeCompo>& types, const Langue& langue,
                                   BoiteMessage& boite);

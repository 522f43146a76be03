#pragma once

#include "core/common/EcrivainItems.h"
#include "core/common/LecteurItems.h"

#include <cstdint>
#include <string_view>

class BoiteMessage;
class Langue;

// The first line of every data file: "TOBRIK", the kind in capitals, the
// version; by default the current version of the kind (VersionFichier).
void EnteteFichier(EcrivainItems& ecrivain, std::string_view sorte);
void EnteteFichier(EcrivainItems& ecrivain, std::string_view sorte, int16_t version);

// What a caller of LireEnteteFichier accepts and reports.
struct ControleEntete {
    bool refuserRecent = false;
    bool refuserAncien = false;
    bool signalerCorruption = false;
};

// Checks the header line of a file and returns its version, or -1 when the
// header is refused: a version older or newer than the kind's current one
// when the caller refuses it, or a damaged header (wrong signature or kind, a
// version that is not a number or is below 1, a file that ends early). Shows
// its own message box by the caller's flags. On success the reader stands
// just after the header.
int16_t LireEnteteFichier(LecteurItems& lecteur, std::string_view sorte, ControleEntete controle,
                          const Langue& langue, BoiteMessage& boite);

// The same for any version, without a message: the version, or -1 when the
// header is not one of the kind.
int16_t LireEnteteSansMessage(LecteurItems& lecteur, std::string_view sorte);

// The same for a file's first bytes (LimiteEnteteFichier holds any header),
// judged before the rest is read.
int16_t VersionEnteteDebut(std::string_view debut, std::string_view sorte);

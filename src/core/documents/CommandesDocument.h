#pragma once

#include "core/documents/LecteurDocument.h"
#include "core/documents/PlaceDocument.h"

#include <chrono>
#include <filesystem>
#include <string>

class BoiteMessage;
class Langue;

// The work of the File menu's document commands; the main window adds its
// questions, file chooser, caption and redraw around them.

// Writes the open document to the path, in the current format or, with
// AncienFormat, the previous one; changes nothing in memory. A document that
// could not be read back (a list or a text above 32767) or a failed write is
// reported and gives false, the previous file left as it was.
bool Sauve(const std::filesystem::path& Fichier, bool AncienFormat, const PlaceDocument& place,
           const Langue& langue, BoiteMessage& boite);

// Saves in the current format and adopts the path. When the document was
// modified it no longer is, and with automatic dating its date becomes
// `aujourdhui` after the file is written, so the next save writes it. A failed
// save changes nothing: the document keeps its path and stays modified.
bool SauverSous(const std::filesystem::path& Fichier, const PlaceDocument& place, bool dateAutomatique,
                std::chrono::year_month_day aujourdhui, const Langue& langue, BoiteMessage& boite);

// A date as documents show it: "dd/mm/yyyy".
std::string FormaterDate(std::chrono::year_month_day date);

struct OuvertureDocument {
    IssueLecture Issue = IssueLecture::Endommage;
    // For the long-message window, empty when every component found its type.
    std::string ComposantsInconnus;
};

// Reads the document at the path and, only when it was read whole, puts it in
// place of the open one, adopts its path and marks it not modified. A file
// that cannot be read (a folder, a pipe, no access) is said so, apart from
// damage; that, a refused or a damaged document leaves the open one as it was.
OuvertureDocument Lecture_KRB(const std::filesystem::path& Fichier, const PlaceDocument& place,
                              const Langue& langue, BoiteMessage& boite);

// File > New apart from the circuit-information defaults, which the caller
// reloads: an empty board (size and margins kept), no trailing text, reset
// dossier settings, no path, and modified.
void NouveauDocument(const PlaceDocument& place);

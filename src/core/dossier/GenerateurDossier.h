#pragma once

#include "core/dossier/ReglagesDossier.h"

#include <filesystem>

class BoiteMessage;
class HoteDossier;
class Langue;
class ProducteurImages;
struct PlaceDocument;

// Where a run takes what it publishes and whom it tells.
struct ContexteDossier {
    // The board, the circuit information and the document copied for download.
    const PlaceDocument& Document;
    bool NomsAlias;
    // The libraries offered for download are those of this folder, and the
    // page's footer takes its credit line and site address from its settings file.
    std::filesystem::path DossierProgramme;
    const Langue& langue;
    BoiteMessage& Boite;
    HoteDossier& Hote;
    // Draws and saves the artwork and placement pictures.
    ProducteurImages& Images;
};

// Writes the dossier: checks the destination and the size of every picture,
// asks before replacing files, then writes the page and the files it links. True when the dossier is
// complete: only then may the caller keep the settings in HtmlData (the run
// itself stores nothing) and hide the wizard. False when a check refused the
// run, the user declined to replace files, or a file operation failed; each
// case has been told through the BoiteMessage, no page bears the dossier's
// name unless it was there before, and a sub-folder that the run made is
// gone unless something was written into it.
bool GenererDossier(const ReglagesDossier& reglages, const ContexteDossier& contexte);

#pragma once

#include "core/common/SortieFichier.h"
#include "core/output/ImageGIF.h"
#include "core/render/CederBoucle.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

// How a save went.
enum class IssueGIF {
    Enregistre,
    Occupe,              // a save of this object was already running: nothing written
    TropGrande,          // a side above 32767 pixels, beyond the file's 16-bit fields
    EcritureImpossible,  // the file could not be created or written: any previous file is intact
};

// Writes one picture as a GIF file: a single 256-colour image, not
// interlaced, "GIF87a" (or "GIF89a" with a transparent colour). An 8-bit
// picture keeps its own colour table; any other is mapped to the fixed
// palette. A new object serves each image.
class GIF {
public:
    // After every tenth row: the share of rows written, 0 to 100.
    std::function<void(int16_t Percents)> Progress;
    // Once the file is in place, before SaveGIF returns. Not raised when the
    // save fails.
    std::function<void()> Finish;
    // Lets the event loop run after each Progress and after Finish.
    CederBoucle Ceder;
    // Opens the file being written; a FichierAtomique unless replaced.
    std::function<std::unique_ptr<SortieFichier>(const std::filesystem::path&)> OuvrirSortie;

    // TransColor is R + 256 G + 65536 B; with UseTrans the lowest table entry
    // of that colour (or entry 0) becomes transparent.
    IssueGIF SaveGIF(const ImageGIF& pic, const std::filesystem::path& sFileName, bool UseTrans = false,
                     uint32_t TransColor = 0);

    // Why the last save ended TropGrande (value_too_large) or
    // EcritureImpossible (the system's reason: no space left, permission
    // denied...); empty after a save written.
    std::error_code Raison() const { return Raison_; }

private:
    IssueGIF Ecrire(const ImageGIF& pic, SortieFichier& sortie, bool UseTrans, uint32_t TransColor);

    bool Occupe = false;
    std::error_code Raison_;
};

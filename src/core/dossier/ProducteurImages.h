#pragma once

#include "core/dossier/ImageDossier.h"

#include <filesystem>

// Draws and saves the dossier's pictures, one at a time, for the sections
// that link them.
class ProducteurImages {
public:
    virtual ~ProducteurImages() = default;
    // Makes `image` into the file `chemin`, written beside it and renamed, so
    // that a failure leaves no half-written file under that name. Throws
    // EchecDossier.
    virtual void ProduireImage(const ImageDossier& image, const std::filesystem::path& chemin) = 0;
};

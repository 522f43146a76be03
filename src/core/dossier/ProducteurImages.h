#pragma once

#include "core/dossier/ImageDossier.h"
#include "core/language/CleMessage.h"

#include <filesystem>
#include <optional>

// Why a picture of the dossier was not made: the file it was to become and
// the message that says why.
struct EchecImage {
    std::filesystem::path Chemin;
    CleMessage Raison;
};

// Draws and saves the dossier's pictures, one at a time, for the sections
// that link them.
class ProducteurImages {
public:
    virtual ~ProducteurImages() = default;
    // Makes `image` into the file `chemin`, written beside it and renamed, so
    // that a failure leaves no half-written file under that name.
    virtual std::optional<EchecImage> ProduireImage(const ImageDossier& image,
                                                    const std::filesystem::path& chemin) = 0;
};

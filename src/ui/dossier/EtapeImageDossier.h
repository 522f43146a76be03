#pragma once

#include "core/dossier/ProducteurImages.h"
#include "core/render/CederBoucle.h"
#include "core/render/CircuitRendu.h"

#include <memory>

class BarreTacheDossier;
class GIF;
class ImageQt;

// Draws the picture with its renderer into `imagePCB2`, sized to the work area
// at the picture's scale.
void DessinerImageDossier(ImageQt& imagePCB2, const CederBoucle& ceder, CircuitRendu& rendu,
                          const ImageDossier& image);

// The image step of the dossier: a new GIF writer for each picture, the
// scratch picture sized to the work area at the picture's scale, drawn by the
// artwork or placement renderer, a yield, the save as GIF (its progress on
// the task bar) or as BMP, then the picture released and a yield. Only one
// picture exists at a time.
class EtapeImageDossier : public ProducteurImages {
public:
    EtapeImageDossier(const CircuitRendu& rendu, BarreTacheDossier& barre, CederBoucle ceder);
    ~EtapeImageDossier() override;

    void ProduireImage(const ImageDossier& image, const std::filesystem::path& chemin) override;

private:
    CircuitRendu rendu_;
    BarreTacheDossier& barre_;
    CederBoucle ceder_;
    std::unique_ptr<GIF> cGif;
};

/*
 * Draws one dossier picture into an off-screen image sized from the circuit and the picture's
 * scale, then writes it as BMP or, through a GIF writer made for that picture only, as GIF. The
 * writer's progress and finish events go to the task bar, and it yields through the same callback
 * the drawing uses. A render error, an image that cannot be allocated or a failed write leave
 * ProduireImage as an EchecDossier holding the path and the error code.
 */
#include "ui/dossier/EtapeImageDossier.h"

#include "core/dossier/BarreTacheDossier.h"
#include "core/dossier/EchecDossier.h"
#include "core/output/GIF.h"
#include "core/render/CadreRendu.h"
#include "core/render/ErreurRendu.h"
#include "core/render/RenduImplantation.h"
#include "core/render/RenduTypon.h"
#include "ui/render/EnregistrerBMP.h"
#include "ui/render/ImageGIFQt.h"
#include "ui/render/ImageQt.h"

EtapeImageDossier::EtapeImageDossier(const CircuitRendu& rendu, BarreTacheDossier& barre, CederBoucle ceder)
    : rendu_(rendu), barre_(barre), ceder_(std::move(ceder))
{
}

EtapeImageDossier::~EtapeImageDossier() = default;

void DessinerImageDossier(ImageQt& imagePCB2, const CederBoucle& ceder, CircuitRendu& rendu,
                          const ImageDossier& image)
{
    // Typon options choose the typon drawing; any other picture is drawn from its implantation
    // options.
    if (const auto* typon = std::get_if<OptionsTypon>(&image.Options)) {
        DessinerTyponImage(imagePCB2, ceder, rendu, *typon);
        return;
    }
    OptionsImplantation options = std::get<OptionsImplantation>(image.Options);
    DessinerImageCircuit(imagePCB2, ceder, rendu, options);
}

void EtapeImageDossier::ProduireImage(const ImageDossier& image, const std::filesystem::path& chemin)
{
    cGif = std::make_unique<GIF>();
    cGif->Progress = [this](int16_t Percents) { barre_.cGif_Progress(Percents); };
    cGif->Finish = [this] { barre_.cGif_Finish(); };
    cGif->Ceder = ceder_;

    std::error_code echec;
    try {
        const RepereImage::Etendue etendue = EtendueImageCircuit(rendu_.Circuit, image.Echelle);
        const auto imagePCB2 = std::make_unique<ImageQt>(etendue.Largeur, etendue.Hauteur);
        // A null image is one whose pixels could not be allocated; nothing is drawn, and the
        // failure is reported as out of memory.
        if (imagePCB2->Image().isNull()) {
            echec = std::make_error_code(std::errc::not_enough_memory);
        } else {
            DessinerImageDossier(*imagePCB2, ceder_, rendu_, image);
            Ceder(ceder_);
            if (image.Bmp)
                echec = EnregistrerBMP(imagePCB2->Image(), chemin);
            else if (cGif->SaveGIF(ImageGIFDe(imagePCB2->Image()), chemin) != IssueGIF::Enregistre)
                echec = cGif->Raison();
        }
    } catch (const ErreurRendu&) {
        // A side beyond the pictures' range: the run's checks refuse it first.
        echec = std::make_error_code(std::errc::value_too_large);
    }
    // The picture is gone when its block ends; the writer with it.
    cGif.reset();
    // The loop yields once more after the writer is freed, whether or not the picture failed,
    // before any failure is thrown.
    Ceder(ceder_);
    if (echec)
        throw EchecDossier{chemin, echec};
}

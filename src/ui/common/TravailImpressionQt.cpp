#include "ui/common/TravailImpressionQt.h"

#include "core/common/FichierDisque.h"

#include <QPrinter>

#include <system_error>

TravailImpressionQt::TravailImpressionQt(QPrinter& imprimante, std::optional<FichierPdf> pdf)
    : imprimante_(imprimante), pdf_(std::move(pdf))
{
    commence_ = peintre_.begin(&imprimante_);
    if (!commence_) {
        fini_ = true;
        Abandonner();
        return;
    }
    // Qt stores images in a PDF as JPEG unless told otherwise: artworks must
    // keep their two colours exactly.
    peintre_.setRenderHint(QPainter::LosslessImageRendering, true);
    peintre_.setRenderHint(QPainter::Antialiasing, false);
}

TravailImpressionQt::~TravailImpressionQt()
{
    if (!fini_)
        Abandonner();
}

bool TravailImpressionQt::NouvellePage() { return imprimante_.newPage(); }

bool TravailImpressionQt::Terminer()
{
    fini_ = true;
    bool reussi = peintre_.end() && imprimante_.printerState() != QPrinter::Error;
    if (pdf_)
        reussi = !RemplacerParTemporaire(pdf_->Temporaire, pdf_->Cible,
                                         reussi ? std::error_code{} : std::make_error_code(std::errc::io_error));
    return reussi;
}

void TravailImpressionQt::Abandonner()
{
    fini_ = true;
    if (peintre_.isActive()) {
        imprimante_.abort();
        peintre_.end();
    }
    if (pdf_) {
        std::error_code ignore;
        std::filesystem::remove(pdf_->Temporaire, ignore);
    }
}

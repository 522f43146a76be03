#include "ui/common/TravailImpressionQt.h"

#include "core/common/RemplacementFichier.h"
#include "core/output/PdfEntier.h"

#include <QPrinter>

TravailImpressionQt::TravailImpressionQt(QPrinter& imprimante, std::unique_ptr<RemplacementFichier> pdf)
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
    const bool envoye = peintre_.end() && imprimante_.printerState() != QPrinter::Error;
    if (!pdf_)
        return envoye;
    if (envoye && PdfEntier(pdf_->Temporaire()))
        return !pdf_->Remplacer();
    pdf_->Abandonner();
    return false;
}

void TravailImpressionQt::Abandonner()
{
    fini_ = true;
    if (peintre_.isActive()) {
        imprimante_.abort();
        peintre_.end();
    }
    if (pdf_)
        pdf_->Abandonner();
}

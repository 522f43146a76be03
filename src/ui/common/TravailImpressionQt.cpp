/*
 * Runs one print job through a QPainter, on a QPrinter or on the writer of a FichierPdfQt; both
 * public constructors delegate to one that begins the painter. Terminer and Abandonner set fini_
 * first, so the destructor only abandons a job that nobody ended. A PDF replaces its target only
 * when painting ended; the file is then closed and the reason for any failure kept in echec_.
 */
#include "ui/common/TravailImpressionQt.h"

#include "ui/common/FichierPdfQt.h"

#include <QPdfWriter>
#include <QPrinter>

TravailImpressionQt::TravailImpressionQt(QPrinter& imprimante) : TravailImpressionQt(imprimante, &imprimante, nullptr)
{
}

TravailImpressionQt::TravailImpressionQt(std::unique_ptr<FichierPdfQt> pdf)
    : TravailImpressionQt(pdf->Ecrivain(), nullptr, std::move(pdf))
{
}

TravailImpressionQt::TravailImpressionQt(QPagedPaintDevice& page, QPrinter* imprimante,
                                         std::unique_ptr<FichierPdfQt>&& pdf)
    : page_(page), imprimante_(imprimante), pdf_(std::move(pdf))
{
    commence_ = peintre_.begin(&page_);
    // A painter that cannot begin ends the job at once; nothing is drawn and any PDF is closed.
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
    // A job neither finished nor abandoned is abandoned when destroyed, so the printer is aborted
    // and the PDF dropped.
    if (!fini_)
        Abandonner();
}

bool TravailImpressionQt::NouvellePage() { return page_.newPage(); }

bool TravailImpressionQt::Terminer()
{
    fini_ = true;
    const bool fini = peintre_.end();
    if (!pdf_)
        return fini && imprimante_->printerState() != QPrinter::Error;
    const bool remplace = fini && pdf_->Remplacer();
    FermerPdf();
    return remplace;
}

void TravailImpressionQt::Abandonner()
{
    fini_ = true;
    if (peintre_.isActive()) {
        if (imprimante_)
            imprimante_->abort();
        peintre_.end();
    }
    if (pdf_)
        FermerPdf();
}

void TravailImpressionQt::FermerPdf()
{
    echec_ = pdf_->Echec();
    pdf_.reset();
}

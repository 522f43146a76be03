#pragma once

#include "ui/common/TravailImpression.h"

#include <QPainter>

#include <memory>

class FichierPdfQt;
class QPagedPaintDevice;
class QPrinter;

// A job on a printer, or written to a PDF file that takes the place of its
// target only once the job has ended and the file is whole.
class TravailImpressionQt : public TravailImpression {
public:
    // Both begin the painter; Commence tells whether it could.
    explicit TravailImpressionQt(QPrinter& imprimante);
    explicit TravailImpressionQt(std::unique_ptr<FichierPdfQt> pdf);
    ~TravailImpressionQt() override;

    bool Commence() const { return commence_; }
    QPainter& Peintre() override { return peintre_; }
    bool NouvellePage() override;
    bool Terminer() override;
    void Abandonner() override;
    EchecFichier Echec() const override { return echec_; }

private:
    TravailImpressionQt(QPagedPaintDevice& page, QPrinter* imprimante, std::unique_ptr<FichierPdfQt>&& pdf);
    // Keeps why the PDF file failed, then drops it: unless it replaced its
    // target, its temporary file goes with it.
    void FermerPdf();

    QPagedPaintDevice& page_;
    // Null for a PDF file, which the printer's state does not describe.
    QPrinter* imprimante_;
    std::unique_ptr<FichierPdfQt> pdf_;
    EchecFichier echec_;
    QPainter peintre_;
    bool commence_ = false;
    bool fini_ = false;
};

#pragma once

#include "ui/common/TravailImpression.h"

#include <QPainter>

#include <memory>

class QPrinter;
class RemplacementFichier;

// A job on a QPrinter. A PDF job writes to the temporary file of `pdf` and
// puts it in place of its target only once the job has ended and the file
// is whole: the PDF writer does not tell when the disk refuses its bytes.
class TravailImpressionQt : public TravailImpression {
public:
    // Begins the painter; Commence tells whether it could. `pdf` is empty
    // for a job sent to a printer.
    TravailImpressionQt(QPrinter& imprimante, std::unique_ptr<RemplacementFichier> pdf);
    ~TravailImpressionQt() override;

    bool Commence() const { return commence_; }
    QPainter& Peintre() override { return peintre_; }
    bool NouvellePage() override;
    bool Terminer() override;
    void Abandonner() override;

private:
    QPrinter& imprimante_;
    std::unique_ptr<RemplacementFichier> pdf_;
    QPainter peintre_;
    bool commence_ = false;
    bool fini_ = false;
};

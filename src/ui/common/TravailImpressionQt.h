#pragma once

#include "ui/common/TravailImpression.h"

#include <QPainter>

#include <filesystem>
#include <optional>

class QPrinter;

// A job on a QPrinter. A PDF job writes beside its target and renames the
// file over it only once the page is complete.
class TravailImpressionQt : public TravailImpression {
public:
    struct FichierPdf {
        std::filesystem::path Temporaire;
        std::filesystem::path Cible;
    };

    // Begins the painter; Commence tells whether it could.
    TravailImpressionQt(QPrinter& imprimante, std::optional<FichierPdf> pdf);
    ~TravailImpressionQt() override;

    bool Commence() const { return commence_; }
    QPainter& Peintre() override { return peintre_; }
    bool NouvellePage() override;
    bool Terminer() override;
    void Abandonner() override;

private:
    QPrinter& imprimante_;
    std::optional<FichierPdf> pdf_;
    QPainter peintre_;
    bool commence_ = false;
    bool fini_ = false;
};

/*
 * Opens the destination through an atomic file and an output device on it, then builds Qt's PDF
 * writer on that device with the printer's layout and resolution.
 */
#include "ui/common/FichierPdfQt.h"

#include <QPageLayout>
#include <QPdfWriter>

FichierPdfQt::FichierPdfQt(const std::filesystem::path& cible, const QPageLayout& mise, int resolution)
    : cible_(cible), fichier_(cible), peripherique_(fichier_)
{
    // If either opening fails, no writer is made and Ouvert reports false.
    if (!fichier_.Ouvert() || !peripherique_.open(QIODevice::WriteOnly))
        return;
    ecrivain_ = std::make_unique<QPdfWriter>(&peripherique_);
    ecrivain_->setResolution(resolution);
    ecrivain_->setPageLayout(mise);
}

// Members are destroyed in reverse order, so the PDF writer goes first, then the device, then the
// file.
FichierPdfQt::~FichierPdfQt() = default;

#include "ui/common/FichierPdfQt.h"

#include "core/output/PdfEntier.h"

#include <QPageLayout>
#include <QPdfWriter>

#include <unistd.h>

FichierPdfQt::FichierPdfQt(const std::filesystem::path& cible, const QPageLayout& mise, int resolution)
    : remplacement_(cible)
{
    if (!remplacement_.Possible())
        return;
    const int descripteur = remplacement_.OuvrirTemporaire();
    if (descripteur < 0)
        return;
    if (!fichier_.open(descripteur, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descripteur);
        return;
    }
    ecrivain_ = std::make_unique<QPdfWriter>(&fichier_);
    ecrivain_->setResolution(resolution);
    ecrivain_->setPageLayout(mise);
}

FichierPdfQt::~FichierPdfQt() = default;

bool FichierPdfQt::Remplacer()
{
    fichier_.close();
    if (!PdfEntier(remplacement_.Temporaire())) {
        remplacement_.Abandonner();
        return false;
    }
    return !remplacement_.Remplacer();
}

void FichierPdfQt::Abandonner()
{
    fichier_.close();
    remplacement_.Abandonner();
}

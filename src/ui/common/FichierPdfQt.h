#pragma once

#include "core/common/FichierAtomique.h"
#include "ui/common/TravailImpression.h"
#include "ui/render/PeripheriqueSortie.h"

#include <filesystem>
#include <memory>

class QPageLayout;
class QPdfWriter;

// The PDF file of a print job, written by Qt's PDF writer through the
// program's one writer of whole files: the file the user chose, whatever the
// bytes of its name, takes the new content only once the job has ended with
// every byte written, and a failure keeps the system's reason.
class FichierPdfQt {
public:
    // `mise` and `resolution`: the sheet and dots per inch of the PDF printer.
    FichierPdfQt(const std::filesystem::path& cible, const QPageLayout& mise, int resolution);
    ~FichierPdfQt();
    FichierPdfQt(const FichierPdfQt&) = delete;
    FichierPdfQt& operator=(const FichierPdfQt&) = delete;

    // False when the target may not be replaced or the temporary file could
    // not be created; Echec says why.
    bool Ouvert() const { return ecrivain_ != nullptr; }
    QPdfWriter& Ecrivain() { return *ecrivain_; }

    // Once the painter has ended: puts the file in place of its target. False
    // when a write failed, the target as it was.
    bool Remplacer() { return fichier_.Valider(); }
    // The file and why it could not be written, the reason empty while
    // nothing failed.
    EchecFichier Echec() const { return {cible_, fichier_.Erreur()}; }

private:
    std::filesystem::path cible_;
    FichierAtomique fichier_;
    PeripheriqueSortie peripherique_;
    std::unique_ptr<QPdfWriter> ecrivain_;
};

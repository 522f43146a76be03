#pragma once

#include "core/common/RemplacementFichier.h"

#include <QFile>

#include <filesystem>
#include <memory>

class QPageLayout;
class QPdfWriter;

// The PDF file of a print job. Qt names a file only by text, and text cannot
// name a file or a folder whose name is not valid UTF-8 (Qt writes to a name
// of replacement characters instead): Qt's PDF writer writes through a
// descriptor opened on the bytes of the temporary file that then replaces the
// target, so that the file the user chose, whatever its bytes, is the one
// written, and nothing else is left.
class FichierPdfQt {
public:
    // `mise` and `resolution`: the sheet and dots per inch of the PDF printer.
    FichierPdfQt(const std::filesystem::path& cible, const QPageLayout& mise, int resolution);
    ~FichierPdfQt();
    FichierPdfQt(const FichierPdfQt&) = delete;
    FichierPdfQt& operator=(const FichierPdfQt&) = delete;

    // False when the target may not be replaced or the temporary file could
    // not be created.
    bool Ouvert() const { return ecrivain_ != nullptr; }
    QPdfWriter& Ecrivain() { return *ecrivain_; }

    // Once the painter has ended: puts the file in place of its target when
    // it is whole, which the PDF writer does not tell (a full disk refuses
    // its bytes silently). False otherwise, the target as it was.
    bool Remplacer();
    // Removes the temporary file; the target keeps its previous content.
    void Abandonner();

private:
    RemplacementFichier remplacement_;
    QFile fichier_;
    std::unique_ptr<QPdfWriter> ecrivain_;
};

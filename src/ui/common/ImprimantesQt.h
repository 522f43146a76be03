#pragma once

#include "ui/common/Imprimantes.h"

#include <memory>
#include <string>

class ChoixFichier;
class Langue;
class QPrinter;

// The installed printers through Qt, after a first entry that prints to a PDF
// file whose name is asked when a job starts (cancelling prints nothing); a
// PDF printer of Qt measures that entry's sheet, and the job is written on
// that sheet by FichierPdfQt, which tells why a file could not be written.
// Jobs are portrait, at the printer's high resolution, drawn from the sheet's
// corner.
class ImprimantesQt : public Imprimantes {
public:
    ImprimantesQt(const Langue& langue, ChoixFichier& fichiers);
    ~ImprimantesQt() override;

    std::vector<std::string> Noms() override;
    void Choisir(int index) override;
    MesurePapier Mesurer() override;
    Debut Commencer() override;

    // The name of the PDF entry, in the language in use.
    std::string NomPdf() const;

private:
    QPrinter& Imprimante();

    const Langue& langue_;
    ChoixFichier& fichiers_;
    // Empty for the PDF printer.
    std::string nomCourant_;
    bool choisie_ = false;
    std::unique_ptr<QPrinter> imprimante_;
};

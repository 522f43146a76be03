#pragma once

#include "core/output/MesurePapier.h"
#include "ui/common/TravailImpression.h"

#include <memory>
#include <string>
#include <vector>

// The printers of the program: their list, the program's current printer
// (one for the whole run, used by every print until another is chosen), its
// sheet, and a print job on it. The program's own list begins with a printer
// that writes a PDF file, so that a machine without a printer can print too;
// tests replace the whole with a page in memory.
class Imprimantes {
public:
    // How starting a job went: a job, or none because the user cancelled
    // (Echec false) or because the printer or its file could not start (Echec
    // true, the file and its reason in Fichier when it is known).
    struct Debut {
        std::unique_ptr<TravailImpression> Travail;
        bool Echec = false;
        EchecFichier Fichier;
    };

    virtual ~Imprimantes() = default;
    virtual std::vector<std::string> Noms() = 0;
    // Makes the entry at `index` of Noms the current printer; an index
    // outside the list leaves it.
    virtual void Choisir(int index) = 0;
    // The sheet of the current printer, portrait.
    virtual MesurePapier Mesurer() = 0;
    virtual Debut Commencer() = 0;
};

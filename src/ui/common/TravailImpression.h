#pragma once

#include <filesystem>
#include <system_error>

class QPainter;

// Why a job on a file could not write it: the file and the system's reason.
// The reason is empty for a printer, which gives none, and when the file was
// not at fault.
struct EchecFichier {
    std::filesystem::path Chemin;
    std::error_code Raison;
};

// One print job, begun: a painter on its current page in printer pixels, the
// origin at the sheet's top-left corner. The job ends with Terminer, or with
// Abandonner when it cannot be finished; one of them is called once.
class TravailImpression {
public:
    virtual ~TravailImpression() = default;
    virtual QPainter& Peintre() = 0;
    // Sends the page and begins the next, the painter keeping its state.
    // False when the printer failed.
    virtual bool NouvellePage() = 0;
    // Sends the page. False when the printer or the file failed; a file
    // printer then leaves any file of that name as it was.
    virtual bool Terminer() = 0;
    // Drops the job: nothing is printed, no file is written.
    virtual void Abandonner() = 0;
    // Once the job has ended or been dropped: why its file was not written.
    virtual EchecFichier Echec() const = 0;
};

/*
 * File operations of a run that report failure by throwing EchecDossier. LireOctets maps each
 * outcome of LireFichier to an error code. The copy reads the whole source into memory and writes
 * it with EcrireFichierAtomique. TailleKo and LireTexteDossier serve the download links and the
 * pasted texts.
 */
#include "core/dossier/CopieDossier.h"

#include "core/common/CodePage1252.h"
#include "core/common/FichierDisque.h"
#include "core/dossier/EchecDossier.h"

#include <system_error>

namespace {

std::string LireOctets(const std::filesystem::path& fichier)
{
    ContenuFichier contenu = LireFichier(fichier);
    switch (contenu.Issue) {
    case IssueFichier::Lu: return std::move(contenu.Octets);
    // A missing file gives no_such_file_or_directory, and a path that is not a file gives
    // invalid_argument.
    case IssueFichier::Absent: throw EchecDossier{fichier, std::make_error_code(std::errc::no_such_file_or_directory)};
    case IssueFichier::PasUnFichier: throw EchecDossier{fichier, std::make_error_code(std::errc::invalid_argument)};
    case IssueFichier::Illisible: break;
    }
    // Illisible, and any outcome the switch does not return for, ends here as io_error.
    throw EchecDossier{fichier, std::make_error_code(std::errc::io_error)};
}

} // namespace

void CopierDansDossier(const std::filesystem::path& source, const std::filesystem::path& cible)
{
    std::error_code erreur;
    // The error is ignored. When the target does not exist yet, equivalent reports an error and
    // returns false, so the copy goes ahead.
    if (std::filesystem::equivalent(source, cible, erreur))
        return;
    const std::string octets = LireOctets(source);
    // A non-empty error code from the atomic write names the target, not the source.
    if (const std::error_code echec = EcrireFichierAtomique(cible, octets))
        throw EchecDossier{cible, echec};
}

uintmax_t TailleKo(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    const uintmax_t octets = std::filesystem::file_size(fichier, erreur);
    // The size is read from the file in the dossier folder, so the figure matches what a visitor
    // downloads.
    if (erreur)
        throw EchecDossier{fichier, erreur};
    return octets / 1024 + 1;
}

std::string LireTexteDossier(const std::filesystem::path& fichier)
{
    // The raw bytes are decoded from Windows-1252 into the program's UTF-8 strings.
    return DepuisCp1252(LireOctets(fichier));
}

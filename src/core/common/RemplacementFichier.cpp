#include "core/common/RemplacementFichier.h"

#include "core/common/ErreurSysteme.h"
#include "core/common/NomTemporaire.h"
#include "core/common/RefusDossierPartage.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The file that a chain of symbolic links ends on, the links of the folders
// on the way left to the system (a rename inside a linked folder is made in
// the folder it leads to). A loop ends on a link, which is then refused.
fs::path FinDesLiens(fs::path chemin)
{
    for (int i = 0; i < 40; ++i) {
        std::error_code erreur;
        if (!fs::is_symlink(fs::symlink_status(chemin, erreur)))
            return chemin;
        const fs::path lien = fs::read_symlink(chemin, erreur);
        if (erreur)
            return chemin;
        chemin = chemin.parent_path() / lien;
    }
    return chemin;
}

// The system's answer for this process's effective user.
std::error_code RefusAcces(const fs::path& chemin, int acces)
{
    if (::faccessat(AT_FDCWD, chemin.empty() ? "." : chemin.c_str(), acces, AT_EACCESS) != 0)
        return ErreurSysteme();
    return {};
}

// Why the folder where the temporary file is made and renamed may not take
// it: missing, no folder, a loop of links on the way, or not writable and
// searchable by this user. The superuser is refused only by a read-only file
// system.
std::error_code RefusDossier(const fs::path& dossier)
{
    std::error_code erreur;
    const fs::file_status etat = fs::status(dossier.empty() ? "." : dossier, erreur);
    if (etat.type() == fs::file_type::not_found)
        return erreur ? erreur : std::make_error_code(std::errc::no_such_file_or_directory);
    if (erreur)
        return erreur;
    if (etat.type() != fs::file_type::directory)
        return std::make_error_code(std::errc::not_a_directory);
    return RefusAcces(dossier, W_OK | X_OK);
}

// The system's answer for this user, and the owner's write bit, which the
// system does not ask of the superuser.
std::error_code RefusEcriture(const fs::path& fichier, fs::perms droits)
{
    if (const std::error_code refus = RefusAcces(fichier, W_OK))
        return refus;
    if ((droits & fs::perms::owner_write) == fs::perms::none)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

// Why a target that is no plain file is refused: a folder says so; a device,
// a pipe or a socket has no code of its own.
std::error_code RefusPasUnFichier(fs::file_type sorte)
{
    return std::make_error_code(sorte == fs::file_type::directory ? std::errc::is_a_directory
                                                                  : std::errc::invalid_argument);
}

// Why the file that the links end on may not be made or replaced, or
// nothing: it is judged where the writer will write, so a link to nothing
// in a folder that is gone is refused before anything is written.
std::error_code RefusFinDesLiens(const fs::path& fin)
{
    std::error_code erreur;
    const fs::file_status etat = fs::status(fin, erreur);
    switch (etat.type()) {
    case fs::file_type::not_found: return RefusDossier(fin.parent_path());
    case fs::file_type::regular:
        if (const std::error_code refus = RefusDossier(fin.parent_path()))
            return refus;
        if (const std::error_code refus = RefusEcriture(fin, etat.permissions()))
            return refus;
        return RefusDossierPartage(fin);
    // A loop of links or a folder on the way that may not be searched gives
    // the system's reason.
    default: return erreur ? erreur : RefusPasUnFichier(etat.type());
    }
}

// Writes the file's content through to the disk, so that the rename cannot
// reach the disk before it.
std::error_code Vidanger(const fs::path& fichier)
{
    const int descripteur = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
    if (descripteur < 0)
        return ErreurSysteme();
    std::error_code erreur;
    if (::fsync(descripteur) != 0)
        erreur = ErreurSysteme();
    ::close(descripteur);
    return erreur;
}

// Writes the folder's entries through to the disk, so that a power cut right
// after a save finds the new file under the target's name, not the old one
// or none. The file is in place already: a file system that cannot flush a
// folder (some refuse) makes no failed save.
void VidangerDossier(const fs::path& dossier)
{
    const int descripteur = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur < 0)
        return;
    ::fsync(descripteur);
    ::close(descripteur);
}

} // namespace

std::error_code RefusRemplacement(const fs::path& cible)
{
    return RefusFinDesLiens(FinDesLiens(cible));
}

RemplacementFichier::RemplacementFichier(const fs::path& cible) : Cible_(FinDesLiens(cible))
{
    Refus_ = RefusFinDesLiens(Cible_);
    if (Refus_)
        return;
    RetirerTemporairesAbandonnes(Cible_);
    Temporaire_ = Cible_.parent_path() / NomTemporaire(Cible_.filename().string(), static_cast<long>(::getpid()));
    EnCours = true;
}

int RemplacementFichier::OuvrirTemporaire() const
{
    return ::open(Temporaire_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

RemplacementFichier::~RemplacementFichier()
{
    if (EnCours)
        Abandonner();
}

std::error_code RemplacementFichier::Remplacer()
{
    if (!EnCours)
        return std::make_error_code(std::errc::operation_not_permitted);
    std::error_code erreur = Vidanger(Temporaire_);
    if (!erreur) {
        const fs::file_status etat = fs::status(Cible_, erreur);
        if (etat.type() == fs::file_type::not_found)
            erreur.clear();
        else if (!erreur)
            fs::permissions(Temporaire_, etat.permissions(), erreur);
    }
    if (!erreur)
        fs::rename(Temporaire_, Cible_, erreur);
    if (erreur)
        Abandonner();
    else
        VidangerDossier(Cible_.parent_path());
    EnCours = false;
    return erreur;
}

void RemplacementFichier::Abandonner()
{
    EnCours = false;
    std::error_code ignore;
    fs::remove(Temporaire_, ignore);
}

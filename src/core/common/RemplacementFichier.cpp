#include "core/common/RemplacementFichier.h"

#include "core/common/ErreurSysteme.h"
#include "core/common/NomTemporaire.h"
#include "core/common/RefusDossierPartage.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The file that a chain of symbolic links ends on, the links of the folders
// on the way left to the system (a rename inside a linked folder is made in
// the folder it leads to, and the system follows those links by its own
// rule). A loop ends on a link, which is then refused; so does a link that
// another user put in a shared folder, which is not followed.
struct FinLiens {
    fs::path Chemin;
    std::error_code Refus;
};

FinLiens FinDesLiens(fs::path chemin)
{
    for (int i = 0; i < 40; ++i) {
        std::error_code erreur;
        if (!fs::is_symlink(fs::symlink_status(chemin, erreur)))
            return {chemin, {}};
        if (const std::error_code refus = RefusLienPartage(chemin))
            return {chemin, refus};
        const fs::path lien = fs::read_symlink(chemin, erreur);
        if (erreur)
            return {chemin, {}};
        chemin = chemin.parent_path() / lien;
    }
    return {chemin, {}};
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
std::error_code RefusFinDesLiens(const FinLiens& fin)
{
    if (fin.Refus)
        return fin.Refus;
    std::error_code erreur;
    const fs::file_status etat = fs::status(fin.Chemin, erreur);
    switch (etat.type()) {
    case fs::file_type::not_found: return RefusDossier(fin.Chemin.parent_path());
    case fs::file_type::regular:
        if (const std::error_code refus = RefusDossier(fin.Chemin.parent_path()))
            return refus;
        if (const std::error_code refus = RefusEcriture(fin.Chemin, etat.permissions()))
            return refus;
        return RefusDossierPartage(fin.Chemin);
    // A loop of links or a folder on the way that may not be searched gives
    // the system's reason.
    default: return erreur ? erreur : RefusPasUnFichier(etat.type());
    }
}

// How many unguessable names are tried after the first: another user cannot
// have planted them all.
constexpr int EssaisAleatoires = 16;

// A value nobody can foresee, from the system's source of randomness.
bool Alea(uint64_t& valeur)
{
    for (size_t lus = 0; lus < sizeof valeur;) {
        const ssize_t n = ::getrandom(reinterpret_cast<char*>(&valeur) + lus, sizeof valeur - lus, 0);
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            lus += static_cast<size_t>(n);
    }
    return true;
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

RemplacementFichier::RemplacementFichier(const fs::path& cible)
{
    const FinLiens fin = FinDesLiens(cible);
    Cible_ = fin.Chemin;
    Refus_ = RefusFinDesLiens(fin);
    if (Refus_)
        return;
    RetirerTemporairesAbandonnes(Cible_);
    EnCours = true;
}

int RemplacementFichier::OuvrirTemporaire()
{
    if (!EnCours || !Temporaire_.empty()) {
        errno = EINVAL;
        return -1;
    }
    // A new file is made as the system makes any new file in that folder
    // (this user's file-creation mask, the folder's default access list),
    // so that it is never more open while written than once in place. One
    // that replaces a file may be read by this user alone until it takes
    // that file's permissions.
    struct stat cible {};
    if (::stat(Cible_.c_str(), &cible) == 0)
        DroitsRemplaces_ = cible.st_mode & 07777;
    const mode_t droits = DroitsRemplaces_ ? 0600 : 0666;
    const std::string nomCible = Cible_.filename().string();
    const long soi = static_cast<long>(::getpid());
    for (int essai = 0; essai <= EssaisAleatoires; ++essai) {
        uint64_t alea = 0;
        if (essai > 0 && !Alea(alea))
            return -1;
        const fs::path chemin =
            Cible_.parent_path() / (essai == 0 ? NomTemporaire(nomCible, soi) : NomTemporaire(nomCible, soi, alea));
        // Made here or not at all: never a link followed, nor a file that
        // stands there reused.
        const int descripteur = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, droits);
        if (descripteur < 0 && errno == EEXIST)
            continue;
        if (descripteur < 0)
            return -1;
        struct stat etat {};
        ::fstat(descripteur, &etat);
        Temporaire_ = chemin;
        Peripherique_ = etat.st_dev;
        Noeud_ = etat.st_ino;
        Descripteur_ = descripteur;
        return descripteur;
    }
    errno = EEXIST;
    return -1;
}

RemplacementFichier::~RemplacementFichier()
{
    if (EnCours)
        Abandonner();
}

std::error_code RemplacementFichier::Remplacer()
{
    if (!EnCours || Descripteur_ < 0)
        return std::make_error_code(std::errc::operation_not_permitted);
    std::error_code erreur;
    // The content reaches the disk before the rename can.
    if (::fsync(Descripteur_) != 0)
        erreur = ErreurSysteme();
    if (!erreur) {
        // The file replaced as it is now; one that went meanwhile as it was.
        std::optional<mode_t> droits = DroitsRemplaces_;
        struct stat etat {};
        if (::stat(Cible_.c_str(), &etat) == 0)
            droits = etat.st_mode & 07777;
        else if (errno != ENOENT)
            erreur = ErreurSysteme();
        if (!erreur && droits && ::fchmod(Descripteur_, *droits) != 0)
            erreur = ErreurSysteme();
    }
    // A file system that stores late (over a network, under a quota) may
    // report the failed write only here.
    const int descripteur = std::exchange(Descripteur_, -1);
    if (::close(descripteur) != 0 && !erreur)
        erreur = ErreurSysteme();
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
    if (Descripteur_ >= 0)
        ::close(std::exchange(Descripteur_, -1));
    if (Temporaire_.empty())
        return;
    // Only the file made here: in a folder others may write, its name could
    // have been given to something else meanwhile.
    struct stat etat {};
    if (::lstat(Temporaire_.c_str(), &etat) == 0 && etat.st_dev == Peripherique_ && etat.st_ino == Noeud_)
        ::unlink(Temporaire_.c_str());
    Temporaire_.clear();
}

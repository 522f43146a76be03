#include "core/common/RemplacementFichier.h"

#include "core/common/NomTemporaire.h"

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

std::error_code ErreurSysteme()
{
    return {errno, std::generic_category()};
}

// The owner's write bit, which the system does not ask of the superuser, and
// the system's answer for this user.
std::error_code RefusEcriture(const fs::path& fichier, fs::perms droits)
{
    if ((droits & fs::perms::owner_write) == fs::perms::none)
        return std::make_error_code(std::errc::permission_denied);
    if (::access(fichier.c_str(), W_OK) != 0)
        return ErreurSysteme();
    return {};
}

// Why the file that the links end on may not be replaced, or nothing.
std::error_code RefusFinDesLiens(const fs::path& fin)
{
    std::error_code erreur;
    const fs::file_status etat = fs::status(fin, erreur);
    switch (etat.type()) {
    case fs::file_type::not_found: return {};
    case fs::file_type::regular: return RefusEcriture(fin, etat.permissions());
    case fs::file_type::directory: return std::make_error_code(std::errc::is_a_directory);
    // A loop of links, a folder on the way that may not be searched.
    case fs::file_type::none:
        if (erreur)
            return erreur;
        break;
    default: break;
    }
    return std::make_error_code(std::errc::invalid_argument);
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

} // namespace

std::error_code RefusRemplacement(const fs::path& cible)
{
    return RefusFinDesLiens(FinDesLiens(cible));
}

RemplacementFichier::RemplacementFichier(const fs::path& cible) : Cible_(FinDesLiens(cible))
{
    if (RefusFinDesLiens(Cible_))
        return;
    RetirerTemporairesAbandonnes(Cible_);
    Temporaire_ = Cible_.parent_path() / NomTemporaire(Cible_.filename().string(), static_cast<long>(::getpid()));
    Possible_ = EnCours = true;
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
    EnCours = false;
    return erreur;
}

void RemplacementFichier::Abandonner()
{
    EnCours = false;
    std::error_code ignore;
    fs::remove(Temporaire_, ignore);
}

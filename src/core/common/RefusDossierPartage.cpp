#include "core/common/RefusDossierPartage.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

enum CodePartage { FichierAutrui = 1, LienAutrui, DossierAutrui };

class CategorieDossierPartage : public std::error_category {
public:
    const char* name() const noexcept override { return "dossier partage"; }
    std::string message(int code) const override
    {
        switch (code) {
        case LienAutrui: return "link of another user in a folder with the sticky bit, not followed";
        case DossierAutrui: return "folder of another user in a folder with the sticky bit";
        default: return "file of another user in a folder with the sticky bit";
        }
    }
    std::error_condition default_error_condition(int) const noexcept override
    {
        return std::errc::operation_not_permitted;
    }
};

std::error_code Erreur(CodePartage code)
{
    static const CategorieDossierPartage categorie;
    return {code, categorie};
}

// Whether this process may act as the owner of any file (CAP_FOWNER), which
// the superuser has unless it was taken from it.
bool PasseOutreProprietaire()
{
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct droits[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &entete, droits) != 0)
        return ::geteuid() == 0;
    return (droits[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// The folder that holds `nom`, as the system sees it (its links followed).
std::optional<struct stat> EtatDossierParent(const std::filesystem::path& nom)
{
    const std::filesystem::path dossier = nom.parent_path().empty() ? "." : nom.parent_path();
    struct stat etat {};
    if (::stat(dossier.c_str(), &etat) != 0)
        return std::nullopt;
    return etat;
}

// The kind of what stands at `nom` itself (a link not followed; S_IFLNK,
// S_IFDIR...) when another user put it in a shared folder that others may
// write, where any user may put a name: neither this user's nor the shared
// folder's owner's. No override lifts it, as none lifts the system's own
// rule for links. Nothing for anything else, or what cannot be examined.
std::optional<mode_t> SorteDUnTiers(const std::filesystem::path& nom)
{
    struct stat etat {};
    if (::lstat(nom.c_str(), &etat) != 0)
        return std::nullopt;
    const std::optional<struct stat> dossier = EtatDossierParent(nom);
    if (!dossier || (dossier->st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH) ||
        etat.st_uid == ::geteuid() || etat.st_uid == dossier->st_uid)
        return std::nullopt;
    return etat.st_mode & S_IFMT;
}

} // namespace

std::error_code ErreurDossierPartage() { return Erreur(FichierAutrui); }
std::error_code ErreurLienPartage() { return Erreur(LienAutrui); }
std::error_code ErreurSousDossierPartage() { return Erreur(DossierAutrui); }

std::error_code RefusDossierPartage(const std::filesystem::path& fichier)
{
    const std::optional<struct stat> dossier = EtatDossierParent(fichier);
    struct stat etatFichier {};
    if (!dossier || ::stat(fichier.c_str(), &etatFichier) != 0)
        return {};
    if ((dossier->st_mode & S_ISVTX) == 0)
        return {};
    const uid_t moi = ::geteuid();
    if (etatFichier.st_uid == moi || dossier->st_uid == moi || PasseOutreProprietaire())
        return {};
    return ErreurDossierPartage();
}

std::error_code RefusLienPartage(const std::filesystem::path& lien)
{
    return SorteDUnTiers(lien) == S_IFLNK ? ErreurLienPartage() : std::error_code();
}

std::error_code RefusSousDossierPartage(const std::filesystem::path& dossier)
{
    switch (SorteDUnTiers(dossier).value_or(0)) {
    case S_IFLNK: return ErreurLienPartage();
    case S_IFDIR: return ErreurSousDossierPartage();
    default: return {};
    }
}

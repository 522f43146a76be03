#include "core/common/RefusDossierPartage.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace {

class CategorieDossierPartage : public std::error_category {
public:
    const char* name() const noexcept override { return "dossier partage"; }
    std::string message(int) const override { return "file of another user in a folder with the sticky bit"; }
    std::error_condition default_error_condition(int) const noexcept override
    {
        return std::errc::operation_not_permitted;
    }
};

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

} // namespace

std::error_code ErreurDossierPartage()
{
    static const CategorieDossierPartage categorie;
    return {1, categorie};
}

std::error_code RefusDossierPartage(const std::filesystem::path& fichier)
{
    const std::filesystem::path dossier = fichier.parent_path().empty() ? "." : fichier.parent_path();
    struct stat etatDossier {};
    struct stat etatFichier {};
    if (::stat(dossier.c_str(), &etatDossier) != 0 || ::stat(fichier.c_str(), &etatFichier) != 0)
        return {};
    if ((etatDossier.st_mode & S_ISVTX) == 0)
        return {};
    const uid_t moi = ::geteuid();
    if (etatFichier.st_uid == moi || etatDossier.st_uid == moi || PasseOutreProprietaire())
        return {};
    return ErreurDossierPartage();
}

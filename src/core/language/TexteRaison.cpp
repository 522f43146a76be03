/*
 * Turns a failure code into a message the user can act on. First it checks the three shared-folder
 * refusals, comparing whole codes. Then, for generic and system codes only, it groups errno values
 * by the kind of remedy they call for. Any code left unmatched falls back to the text its own
 * category gives.
 */
#include "core/language/TexteRaison.h"

#include "core/common/RefusDossierPartage.h"
#include "core/language/CleMessage.h"
#include "core/language/Langue.h"

#include <cerrno>
#include <optional>

namespace {

std::optional<CleMessage> CleRaison(const std::error_code& raison)
{
    // These three are checked first, before the category test, so they are recognised whatever
    // category they belong to.
    if (raison == ErreurDossierPartage())
        return CleMessage{"ModuleTobrik", "RaisonDossierPartage"};
    if (raison == ErreurLienPartage())
        return CleMessage{"ModuleTobrik", "RaisonLienPartage"};
    if (raison == ErreurSousDossierPartage())
        return CleMessage{"ModuleTobrik", "RaisonSousDossierPartage"};
    // Codes from other categories can reuse the same numbers with unrelated meanings, so only
    // generic and system codes reach the errno switch.
    if (raison.category() != std::generic_category() && raison.category() != std::system_category())
        return std::nullopt;
    switch (raison.value()) {
    case ENOSPC:
    // A full quota and a full disk both mean that there is no room left to write.
    case EDQUOT: return CleMessage{"ModuleTobrik", "RaisonDisquePlein"};
    case EFBIG: return CleMessage{"ModuleTobrik", "RaisonFichierTropGrand"};
    case EACCES:
    case EPERM: return CleMessage{"ModuleTobrik", "RaisonAccesRefuse"};
    case EROFS: return CleMessage{"ModuleTobrik", "RaisonLectureSeule"};
    case EISDIR: return CleMessage{"ModuleTobrik", "RaisonPasUnFichier"};
    case ELOOP: return CleMessage{"ModuleTobrik", "RaisonTropDeLiens"};
    case ENOENT:
    // A missing part of the path and a file standing where a folder is expected both show as a
    // folder that cannot be found.
    case ENOTDIR: return CleMessage{"ModuleTobrik", "RaisonDossierIntrouvable"};
    // A device, a pipe or a socket is refused with this code, and a folder
    // where a file is to be read.
    case EINVAL: return CleMessage{"ModuleTobrik", "RaisonFichierSpecial"};
    case ENAMETOOLONG: return CleMessage{"ModuleTobrik", "RaisonNomTropLong"};
    default: return std::nullopt;
    }
}

} // namespace

std::string TexteRaison(const std::error_code& raison, const Langue& langue)
{
    if (const std::optional<CleMessage> cle = CleRaison(raison))
        return langue.MessageLangue(*cle);
    return raison.message();
}

#include "core/dossier/SousDossierCree.h"

#include "core/dossier/EchecDossier.h"

#include <system_error>
#include <unistd.h>

SousDossierCree::~SousDossierCree()
{
    // rmdir removes nothing but an empty folder: never a file or a link that
    // took the folder's place meanwhile, nor what the run wrote.
    if (Cree())
        ::rmdir(Chemin_.c_str());
}

void SousDossierCree::Creer(const std::filesystem::path& dossier)
{
    std::error_code erreur;
    if (std::filesystem::create_directory(dossier, erreur)) {
        Chemin_ = dossier;
        return;
    }
    // Nothing but a link that leads nowhere stands at a name that the
    // destination's checks found free: the folder it names does not exist.
    if (!erreur || erreur == std::errc::file_exists)
        erreur = std::make_error_code(std::errc::no_such_file_or_directory);
    throw EchecDossier{dossier, erreur};
}

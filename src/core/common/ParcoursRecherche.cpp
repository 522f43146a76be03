#include "core/common/ParcoursRecherche.h"

#include "core/common/MotifFichier.h"

#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Cache(const std::string& nom) { return !nom.empty() && nom.front() == '.'; }

// The names of the folder's entries, or as many as could be listed.
std::vector<std::string> ListerNoms(const fs::path& dossier)
{
    std::vector<std::string> noms;
    std::error_code erreur;
    fs::directory_iterator entree(dossier, fs::directory_options::skip_permission_denied, erreur);
    for (; !erreur && entree != fs::directory_iterator(); entree.increment(erreur))
        noms.push_back(entree->path().filename().string());
    return noms;
}

} // namespace

ParcoursRecherche::ParcoursRecherche(std::string motif, SystemeDossiers& systeme,
                                     std::function<void(const fs::path&)> examiner)
    : motif_(std::move(motif)), systeme_(systeme), examiner_(std::move(examiner))
{
}

void ParcoursRecherche::RechFile(const fs::path& dossier) { Parcourir(dossier, std::nullopt); }

void ParcoursRecherche::Parcourir(const fs::path& dossier, const std::optional<IdentiteDossier>& parent)
{
    const std::optional<IdentiteDossier> identite = systeme_.Identifier(dossier);
    if (!identite || !vus_.insert(*identite).second)
        return;
    // Only a mount point can change the file system.
    if ((!parent || parent->Peripherique != identite->Peripherique) && systeme_.SystemePseudo(dossier))
        return;

    const std::vector<std::string> noms = ListerNoms(dossier);
    std::error_code erreur;
    for (const std::string& nom : noms)
        if (!Cache(nom) && CorrespondMotif(nom, motif_) && fs::is_regular_file(dossier / nom, erreur))
            examiner_(dossier / nom);
    for (const std::string& nom : noms)
        if (!Cache(nom) && fs::symlink_status(dossier / nom, erreur).type() == fs::file_type::directory)
            Parcourir(dossier / nom, identite);
}

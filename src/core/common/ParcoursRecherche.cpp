#include "core/common/ParcoursRecherche.h"

#include "core/common/MotifFichier.h"

#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Cache(const std::string& nom) { return !nom.empty() && nom.front() == '.'; }

struct Entree {
    std::string Nom;
    // The entry itself, a link not followed; the listing gives it without
    // asking the system about each entry.
    fs::file_type Type;
};

// The folder's entries, or as many as could be listed.
std::vector<Entree> Lister(const fs::path& dossier)
{
    std::vector<Entree> entrees;
    std::error_code erreur;
    fs::directory_iterator entree(dossier, fs::directory_options::skip_permission_denied, erreur);
    for (; !erreur && entree != fs::directory_iterator(); entree.increment(erreur)) {
        std::error_code ignoree;
        entrees.push_back({entree->path().filename().string(), entree->symlink_status(ignoree).type()});
    }
    return entrees;
}

// A file, or a link to one.
bool Fichier(const fs::path& chemin, fs::file_type type)
{
    std::error_code erreur;
    return type == fs::file_type::regular || (type == fs::file_type::symlink && fs::is_regular_file(chemin, erreur));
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

    const std::vector<Entree> entrees = Lister(dossier);
    for (const Entree& entree : entrees)
        if (!Cache(entree.Nom) && CorrespondMotif(entree.Nom, motif_) && Fichier(dossier / entree.Nom, entree.Type))
            examiner_(dossier / entree.Nom);
    for (const Entree& entree : entrees)
        if (!Cache(entree.Nom) && entree.Type == fs::file_type::directory)
            Parcourir(dossier / entree.Nom, identite);
}

#pragma once

#include "core/common/SystemeDossiers.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

// The disk walk of the search windows. In each folder, the files whose name
// matches the pattern (without regard to case) go to `examiner` in the order
// the system lists them; then every sub-folder, listed before any is
// entered, is walked in turn, depth first. Names starting with "." are
// hidden and left out. The walk always ends: links to folders are not
// followed, a folder reached a second time (by any path) is not walked
// again, kernel file systems are never entered, and a folder that cannot be
// listed is passed over.
class ParcoursRecherche {
public:
    ParcoursRecherche(std::string motif, SystemeDossiers& systeme,
                      std::function<void(const std::filesystem::path&)> examiner);

    // Walks the folder and its sub-folders. Folders walked by an earlier
    // call are not walked again.
    void RechFile(const std::filesystem::path& dossier);

private:
    void Parcourir(const std::filesystem::path& dossier, const std::optional<IdentiteDossier>& parent);

    std::string motif_;
    SystemeDossiers& systeme_;
    std::function<void(const std::filesystem::path&)> examiner_;
    std::set<IdentiteDossier> vus_;
};

#pragma once

#include <filesystem>
#include <system_error>

// A file operation of a run that failed: what it worked on and why. The run
// ends there and tells the user, unless the operation has told already (an
// empty Raison).
struct EchecDossier {
    std::filesystem::path Chemin;
    std::error_code Raison;
};

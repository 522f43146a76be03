#pragma once

#include "core/dossier/AvancementDossier.h"
#include "core/dossier/NomsDossier.h"

#include <filesystem>
#include <string>
#include <vector>

struct ContexteDossier;
struct ReglagesDossier;

// The working terms of one run, shared by the parts of the page: fixed
// before anything is written, apart from the progress.
struct TravailDossier {
    const ReglagesDossier& Reglages;
    const ContexteDossier& Contexte;
    NomsDossier Noms;
    std::filesystem::path Dossier;
    std::vector<std::string> Polices;
    std::vector<std::string> Bibliotheques;
    AvancementDossier& Avancement;
};

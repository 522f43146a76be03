#pragma once

#include "core/dossier/EchecDossier.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct NomsDossier;
struct ReglagesDossier;

// A file that a run puts into the dossier folder: its name there, and the
// file it is copied from, empty for one the run writes itself.
struct FichierDossier {
    std::string Nom;
    std::filesystem::path Source;
};

// The files that the settings put into the dossier folder, in the order in
// which the question about replacing them lists them: the page, the
// schematic, the placement, the artworks, then the downloads (document copy,
// extra files, libraries). The pictures bear the names they are written
// with, ".bmp" in BMP mode.
std::vector<FichierDossier> FichiersDuDossier(const ReglagesDossier& reglages, const NomsDossier& noms,
                                              const std::vector<std::string>& bibliotheques,
                                              const std::filesystem::path& dossierProgramme);

// The names of those files that the folder holds already as plain files.
std::vector<std::string> FichiersRemplaces(const std::vector<FichierDossier>& fichiers,
                                           const std::filesystem::path& dossier);

// The first of those files that the run would write over `document`, the
// open document's own file: the same file for the system, whatever the path
// says (links, a file system that ignores case). A copy of that very file
// onto itself is no such write. Nothing for a document without a file.
std::optional<FichierDossier> FichierSurDocument(const std::vector<FichierDossier>& fichiers,
                                                 const std::filesystem::path& dossier,
                                                 const std::filesystem::path& document);

// The first of those files that the folder may not take, with the reason
// the whole-file writer would refuse it: its name taken by a folder, a loop
// of links, a file that may not be written. A user's file that is that very
// file already is not copied, so never refused.
std::optional<EchecDossier> FichierImpossible(const std::vector<FichierDossier>& fichiers,
                                              const std::filesystem::path& dossier);

// Two different files that would take the same name in the folder (case does
// not count, as on the systems the dossier is read on); the same file chosen
// twice is no clash.
std::optional<std::pair<FichierDossier, FichierDossier>> ConflitNoms(const std::vector<FichierDossier>& fichiers);

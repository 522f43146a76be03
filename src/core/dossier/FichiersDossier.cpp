/*
 * Works out which files a run writes and checks them before anything is written. FichiersDuDossier
 * lists each target name with its user source, empty when the run generates the file. The other
 * functions take that list and the destination folder and report names already present, a target
 * that is the open document, a target that cannot be replaced, and two names that differ only in
 * case. Each same-file test goes through std::filesystem::equivalent, where an error counts as
 * different.
 */
#include "core/dossier/FichiersDossier.h"

#include "core/common/CasseCp1252.h"
#include "core/common/RemplacementFichier.h"
#include "core/dossier/ImagesSupplementaires.h"
#include "core/dossier/NomsDossier.h"
#include "core/dossier/ReglagesDossier.h"

#include <system_error>

namespace {

// An error, such as a path that does not exist, gives false.
bool MemeFichierDisque(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code erreur;
    return std::filesystem::equivalent(a, b, erreur);
}

// A user's file chosen from the dossier folder itself is not copied onto
// itself.
bool CopieSurElleMeme(const FichierDossier& fichier, const std::filesystem::path& cible)
{
    return !fichier.Source.empty() && MemeFichierDisque(fichier.Source, cible);
}

// Generated files have no source and never match. Equal path strings match without touching the
// disk.
bool MemeFichier(const FichierDossier& a, const FichierDossier& b)
{
    if (a.Source.empty() || b.Source.empty())
        return false;
    return a.Source == b.Source || MemeFichierDisque(a.Source, b.Source);
}

} // namespace

std::vector<FichierDossier> FichiersDuDossier(const ReglagesDossier& reglages, const NomsDossier& noms,
                                              const std::vector<std::string>& bibliotheques,
                                              const std::filesystem::path& dossierProgramme)
{
    const Html_Data& html = reglages.Html;
    // The page always comes first and has no source.
    std::vector<FichierDossier> fichiers{{noms.Page, {}}};
    if (Coche(html.Chk2_Schema)) {
        if (Coche(html.Chk2_ImApercu))
            fichiers.push_back({noms.SchemaApercu, html.Txt2_FApercu});
        if (Coche(html.Chk2_ImSchema))
            fichiers.push_back({noms.SchemaGrand, html.Txt2_FSchema});
    }
    // Both image lists are built from the same settings, the image format choice and the root
    // name, and are appended in that order.
    for (auto* images : {FichiersImplantation, FichiersTypon})
        for (FichierDossier& fichier : images(html, Coche(reglages.Chk_Bmp), html.Txt6_Racine))
            fichiers.push_back(std::move(fichier));
    if (Coche(html.Chk5_Telechargement)) {
        if (Coche(html.Chk5_KRB))
            fichiers.push_back({noms.CopieDocument, {}});
        if (Coche(html.Chk5_Plus))
            fichiers.push_back({noms.Plus, html.Txt5_FPlus});
        if (Coche(html.Chk5_Plus2))
            fichiers.push_back({noms.Plus2, html.Txt5_FPlus2});
        // Each library keeps its file name and is copied from the program folder.
        if (Coche(html.Chk5_KRT))
            for (const std::string& nom : bibliotheques)
                fichiers.push_back({nom, dossierProgramme / nom});
    }
    return fichiers;
}

std::vector<std::string> FichiersRemplaces(const std::vector<FichierDossier>& fichiers,
                                           const std::filesystem::path& dossier)
{
    std::vector<std::string> remplaces;
    // Only plain files count. A folder of the same name, or a path that cannot be examined, is not
    // listed.
    for (const FichierDossier& fichier : fichiers) {
        std::error_code erreur;
        if (std::filesystem::is_regular_file(dossier / fichier.Nom, erreur))
            remplaces.push_back(fichier.Nom);
    }
    return remplaces;
}

// Returns the first listed file whose target is the open document, unless that file's own source
// is the document, which would be a copy onto itself. An empty document path finds nothing.
std::optional<FichierDossier> FichierSurDocument(const std::vector<FichierDossier>& fichiers,
                                                 const std::filesystem::path& dossier,
                                                 const std::filesystem::path& document)
{
    if (document.empty())
        return std::nullopt;
    for (const FichierDossier& fichier : fichiers)
        if (MemeFichierDisque(dossier / fichier.Nom, document) && !CopieSurElleMeme(fichier, document))
            return fichier;
    return std::nullopt;
}

// Returns the first target that RefusRemplacement refuses, with its reason. Files that would be
// copied onto themselves are skipped because they are not rewritten.
std::optional<EchecDossier> FichierImpossible(const std::vector<FichierDossier>& fichiers,
                                              const std::filesystem::path& dossier)
{
    for (const FichierDossier& fichier : fichiers) {
        const std::filesystem::path cible = dossier / fichier.Nom;
        if (CopieSurElleMeme(fichier, cible))
            continue;
        if (const std::error_code raison = RefusRemplacement(cible))
            return EchecDossier{cible, raison};
    }
    return std::nullopt;
}

// Compares every pair once, without regard to case, and returns the first clash. "Plan.gif" from
// one source and "plan.GIF" from another clash, while one source listed twice under the same name
// does not.
std::optional<std::pair<FichierDossier, FichierDossier>> ConflitNoms(const std::vector<FichierDossier>& fichiers)
{
    for (size_t i = 0; i < fichiers.size(); ++i)
        for (size_t j = i + 1; j < fichiers.size(); ++j)
            if (EgalSansCasse(fichiers[i].Nom, fichiers[j].Nom) && !MemeFichier(fichiers[i], fichiers[j]))
                return std::pair{fichiers[i], fichiers[j]};
    return std::nullopt;
}

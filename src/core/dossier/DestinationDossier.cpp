/*
 * Checks the typed destination of a dossier in a fixed order and stops at the first fault, showing
 * one message box for it. The path checks use error_code overloads, so a path that cannot be
 * examined counts as absent instead of throwing. DossierDestination shows where the files go once
 * the checks pass.
 */
#include "core/dossier/DestinationDossier.h"

#include "core/common/BoiteMessage.h"
#include "core/dossier/ReglagesDossier.h"
#include "core/language/Langue.h"
#include "core/model/Html_Data.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace {

void SignalerPasUnDossier(std::string_view chemin, const Langue& langue, BoiteMessage& boite)
{
    // The message wraps the faulty path between two translated halves.
    boite.Afficher(langue.MessageLangue("DossierHTML", "TermErr1") + std::string(chemin) +
                       langue.MessageLangue("DossierHTML", "TermErr2"),
                   langue.MessageLangue("DossierHTML", "TermErrT"), BoutonsMessage::OK);
}

} // namespace

bool EstDossierExistant(std::string_view emplacement)
{
    // Wildcards are refused before any filesystem call.
    if (emplacement.empty() || emplacement.find_first_of("?*") != std::string_view::npos)
        return false;
    std::error_code erreur;
    return std::filesystem::is_directory(std::filesystem::path(emplacement), erreur);
}

bool EstRacineValide(std::string_view racine)
{
    // "." and ".." would name the location itself or its parent instead of a new entry inside it.
    if (racine.empty() || racine == "." || racine == "..")
        return false;
    return std::none_of(racine.begin(), racine.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        // Separators and ":" would point elsewhere, and control bytes (below 0x20, and 0x7F)
        // cannot appear in a name. Bytes of 0x80 and above are allowed, so UTF-8 names pass.
        return c == '/' || c == '\\' || c == ':' || octet < 0x20 || octet == 0x7F;
    });
}

std::filesystem::path DossierDestination(const Html_Data& html)
{
    const std::filesystem::path emplacement(html.Txt6_Emplacement);
    // With the box checked, location "C:\Web" and root "carte" give "C:\Web\carte". Otherwise the
    // location alone is used.
    return Coche(html.Chk6_SsDossier) ? emplacement / html.Txt6_Racine : emplacement;
}

bool VerifierDestination(const Html_Data& html, const Langue& langue, BoiteMessage& boite)
{
    // Each refusal shows its message and returns false, so every check ends with a single return.
    const auto refuser = [&](const char* cle) {
        boite.Afficher(langue.MessageLangue("DossierHTML", cle), langue.MessageLangue("DossierHTML", "TermErrT"),
                       BoutonsMessage::OK);
        return false;
    };
    if (!EstDossierExistant(html.Txt6_Emplacement)) {
        SignalerPasUnDossier(html.Txt6_Emplacement, langue, boite);
        return false;
    }
    // The root is checked even without a sub-folder, and an empty root gets its own message ahead
    // of the general rule.
    if (html.Txt6_Racine.empty())
        return refuser("TermErr3");
    if (!EstRacineValide(html.Txt6_Racine))
        return refuser("TermErrRacine");
    const std::filesystem::path dossier = DossierDestination(html);
    std::error_code erreur;
    // Only an existing entry that is not a folder is refused. A sub-folder that does not exist yet
    // passes.
    if (Coche(html.Chk6_SsDossier) && std::filesystem::exists(dossier, erreur) &&
        !std::filesystem::is_directory(dossier, erreur)) {
        SignalerPasUnDossier(dossier.string(), langue, boite);
        return false;
    }
    return true;
}

/*
 * Builds the manual's file name from the language and the editor, such as "manual-av-fr.html" for
 * the type editor in French. It takes the program folder's copy when that exists, else the
 * published address.
 */
#include "core/common/ChoixManuel.h"

#include <system_error>

PageManuel ChoixManuel(std::string_view nomLangue, bool editeurTypes, const std::filesystem::path& dossierProgramme,
                       std::string_view adresseManuels)
{
    const bool anglais = nomLangue == "English";
    const std::string nom = std::string(editeurTypes ? "manual-av-" : "manual-") + (anglais ? "gb" : "fr") + ".html";
    PageManuel page;
    page.Ancre = editeurTypes ? "3" : "";
    const std::filesystem::path chemin = dossierProgramme / nom;
    std::error_code erreur;
    // The error_code form reports a failed test instead of throwing.
    const bool existe = std::filesystem::exists(chemin, erreur);
    if (existe || erreur) {
        page.Locale = true;
        page.Chemin = chemin;
    } else {
        page.Adresse = std::string(adresseManuels) + "/" + nom;
    }
    return page;
}

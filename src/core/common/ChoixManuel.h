#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Which manual a Help command opens: the local copy of the program's folder
// when it is there, else the same file under the address where the manuals
// are published. The component-type editor's manual opens at its anchor "3".
struct PageManuel {
    bool Locale = false;
    // The full path of the local copy, when Locale.
    std::filesystem::path Chemin;
    // The online address, when not Locale.
    std::string Adresse;
    // The anchor without its "#", empty for none.
    std::string Ancre;
};

// The English manual exactly when the language's name is "English" (case
// counts), the French one otherwise. When the existence test itself fails,
// the local path is chosen.
PageManuel ChoixManuel(std::string_view nomLangue, bool editeurTypes, const std::filesystem::path& dossierProgramme,
                       std::string_view adresseManuels);

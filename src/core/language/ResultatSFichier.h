#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class BoiteMessage;
class Langue;

// The chooser's state once its window is hidden: whether OK closed it, the
// folder list's path and the name box.
struct ReponseSelectFile {
    bool ok = false;
    std::string dossier;
    std::string nom;
};

// The folder followed by the name, with one "/" between them.
std::string ComposerChemin(std::string_view dossier, std::string_view nom);

// The extension that save mode gives a name without one: the last four
// characters of the pattern ("*.krb" gives ".krb"), or nothing when they are
// not a dot and three ordinary characters.
std::string ExtensionFiltre(std::string_view filtre);

// What SFichier returns for that state:
// - open (1): the composed path when it names an existing file;
// - save (2): the composed path, with the pattern's extension appended when
//   the file name itself holds no "." (dots in folder names do not count);
//   an existing file only after the user answers Yes to the overwrite
//   question;
// - folder (3): the folder with a final "/";
// - an empty text on cancel, with an empty name in modes 1 and 2, for a
//   refused choice and for any other mode.
std::string ResultatSFichier(int16_t sorte, std::string_view filtre, const ReponseSelectFile& reponse,
                             const Langue& langue, BoiteMessage& boite);

#pragma once

#include <string>
#include <string_view>

// Equality of two texts without regard to the case of ASCII letters, the way
// file kinds and type names are compared.
bool EgalSansCasse(std::string_view a, std::string_view b);

// The text with its ASCII letters in capitals.
std::string MajusculesAscii(std::string_view texte);

// A text made safe for a quoted file item: every double quote becomes an
// apostrophe, every NUL, LF and CR a space; everything else is kept.
std::string NettoyerTexte(std::string_view texte);

// The part of a path after its last "/", "\" or ":" (the whole path without
// any); without extension, what precedes the last "." of that part, if any.
std::string NomFichierSansChemin(std::string_view chemin, bool avecExtension);

// The file name of the loaded language file's path (Langue::CheminLangue),
// as the settings file stores it.
std::string NomFichierLangue(std::string_view cheminLangue);

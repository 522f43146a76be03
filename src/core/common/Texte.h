#pragma once

#include <string>
#include <string_view>

// A text made safe for a quoted file item: every double quote becomes an
// apostrophe, every NUL, LF and CR a space; everything else is kept.
std::string NettoyerTexte(std::string_view texte);

// The part of a path after its last "/", "\" or ":" (the whole path without
// any); without extension, what precedes the last "." of that part, if any.
std::string NomFichierSansChemin(std::string_view chemin, bool avecExtension);

// The file name of the loaded language file's path (Langue::CheminLangue),
// as the settings file stores it.
std::string NomFichierLangue(std::string_view cheminLangue);

// The text without the spaces and tabs at its two ends.
std::string_view SansBlancs(std::string_view texte);

#pragma once

#include <string>
#include <string_view>

// A text placed between the double quotes of an attribute (a mail or web
// link): "&", "<", ">" and the double quote become entities, so that no text
// can close the attribute or open mark-up.
std::string ValeurAttributHTML(std::string_view texte);

// A file name of the dossier folder in SRC or HREF: as ValeurAttributHTML,
// and "%", "#" and "?" percent-encoded, which a browser would otherwise read
// as an escape, a fragment or a query and so miss the file. So is each byte
// of a character outside ASCII (names are UTF-8 in memory): the page is
// written in Windows-1252, which holds few of them, and a browser decodes
// the escapes as UTF-8, the way file names are stored.
std::string NomFichierAttributHTML(std::string_view nom);

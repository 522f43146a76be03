#pragma once

#include <string>
#include <string_view>

// A text as the dossier page shows it: the characters that HTML reserves and
// the upper half of Windows-1252 become entities, each CR a "<BR>" and a line
// end of the page, and a lone LF joins its two lines. Everything else passes
// unchanged; the page writer encodes it.
std::string ConvHTML(std::string_view texte);

// A table cell's text: "&nbsp;" for an empty text, so that the cell keeps its
// frame, else ConvHTML of it.
std::string ConvHTMLCellule(std::string_view texte);

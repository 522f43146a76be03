/*
 * Turns UTF-8 text into HTML for the dossier page. ParcourirUtf8 hands each code point, with its
 * own bytes, to a lambda. The lambda drops LF, turns CR into "<BR>" and a page line end, uses the
 * named entity table for U+00A1..U+00FF, and uses Remplacement for reserved characters and the
 * Windows-1252 specials. Any other point is copied as its original bytes.
 */
#include "core/dossier/ConvHTML.h"

#include "core/common/CodePage1252.h"

#include <array>

namespace {

// U+00A1 to U+00FF, in order: the named entities of HTML 4.01.
constexpr std::array<const char*, 95> EntitesLatin1{
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",
    "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34",
    "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave",
    "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve",
    "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",
    "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",
    "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave", "uacute",
    "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// The replacement of a character below U+00A1 or of a Windows-1252 special,
// or nothing when it passes unchanged.
const char* Remplacement(char32_t point)
{
    switch (point) {
    case U'"': return "&quot;";
    case U'&': return "&amp;";
    case U'<': return "&lt;";
    case U'>': return "&gt;";
    // The specials of Windows-1252's 0x80..0x9F range are written as numeric references to their
    // byte in that page, so U+2026 becomes "&#133;". Only the euro, oelig and Yuml use names.
    case U'\u20AC': return "&euro;";
    case U'\u201A': return "&#130;";
    case U'\u0192': return "&#131;";
    case U'\u201E': return "&#132;";
    case U'\u2026': return "&#133;";
    case U'\u2020': return "&#134;";
    case U'\u2021': return "&#135;";
    case U'\u02C6': return "&#136;";
    case U'\u2030': return "&#137;";
    case U'\u0160': return "&#138;";
    case U'\u0152': return "&#140;";
    case U'\u017D': return "&#142;";
    case U'\u2018': return "&#145;";
    case U'\u2019': return "&#146;";
    case U'\u201C': return "&#147;";
    case U'\u201D': return "&#148;";
    case U'\u2022': return "&#149;";
    case U'\u2013': return "&#150;";
    case U'\u2014': return "&#151;";
    case U'\u02DC': return "&#152;";
    case U'\u2122': return "&#153;";
    case U'\u0161': return "&#154;";
    case U'\u0153': return "&oelig;";
    case U'\u017E': return "&#158;";
    case U'\u0178': return "&Yuml;";
    default: return nullptr;
    }
}

} // namespace

std::string ConvHTML(std::string_view texte)
{
    std::string resultat;
    resultat.reserve(texte.size());
    ParcourirUtf8(texte, [&](char32_t point, std::string_view octets) {
        // A CR LF pair therefore gives exactly one "<BR>", and a lone LF adds nothing, so its two
        // lines join.
        if (point == U'\n')
            return;
        if (point == U'\r') {
            resultat += "<BR>\r\n";
        } else if (point >= 0xA1 && point <= 0xFF) {
            resultat += '&';
            resultat += EntitesLatin1[point - 0xA1];
            resultat += ';';
        } else if (const char* remplacement = Remplacement(point)) {
            resultat += remplacement;
        } else {
            // The original bytes are kept rather than re-encoded, so a multi-byte character
            // reaches the page writer as it came.
            resultat.append(octets);
        }
    });
    return resultat;
}

std::string ConvHTMLCellule(std::string_view texte)
{
    return texte.empty() ? std::string("&nbsp;") : ConvHTML(texte);
}

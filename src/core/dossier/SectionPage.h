#pragma once

#include "core/language/CleMessage.h"

#include <string>
#include <string_view>

class Langue;

// A part of the dossier page that the summary links to: its anchor, the key
// of its title in the "DossierHTML" section, and how many line breaks close
// its heading (the artworks and the downloads follow theirs with one only).
struct SectionPage {
    std::string_view Ancre;
    CleMessage Titre;
    int Sauts;
};

inline constexpr SectionPage SectionInformation{"Information", CleMessage{"DossierHTML", "html1"}, 2};
inline constexpr SectionPage SectionSchema{"Schema", CleMessage{"DossierHTML", "html9"}, 2};
inline constexpr SectionPage SectionNomenclature{"Nomenclature", CleMessage{"DossierHTML", "html18"}, 2};
inline constexpr SectionPage SectionTypon{"Typon", CleMessage{"DossierHTML", "html13"}, 1};
inline constexpr SectionPage SectionImplantation{"Implantation", CleMessage{"DossierHTML", "html11"}, 2};
inline constexpr SectionPage SectionTelechargements{"Telechargements", CleMessage{"DossierHTML", "html23"}, 1};

// The section's heading line: its anchor (left open), its converted title and
// the link back to the summary, ended by a line end.
std::string EnTeteSection(const SectionPage& section, const Langue& langue);

// The section's summary line: a link to its anchor with its converted title.
std::string EntreeSommaire(const SectionPage& section, const Langue& langue);

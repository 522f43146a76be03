#pragma once

#include "core/dossier/ProducteurImages.h"
#include "core/dossier/SectionPage.h"
#include "core/model/Html_Data.h"

#include <filesystem>
#include <functional>
#include <string>

class Langue;
struct InfosCircuit;

inline constexpr SectionPage SectionTypon{"Typon", CleMessage{"DossierHTML", "html13"}, 1};
inline constexpr SectionPage SectionImplantation{"Implantation", CleMessage{"DossierHTML", "html11"}, 2};

// What the artwork and placement sections take from their run.
struct TravailImages {
    const Html_Data& Reglages;
    bool Bmp = false;  // pictures saved as BMP files
    std::string Racine;
    std::filesystem::path Dossier;  // the dossier folder
    float EchelleBase = 0;          // pixels per mil at "Zoom X1"
    const InfosCircuit& Infos;
    const Langue& langue;
    ProducteurImages& Producteur;
    // One step of the overall bar, the task label showing the key's text.
    std::function<void(const CleMessage&)> Etape;
};

// The parts of the page that show the board's pictures, each a buffer of whole
// lines. Each takes its steps, makes its pictures one after another and links
// them by the names they were written under, with their measured sizes. A
// picture that cannot be made ends the section by throwing its EchecImage.

// The artworks: heading, insolation sentence, each face's preview and large
// picture, the comment.
std::string SectionTyponPage(const TravailImages& travail);

// The placement: heading, previews, large pictures, the comment and the
// user's four extra pictures, copied into the dossier folder.
std::string SectionImplantationPage(const TravailImages& travail);

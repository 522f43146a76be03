#pragma once

#include "core/dossier/FichiersDossier.h"
#include "core/language/CleMessage.h"
#include "core/model/Html_Data.h"

#include <string>
#include <vector>

// One of the user's four extra placement pictures, copied into the dossier.
struct ImageSupplementaire {
    std::string Chemin;  // the user's file, as typed
    std::string Nom;     // its name in the dossier folder
    // The label of its link; empty for a picture shown on the page.
    CleMessage Texte{};
    // Extra picture 1's link is followed by two line breaks, not one.
    bool DoubleSaut = false;
};

// The checked extra pictures in page order: 1 on the page, 1 as a link, 2 on
// the page, 2 as a link; none when the placement section is off.
std::vector<ImageSupplementaire> ImagesSupplementaires(const Html_Data& d);

// The files of the placement section, as the question before overwriting
// lists them (the run writes the pictures, copies the user's files): the
// generated pictures (each real view of face 2 right after
// face 1's), then the extra pictures 1 and 2 on the page, 1 and 2 as links.
std::vector<FichierDossier> FichiersImplantation(const Html_Data& d, bool Bmp, const std::string& racine);

// The files of the artwork section in the question's order, which is the page's.
std::vector<FichierDossier> FichiersTypon(const Html_Data& d, bool Bmp, const std::string& racine);

#pragma once

#include <string>

struct Html_Data;

// The names of the dossier's files, all fixed before anything is written: the
// page and the document copy after the root name, the user's files under
// their own names.
struct NomsDossier {
    std::string Page;
    std::string CopieDocument;
    std::string SchemaApercu;
    std::string SchemaGrand;
    std::string Plus;
    std::string Plus2;
};

NomsDossier NommerFichiersDossier(const Html_Data& html);

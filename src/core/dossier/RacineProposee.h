#pragma once

#include <string>

// The root name the dossier wizard opens with: the one kept with the document
// from its last dossier, else the document's file name without folder and
// extension (when its path is longer than 4 characters), else nothing.
std::string RacineProposee(const std::string& racineGardee, const std::string& NomFichierKRB);

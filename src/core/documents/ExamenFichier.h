#pragma once

#include "core/common/CritereTexte.h"
#include "core/model/InfosCircuit.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// The partial readers of the search windows: a found file is read only as far
// as its test needs, and any damage makes it no match, silently.

enum class IssueExamen {
    Retenu,   // the file is of the kind and passes the test
    Ecarte,   // another kind of file, a damaged one, or one that fails the test
    Tronque,  // the bytes ended before the test could be made
};

struct ExamenDocument {
    IssueExamen Issue = IssueExamen::Ecarte;
    int16_t Version = 0;
    InfosCircuit Infos;
};

// The header of a circuit document (any version) and its circuit information.
ExamenDocument ExaminerDebutDocument(std::string octets);

// A library's header and, when a criterion is ticked, its types up to the
// first whose ID (or English ID) and category (or English category) pass the
// ticked criteria, as the library stores them.
IssueExamen ExaminerDebutBibliotheque(std::string octets, const CritereTexte& id, const CritereTexte& categ);

// Runs `examiner` on the start of the file, then on the whole file when the
// start was not enough; a file that cannot be read is set aside.
IssueExamen ExaminerFichierParDebut(const std::filesystem::path& chemin,
                                    const std::function<IssueExamen(std::string)>& examiner);

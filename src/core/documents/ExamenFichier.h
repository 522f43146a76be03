#pragma once

#include "core/common/CritereTexte.h"
#include "core/common/EcrivainItems.h"
#include "core/documents/EnteteFichier.h"
#include "core/model/InfosCircuit.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

// The most bytes a document's header and circuit information can take: twelve
// texts of at most 32767 characters, each after its length line, with room to
// spare for the length lines as a hand may have written them.
inline constexpr size_t LimiteDebutDocument = 12 * (CompteMaximal + 64) + LimiteEnteteFichier;

// How far a library is read for the search: its header alone when no
// criterion is ticked, else up to its end, since the type that passes may lie
// anywhere in it.
size_t LimiteDebutBibliotheque(const CritereTexte& id, const CritereTexte& categ);

// Judges the file's header from its first bytes (LimiteEnteteFichier), as
// every reader does: a file whose first bytes hold no header of `sorte`, in
// any version, is set aside at once, however long it is. Else `examiner` runs
// on those first bytes, then, when they were not enough, on the file's first
// `limite` bytes, read on from the same opening into room taken from the
// file's size: the start it judged and the rest it reads are of one file,
// whatever its name stands for meanwhile. A file that has not given what the
// test needs within them is set aside as a damaged one, and so is a file that
// cannot be read. A huge file is thus never read whole for one result row.
IssueExamen ExaminerFichierParDebut(const std::filesystem::path& chemin, std::string_view sorte, size_t limite,
                                    const std::function<IssueExamen(std::string)>& examiner);

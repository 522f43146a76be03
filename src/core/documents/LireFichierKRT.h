#pragma once

#include "core/documents/LectureKRT.h"
#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>
#include <string>
#include <string_view>

class BoiteMessage;
class Langue;

struct LectureFichierKRT {
    EtatLectureKRT Etat = EtatLectureKRT::Lue;
    // The clash report: empty when no type clashes or nothing was read.
    std::string Rapport;
};

// Reads a library and appends its types to `liste` in file order, with "_"
// before ID and ID_Alias when `prefixe` is set. A file that cannot be read, a
// refused header or a damaged body (each reported) adds nothing. Clashing types are appended
// all the same and listed in the report.
LectureFichierKRT LireFichierKRT(const std::filesystem::path& chemin, Liste<TypeCompo>& liste, bool prefixe,
                                 const Langue& langue, BoiteMessage& boite);

// Appends the types read to `liste`, each compared first with the types
// already there (those of the same file appended before it included), and
// returns the clash report for the library named `chemin`: the text of
// "LireKrtPb", a space, the path between double quotes, " :", one line per
// clashing type, then two CR LF; empty without a clash.
std::string AjouterTypesLus(Liste<TypeCompo>& liste, const Liste<TypeCompo>& nouveaux, std::string_view chemin,
                            const Langue& langue);

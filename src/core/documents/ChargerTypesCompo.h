#pragma once

#include "core/documents/SuiteProgramme.h"
#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>
#include <string>
#include <string_view>

class BoiteMessage;
class Langue;

struct ChargementTypesCompo {
    SuiteProgramme Suite = SuiteProgramme::Continuer;
    // The clash reports of the program folder's libraries, one after the
    // other; the built-in library's own report is never shown.
    std::string Rapports;
};

// The start-up load: the built-in library "Tobrik.DAT" without prefix, then,
// unless `sauter`, every library of the program's folder with prefix, in name
// order. A missing built-in library, or one that cannot be read or whose
// header or body the reader refuses, ends the program; such a library of the
// folder adds nothing and the load goes on. Folders, pipes and devices named
// like libraries are not library files and are passed over.
ChargementTypesCompo ChargerTypesCompo(const std::filesystem::path& dossierProgramme, Liste<TypeCompo>& liste,
                                       bool sauter, const Langue& langue, BoiteMessage& boite);

// The text of the long-message window for clash reports: "OuvrirKrtPb1" of the
// main window, two CR LF, the reports; empty when there are none.
std::string MessageConflitsKRT(const Langue& langue, std::string_view rapports);

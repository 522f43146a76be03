#pragma once

#include <filesystem>
#include <string>

struct TravailDossier;

// The parts of the dossier page, each a buffer of whole lines that the run
// writes followed by one more line end. A part that copies or writes a file
// throws EchecDossier when that fails.

// The head: title, summary and the table of the published circuit information.
std::string EnTetePage(const TravailDossier& travail);

std::string SectionSchemaPage(const TravailDossier& travail);
std::string SectionNomenclaturePage(const TravailDossier& travail);
// Ends with "</UL>" and no line end of its own.
std::string SectionTelechargementsPage(const TravailDossier& travail);

// The credit line and the program's site address, from the operator's
// settings file of the program's folder.
std::string PiedPage(const std::filesystem::path& dossierProgramme);

#pragma once

#include "core/documents/EmpreinteFichier.h"
#include "core/documents/SuiteProgramme.h"

#include <filesystem>

class BoiteMessage;
class Langue;

// The start-up check of the built-in library "Tobrik.DAT" of the program's
// folder against the integrity values of the file that came with the program
// (`attendue`, generated with it at build time). Missing: "RempliTypeCompoMsg1"
// titled "RempliTypeCompoTitre1"; unreadable: the cannot-be-read box;
// different: the damaged-file box for "DAT". Each way the program must end.
SuiteProgramme VerifierFichierDAT(const std::filesystem::path& dossierProgramme, const EmpreinteFichier& attendue,
                                  const Langue& langue, BoiteMessage& boite);

// The box for a missing built-in library.
void SignalerFichierDATAbsent(const Langue& langue, BoiteMessage& boite);

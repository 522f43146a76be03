#pragma once

struct EchecFichier;
class BoiteMessage;
class Langue;

// Tells the user that a print job failed: for a file that could not be
// written, the file and the reason, as every save tells it; else that the
// printer or the file refused the job.
void SignalerEchecImpression(const EchecFichier& echec, const Langue& langue, BoiteMessage& boite);

#pragma once

class BoiteMessage;
class ChoixFichier;
struct EtatApplication;

// File > save for 3D Studio: asks for a .3DG file, builds the export's scene
// of the board into the program's 3D scene (where it stays) and writes the
// file beside its target before renaming it, so a failure leaves no partial
// file; a failure is reported, a success shows nothing. A cancelled chooser
// changes nothing.
void EnregistrerFichier3DG(EtatApplication& etat, ChoixFichier& choix, BoiteMessage& boite);

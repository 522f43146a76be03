#pragma once

class BoiteMessage;
class ChoixFichier;
class Langue;
struct TableNomenclature;

// Asks for a text file and writes the table there; a file that cannot be
// written is reported and any previous one left intact.
void EnregistrerNomenclature(const TableNomenclature& table, ChoixFichier& choix, const Langue& langue,
                             BoiteMessage& boite);

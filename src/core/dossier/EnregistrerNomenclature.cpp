/*
 * Asks the user for a text file and writes the table to it atomically. A write failure is
 * reported, and an empty answer writes nothing.
 */
#include "core/dossier/EnregistrerNomenclature.h"

#include "core/common/ChoixFichier.h"
#include "core/common/FichierDisque.h"
#include "core/dossier/TableNomenclature.h"
#include "core/language/SignalerEchecEcriture.h"

void EnregistrerNomenclature(const TableNomenclature& table, ChoixFichier& choix, const Langue& langue,
                             BoiteMessage& boite)
{
    const std::string chemin = choix.SFichier(2, "*.txt");
    if (chemin.empty())
        return;
    // The atomic write leaves any earlier file at that path intact when it fails.
    if (const std::error_code erreur = EcrireFichierAtomique(chemin, TexteNomenclature(table)))
        SignalerEchecEcriture(chemin, erreur, langue, boite);
}

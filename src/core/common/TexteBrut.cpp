/*
 * Writes and reads free texts as a count line followed by a raw print line, so the text itself
 * needs no quoting.
 */
#include "core/common/TexteBrut.h"

#include "core/common/CodePage1252.h"

void EcrireTexteBrut(EcrivainItems& ecrivain, std::string_view texte)
{
    ecrivain.Ecrire(Compte{LongueurCp1252(texte)});
    ecrivain.Imprimer(texte);
}

std::string LireTexteBrut(LecteurItems& lecteur)
{
    const int32_t longueur = lecteur.LireCompte();
    std::string texte = lecteur.LireCaracteres(static_cast<size_t>(longueur));
    // The line end of the print statement.
    lecteur.Sauter(2);
    return texte;
}

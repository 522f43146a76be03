/*
 * Reads both items before checking, so a read that ends early in either item leaves no header at
 * all.
 */
#include "core/language/EnteteLangue.h"

std::optional<EnteteLangue> LireEnteteLangue(LecteurItems& lecteur)
{
    EnteteLangue entete;
    entete.Signature = lecteur.LireChaine();
    entete.NomLangue = lecteur.LireChaine();
    if (lecteur.Echec())
        return std::nullopt;
    return entete;
}

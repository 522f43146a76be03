/*
 * Maps the display settings to the component texts' height and to which of them are shown.
 */
#include "core/render/TextesComposant.h"

TextesComposant TextesComposantAffiches(const ReglagesAffichage& reglages)
{
    const int16_t taille = reglages.Menu_TexteT;
    // A size of 6 gives 12, while a size of 3 or 13 gives 0.
    return TextesComposant{.SFont = taille >= 4 && taille <= 12 ? 2 * taille : 0,
                           .TxtRef = reglages.Menu_Texte != ChoixTextes::Valeur,
                           .TxtValeur = reglages.Menu_Texte != ChoixTextes::Ref};
}

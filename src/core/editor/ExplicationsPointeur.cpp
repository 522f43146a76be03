/*
 * Maps a pointer action to the panel controls it shows and its explaining message by a linear
 * search over a small table, comparing names exactly.
 */
#include "core/editor/ExplicationsPointeur.h"

#include "core/editor/EtatSouris.h"

#include <utility>

namespace A = ActionsSouris;

std::optional<ExplicationsPointeur> ExplicationsDePointeur(std::string_view action)
{
    // Fields run Face, Largeur, RefValeur, Angle, LabelEti, CoefPast: moving a copper text, for
    // instance, shows only Face and Angle; both pad actions share one message.
    const std::pair<std::string_view, ExplicationsPointeur> table[] = {
        {A::Pointeur, {false, false, false, false, false, false, CleMessage{"Tobrik", "EP_Rien"}}},
        {A::DeplacerPiste, {true, true, false, false, false, false, CleMessage{"Tobrik", "EP_DeplacerPiste"}}},
        {A::BougerNoeud, {true, true, false, false, false, false, CleMessage{"Tobrik", "EP_BougerNoeud"}}},
        {A::DeplacerTexteCuivre,
         {true, false, false, true, false, false, CleMessage{"Tobrik", "EP_DeplacerTexteCuivre"}}},
        {A::DeplacerComposant,
         {true, false, true, std::nullopt, std::nullopt, true, CleMessage{"Tobrik", "EP_DeplacerComposant"}}},
        {A::BougerPastille1, {true, false, true, false, true, true, CleMessage{"Tobrik", "EP_BougerPastille"}}},
        {A::BougerPastille2, {true, false, true, false, true, true, CleMessage{"Tobrik", "EP_BougerPastille"}}},
    };
    for (const auto& [cle, explications] : table)
        if (cle == action)
            return explications;
    // Any other action, such as PISTE, finds no row.
    return std::nullopt;
}

/*
 * Shares the height beyond 4962 twips: a 6000 panel gives lists of 1944, the type list's top at
 * 3939.
 */
#include "core/editor/ListesPanneauComposant.h"

ListesPanneauComposant DisposerListesComposant(double hauteurPanneau)
{
    const double a = (hauteurPanneau - 4962) / 2;
    return {a + 1425, a + 3420};
}

/*
 * Sorts each object into the bucket of every band its pixel box touches. The box is clipped to the
 * drawing, and its ends are divided by the screen size to give the first and last column and row.
 * Buckets are stored column by column, Rangees per column, as Seau reads them.
 */
#include "core/render/SeauxBandes.h"

#include <algorithm>

SeauxBandes::SeauxBandes(const PlanBandes& plan)
    : Ecran(plan.Ecran()), Rangees(plan.Rangees()), Largeur(plan.Largeur()), Hauteur(plan.Hauteur()),
      Seaux(static_cast<size_t>(plan.Colonnes()) * static_cast<size_t>(Rangees))
{
}

void SeauxBandes::Ajouter(int32_t objet, const EmprisePixels& e)
{
    // Empty boxes and boxes wholly off the drawing are dropped before any division.
    if (e.Vide() || e.X2 < 0 || e.Y2 < 0 || e.X1 >= Largeur || e.Y1 >= Hauteur)
        return;
    const auto premiere = [](int64_t debut, int32_t pas) { return static_cast<int32_t>(std::max<int64_t>(debut, 0) / pas); };
    const auto derniere = [](int64_t fin, int32_t taille, int32_t pas) {
        return static_cast<int32_t>(std::min<int64_t>(fin, taille - 1) / pas);
    };
    // With screen width 800 in a drawing 2000 wide, X1 = -50 and X2 = 1700 clip to 0 and 1700,
    // giving columns 0 to 2.
    const int32_t i2 = derniere(e.X2, Largeur, Ecran.Largeur), j2 = derniere(e.Y2, Hauteur, Ecran.Hauteur);
    for (int32_t i = premiere(e.X1, Ecran.Largeur); i <= i2; ++i)
        for (int32_t j = premiere(e.Y1, Ecran.Hauteur); j <= j2; ++j)
            Seaux[static_cast<size_t>(i) * static_cast<size_t>(Rangees) + static_cast<size_t>(j)].push_back(objet);
}

/*
 * Adapts PlacementComposant to the mode interface: each click reads the place-component panel,
 * lets the placement change it and writes it back, and each move reads the panel again.
 */
#include "core/editor/souris/ModePlacer.h"

#include "core/editor/EtatSouris.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/model/EtatApplication.h"

ModePlacer::ModePlacer(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre)
    : ModeFenetre(souris, app, fenetre)
{
}

void ModePlacer::Entrer() { Placement.ChoisirType(nullptr, souris_); }

void ModePlacer::Quitter() { Placement.EffacerFlottant(app_.Vue, fenetre_); }

bool ModePlacer::Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches)
{
    PanneauComposant panneau = fenetre_.LirePanneauComposant();
    const bool deplacer = Placement.Cliquer(px, py, bouton, touches, panneau, souris_, app_, fenetre_);
    // Written back after every click, carrying a turned angle or the next reference.
    fenetre_.EcrirePanneauComposant(panneau);
    return deplacer;
}

void ModePlacer::Bouger(int16_t px, int16_t py, int16_t, int16_t)
{
    Placement.Deplacer(px, py, fenetre_.LirePanneauComposant(), souris_, app_, fenetre_);
}

// Undo is blocked only between the two ends of a stretchable component.
bool ModePlacer::UndoPermis() const { return souris_.ActionEnCours != ActionsSouris::CompoEtirable2; }

/*
 * Mode 3's window handlers pass clicks and moves to the owned TracePiste, with the track panel
 * read again at each event; TracePiste switches the action between Piste and Piste2.
 */
#include "core/editor/souris/ModeTrace.h"

#include "core/editor/EtatSouris.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/model/EtatApplication.h"

ModeTrace::ModeTrace(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre)
    : ModeFenetre(souris, app, fenetre)
{
}

void ModeTrace::Entrer() { souris_.ActionEnCours = ActionsSouris::Piste; }

void ModeTrace::Quitter() { Trace.AbandonnerPiste(app_.Vue, fenetre_); }

bool ModeTrace::Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t)
{
    Trace.Cliquer(px, py, bouton, fenetre_.LirePanneauPiste(), souris_, app_, fenetre_);
    return false;
}

void ModeTrace::Bouger(int16_t px, int16_t py, int16_t, int16_t)
{
    Trace.Deplacer(px, py, fenetre_.LirePanneauPiste(), souris_, app_, fenetre_);
}

// Undo is refused in Piste2, while a floating track holds nodes that are not yet committed.
bool ModeTrace::UndoPermis() const { return souris_.ActionEnCours != ActionsSouris::Piste2; }

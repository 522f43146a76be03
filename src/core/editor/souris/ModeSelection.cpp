/*
 * Mode 0's window handlers pass each click and move to the multiple-selection functions along with
 * this mode's rectangle style. The only state they keep is the mouse state's ActionEnCours string,
 * and both the undo test and the editing test read it.
 */
#include "core/editor/souris/ModeSelection.h"

#include "core/editor/EtatSouris.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/editor/souris/SelectionMultiple.h"
#include "core/model/EtatApplication.h"

ModeSelection::ModeSelection(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre)
    : ModeFenetre(souris, app, fenetre)
{
}

void ModeSelection::Entrer() { ActionReposSelection(souris_, StyleRectangle); }

bool ModeSelection::Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches)
{
    CliquerSelectionMultiple(px, py, bouton, touches, StyleRectangle, souris_, app_, fenetre_);
    return false;
}

void ModeSelection::Bouger(int16_t px, int16_t py, int16_t, int16_t)
{
    BougerSelectionMultiple(px, py, souris_, app_, fenetre_);
}

bool ModeSelection::UndoPermis() const
{
    const std::string& action = souris_.ActionEnCours;
    // Undo is allowed only in the two idle actions, so it is refused while a rectangle's second
    // corner is pending (SelectionRectangle2) or while a group floats.
    return action == ActionsSouris::SelectionRectangle || action == ActionsSouris::SelectionUnParUn;
}

bool ModeSelection::EditionEnCours() const
{
    const std::string& action = souris_.ActionEnCours;
    return action == ActionsSouris::Deplacer || action == ActionsSouris::Coller;
}

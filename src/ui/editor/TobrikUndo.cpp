/*
 * Clears the circuit's undo record. On Undo, it toggles that record through BasculerUndo and
 * refreshes the save state and redraws only when the toggle succeeds.
 */
#include "ui/editor/Tobrik.h"

#include "core/editor/BasculeUndo.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/model/EtatApplication.h"

void Tobrik::ResetUndo() { ::ResetUndo(etat_.Circuit); }

void Tobrik::M_EditionUndo_Click()
{
    if (!BasculerUndo(etat_, Aiguillage.UndoPermis(), boite_))
        return;
    ActualiserEnregistrer();
    RedessinerCircuit();
}

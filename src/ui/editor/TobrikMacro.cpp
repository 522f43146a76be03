#include "ui/editor/Tobrik.h"

#include "core/editor/EtatSouris.h"
#include "ui/macros/MacroEdit.h"

void Tobrik::M_MacroChoix_Click(int16_t index)
{
    // A success empties the clipboard and undo sets and starts a paste, so a
    // group still floating must be placed first.
    if (!Aiguillage.AccepterCommande())
        return;
    if (!macroEdit_)
        macroEdit_ = std::make_unique<MacroEdit>(Services(), this);
    macroEdit_->Show1(index);
    const bool reussie = !macroEdit_->Tag.isEmpty();
    if (macroEdit_->Decharge())
        macroEdit_.reset();
    if (!reussie)
        return;
    ImModeSouris_MouseDown(ModesSouris::SelectionMultiple);
    MM_Coller_Click();
}

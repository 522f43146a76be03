#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/typeeditor/TypeCompoEditTrad.h"

#include <QComboBox>

TypeCompoEditTrad& TypeCompoEdit::Traduction()
{
    if (!trad_ || trad_->Decharge())
        trad_ = std::make_unique<TypeCompoEditTrad>(services_, Liste_TypeCompoEdit, *M_FichierEnregistrer, this);
    return *trad_;
}

void TypeCompoEdit::M_BilingueCateg_Click()
{
    // The translated names show at the next refresh of the current type.
    if (Choix_ID->currentIndex() >= 0)
        Traduction().Show1();
}

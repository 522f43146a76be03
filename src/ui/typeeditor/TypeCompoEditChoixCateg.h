#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"
#include "ui/common/DialogueDechargeable.h"

class AfficheurModal;
class Langue;
class QListWidget;
class QPushButton;
class QRadioButton;
struct RectangleTwips;

// Chooses one category of the edited library by its French or its English
// name. Its Tag is the category chosen, kept when OK finds no line selected
// and emptied by "Annuler" or the close box; CategFR tells the language of
// that name. Its buttons hide it; its close box unloads it.
class TypeCompoEditChoixCateg : public DialogueDechargeable {
    Q_OBJECT
public:
    TypeCompoEditChoixCateg(const Langue& langue, const RectangleTwips& espaceTravail, AfficheurModal& afficheur,
                            const Liste<TypeCompo>& edites, QWidget* parent = nullptr);

    // Selects the option of the language and, with a library that holds a
    // type, fills the list and shows the window modally.
    void Show1(bool LangueFR);

    QRadioButton* CategFR;
    QRadioButton* CategEN;
    QListWidget* Liste;
    QPushButton* OK;
    QPushButton* Annuler;

    void CategFR_Click();
    void CategEN_Click();
    void Liste_DblClick();
    void OK_Click();
    void Annuler_Click();

protected:
    void Form_Load() override;

private:
    void RemplirListeCateg();

    const Langue& langue_;
    const RectangleTwips& espaceTravail_;
    AfficheurModal& afficheur_;
    const ::Liste<TypeCompo>& edites_;
};

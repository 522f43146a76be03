#pragma once

#include "core/model/TypeCompo.h"
#include "ui/common/DialogueDechargeable.h"
#include "ui/common/ServicesFenetres.h"

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

// "Importer depuis Tobrik...": picks one of the types loaded for the board,
// first its category (those of the place-component panel, in its order),
// then its ID, both in the interface's language. Its buttons hide it; its
// close box unloads it (Decharge) and counts as a cancel.
class TypeCompoEditImporter : public DialogueDechargeable {
    Q_OBJECT
public:
    explicit TypeCompoEditImporter(const ServicesFenetres& services, QWidget* parent = nullptr);

    // Fills the lists afresh, shows the dialog modally and gives the chosen
    // loaded type itself, never a copy, which the caller must not change; no
    // type when the user cancelled or nothing matches.
    std::shared_ptr<TypeCompo> Importer();
    void RemplirListeID();

    void ListeCateg_Click();
    void OK_Click();
    void Annuler_Click();

    QLabel* Label1;
    QLabel* LblCateg;
    QLabel* LblID;
    QListWidget* ListeCateg;
    QListWidget* ListeID;
    QPushButton* OK;
    QPushButton* Annuler;

protected:
    void Form_Load() override;

private:
    ServicesFenetres services_;
};

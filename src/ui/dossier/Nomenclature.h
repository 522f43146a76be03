#pragma once

#include "core/dossier/TableNomenclature.h"
#include "ui/common/DialogueModal.h"
#include "ui/common/ServicesFenetres.h"

#include <array>
#include <memory>

class FenetreCircuit;
class PropsNom;
class QAction;
class QMenuBar;
class QTableWidget;

// The bill of materials: one grid row per component of the board, sortable by
// any column, duplicate references marked in yellow and bold, a row's
// reference and value edited through PropsNom, the grid exported as
// tab-separated text. Row 0 of the grid is the header; the rows below show
// `Table` in its current order.
class Nomenclature : public DialogueModal {
    Q_OBJECT
public:
    Nomenclature(const ServicesFenetres& services, FenetreCircuit& fenetre, QWidget* parent = nullptr);
    ~Nomenclature() override;

    // Fills the grid from the board (board order, no mark, "Historique"
    // checked), checks the duplicates when asked, and shows the window.
    void Show1(bool Verif);

    QMenuBar* Barre;
    QAction* Menu_FichierEnregistrer;
    QAction* Menu_FichierVerifRef;
    QAction* Menu_FichierFermer;
    std::array<QAction*, 6> Menu_TriChoix;
    QTableWidget* Grille;
    std::unique_ptr<PropsNom> Props;

    void Menu_FichierEnregistrer_Click();
    void Menu_FichierVerifRef_Click();
    void Menu_FichierFermer_Click();
    void Menu_TriChoix_Click(int index);
    void Grille_MouseUp();

    // The grid's current cell.
    void MarquerCellule();
    void DemarquerCellule();
    bool CelluleMarquee() const;

    TableNomenclature Table;

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreerMenus();
    void AfficherGrille();
    void AfficherMarques();
    void LargeursColonnes();

    ServicesFenetres services_;
    FenetreCircuit& fenetre_;
};

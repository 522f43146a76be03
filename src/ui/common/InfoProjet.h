#pragma once

#include "core/model/InfosCircuit.h"
#include "ui/common/DialogueModal.h"

#include <array>
#include <filesystem>

class AfficheurModal;
class BoiteMessage;
class QPlainTextEdit;
class QPushButton;
struct EtatApplication;
struct ServicesFenetres;

// The circuit-information window: the twelve texts of the open document, and
// the button that stores the texts shown as the defaults of new documents.
class InfoProjet : public DialogueModal {
    Q_OBJECT
public:
    explicit InfoProjet(const ServicesFenetres& services, QWidget* parent = nullptr);

    // Fills the text boxes from the document's texts and shows the window
    // modally.
    void Show1();
    // Reads the defaults file into the document's texts; a missing or
    // unreadable file leaves them as they are.
    void LireDefaut();

    // The twelve text boxes in the order of the circuit information: nine
    // one-line boxes, then the comments C_Nom, C_Imp and C_Typ.
    std::array<QWidget*, 12> Textes{};
    QPushButton* Choix_Nom;
    QPushButton* Choix_Typ;
    QPushButton* Choix_Imp;
    QPlainTextEdit* C_Nom;
    QPlainTextEdit* C_Typ;
    QPlainTextEdit* C_Imp;
    QPushButton* CD_Defaut;
    QPushButton* CD_OK;
    QPushButton* CD_Annuler;

    void CD_OK_Click();
    void CD_Annuler_Click();
    void CD_Defaut_Click();
    void Choix_Nom_Click() { AffCommentaire(); }
    void Choix_Typ_Click() { AffCommentaire(); }
    void Choix_imp_Click() { AffCommentaire(); }

    void reject() override { CD_Annuler_Click(); }

protected:
    void Form_Load() override;

private:
    void AffCommentaire();
    ::InfosCircuit LireTextes() const;

    EtatApplication& etat_;
    std::filesystem::path dossierProgramme_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
};

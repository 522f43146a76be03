#pragma once

#include "ui/common/DialogueModal.h"

#include <cstdint>
#include <string>

class AfficheurModal;
class CadreCoefPast;
struct CleMessage;
class DessinEdition;
class FenetreCircuit;
class Langue;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Composant;
struct Piste;
struct VueCircuit;

// The tooltips the dialog borrows from the main window's side panels, read at
// each opening since a language change rewrites them.
struct BullesProps {
    QString MP_Face;
    QString MP_Largeur;
    QString MC_Face;
    QString MC_Ref;
};

// The live property dialog of one object on the board: a track's width and
// face, or a component's reference, value, face and pad-size coefficient.
// Every change is written into the object at once and drawn on the board
// picture (the object's drawing toggled off, the field changed, toggled on
// again); Annuler and the close box put the saved values back, OK keeps them
// and marks the document modified, even when nothing changed.
class Props : public DialogueModal {
    Q_OBJECT
public:
    Props(const Langue& langue, const VueCircuit& vue, DessinEdition& dessin, FenetreCircuit& fenetre,
          AfficheurModal& afficheur, QWidget* parent = nullptr);

    // The dialog's top-left corner is the screen point (WindowsCX, WindowsCY)
    // in twips, each raised to 0 when negative and written back.
    void Piste(::Piste& PisteCourante, float& WindowsCX, float& WindowsCY, const BullesProps& bulles);
    void Composant(::Composant& CompoCourant, float& WindowsCX, float& WindowsCY, const BullesProps& bulles);

    QLabel* Label1;
    QLineEdit* Ref;
    QLabel* Label4;
    QLineEdit* Largeur;
    QLabel* Label2;
    QLineEdit* TxtValeur;
    QLabel* Label3;
    QComboBox* Face;
    QPushButton* BoutonAnnuler;
    QPushButton* BoutonOK;
    QGroupBox* CoefPast;
    CadreCoefPast* Molettes;

    void BoutonOK_Click();
    void BoutonAnnuler_Click();

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void CreerControles();
    void MontrerControles(bool composant);
    // The opening's caption and face word.
    void Commencer(const CleMessage& caption);
    // Places, shows and waits; true after OK.
    bool Montrer(float& WindowsCX, float& WindowsCY, double largeur);
    // Erase, change, draw: the change is the caller's.
    template <class Changement>
    void Changer(Changement changement);
    void Dessiner();
    void Ref_Change();
    void TxtValeur_Change();
    void Largeur_Change();
    void Face_Click();
    void AjouterCoefPast();

    const Langue& langue_;
    DessinEdition& dessin_;
    FenetreCircuit& fenetre_;
    AfficheurModal& afficheur_;

    bool EditionActive = false;
    std::string MotFace;
    ::Piste* PisteEditee = nullptr;
    ::Composant* CompoEdite = nullptr;
};

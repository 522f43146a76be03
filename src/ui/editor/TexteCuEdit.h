#pragma once

#include "ui/common/DialogueModal.h"

#include <QFont>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
struct EtatApplication;
struct TexteCuivre;

// The copper-text editor: font, size, styles, face, mirroring, and a typed
// text or one of the eight circuit-information fields, with a preview drawn
// in the chosen font. OK and Annuler hide it with every field kept for the
// next use; its close box unloads it (Decharge), and the next use starts
// from a fresh window. Each control's handler redraws the preview, also when
// code sets the control.
class TexteCuEdit : public DialogueModal {
    Q_OBJECT
public:
    TexteCuEdit(const EtatApplication& etat, QWidget* parent = nullptr);

    // The sample shown in place of an empty text.
    static constexpr const char* Exemple = "0123456789 ABCD abcd";
    // The linked fields' options, then the free text's.
    static constexpr int LienLibre = 8;

    QLabel* ImgPrev;
    QListWidget* FName;
    QCheckBox* FBold;
    QCheckBox* FItalic;
    QCheckBox* FUnderline;
    QCheckBox* FStrikethru;
    QCheckBox* Split;
    QPushButton* FSMoins;
    QLineEdit* FSize;
    QPushButton* FSPlus;
    QComboBox* FFace;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 9> FLien;
    QLineEdit* FValeur;
    QPushButton* BtOK;
    QPushButton* BtAnnuler;

    // The preview's font: what the callers read once the window is closed.
    QFont Police;
    // The text shown in the preview, as last drawn.
    QString TexteApercu;
    // The close box was used: the window is to be made afresh.
    bool Decharge = false;

    // Draws the preview.
    void Aff();
    void FSMoins_Click();
    void FSPlus_Click();
    void FLien_Click(int index);
    void BtOK_Click();
    void BtAnnuler_Click();

    // The option of FLien selected (LienLibre when none is).
    int LienChoisi() const;
    // The controls set from a copper text, each handler running.
    void Remplir(const TexteCuivre& texte);
    // The editor's values copied into a copper text; its place, angle and
    // selection are kept.
    void Copier(TexteCuivre& texte) const;

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void CreerControles();

    const EtatApplication& etat_;
};

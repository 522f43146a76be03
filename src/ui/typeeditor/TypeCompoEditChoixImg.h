#pragma once

#include "ui/common/DialogueModal.h"

#include <array>

class AfficheurModal;
class BoiteImage;
class Langue;

// The icon picker of the component-type editor: eight icons of pad shapes or
// of solid primitives in two rows of four; a click on one hides the window
// with its index as the answer. Closed by its close box it answers -1, and
// its next use builds it afresh.
class TypeCompoEditChoixImg : public DialogueModal {
    Q_OBJECT
public:
    TypeCompoEditChoixImg(const Langue& langue, AfficheurModal& afficheur, QWidget* parent = nullptr);

    // Fills the icons and their tooltips with the family's (pad shapes or
    // solid primitives), puts the window's corner at `coin` (pixels of the
    // screen) and shows it modally; returns the chosen code, or -1.
    int Choisir(bool pastilles, const QPoint& coin);

    std::array<BoiteImage*, 8> Choix;

    void Choix_Click(int index);

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    const Langue& langue_;
    AfficheurModal& afficheur_;
};

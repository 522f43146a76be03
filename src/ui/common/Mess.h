#pragma once

#include "ui/common/DialogueModal.h"

class Langue;
class QPlainTextEdit;
class QPushButton;
struct RectangleTwips;

// The long-message window: a resizable window that shows a long text (lists
// of problems found in documents and libraries) with a button that copies it
// to the clipboard. Its callers set the text of `Message` and show it
// modally; it keeps its size and place between uses.
class Mess : public DialogueModal {
    Q_OBJECT
public:
    Mess(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent = nullptr);

    // Puts a text with CR LF or LF line ends into the text box.
    void DefinirTexte(const std::string& texte);

    QPlainTextEdit* Message;
    QPushButton* OK;
    QPushButton* Copier;

    void OK_Click();
    void Copier_Click();

    // Escape is the Copier button's road; only OK and the close box hide the
    // window.
    void reject() override;

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void Form_Resize();

    const Langue& langue_;
    const RectangleTwips& espaceTravail_;
};

#pragma once

#include "ui/common/DialogueModal.h"

// A modal dialog whose buttons hide it, keeping its fields, while its close
// box unloads it: it hides as on cancel and says so (Decharge), and its owner
// makes a new one, with the design's values, for the next opening.
//
// While it is busy (a print or a save that lets events through between its
// steps) the close box is refused, since closing would drop the window
// under its own running handler.
class DialogueDechargeable : public DialogueModal {
    Q_OBJECT
public:
    using DialogueModal::DialogueModal;

    bool Decharge() const { return decharge_; }

protected:
    virtual bool Occupe() const { return false; }

    void closeEvent(QCloseEvent* evenement) override;

private:
    bool decharge_ = false;
};

#pragma once

class QDialog;

// Shows a dialog modally and returns once it is hidden. The program shows the
// real dialog; tests replace this to answer the dialog through its own
// handlers, so that no test ever waits on a modal window.
class AfficheurModal {
public:
    virtual ~AfficheurModal() = default;
    virtual void Afficher(QDialog& dialogue) = 0;
};

class AfficheurModalQt : public AfficheurModal {
public:
    void Afficher(QDialog& dialogue) override;
};

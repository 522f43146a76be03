#pragma once

#include <QDialog>
#include <QString>

// A modal dialog of the program: created once, hidden (never destroyed) by
// its own buttons so that it keeps its fields between uses, its result left
// in `Tag` for the caller: "OK" or another word of the dialog's, or an empty
// text on cancel. Escape and the close box take the road of cancel.
//
// The dialogs are created with the main window, before start-up has read the
// screen area and loaded the language; each translates and places itself in
// its load handler, which runs once, at its first use.
class DialogueModal : public QDialog {
    Q_OBJECT
public:
    explicit DialogueModal(QWidget* parent = nullptr);

    QString Tag;

    // Runs the load handler unless it has run already. A use that prepares
    // the window before showing it (a caption, a place of its own) loads it
    // first; showing it loads it at the latest.
    void Charger();

    void reject() override;

protected:
    // The window's load handler: its translation and its place.
    virtual void Form_Load() {}

    void showEvent(QShowEvent* evenement) override;

    // Leaves `tag` for the caller and hides the dialog.
    void Masquer(const QString& tag);

private:
    bool charge_ = false;
};

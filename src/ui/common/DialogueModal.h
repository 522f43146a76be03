#pragma once

#include <QDialog>
#include <QString>

// A modal dialog of the program: created once, hidden (never destroyed) by
// its own buttons so that it keeps its fields between uses, its result left
// in `Tag` for the caller: "OK" or another word of the dialog's, or an empty
// text on cancel. Escape and the close box take the road of cancel.
class DialogueModal : public QDialog {
    Q_OBJECT
public:
    explicit DialogueModal(QWidget* parent = nullptr);

    QString Tag;

    void reject() override;

protected:
    // Leaves `tag` for the caller and hides the dialog.
    void Masquer(const QString& tag);
};

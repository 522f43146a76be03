#pragma once

#include <QDialog>
#include <QString>

class Langue;
class QListWidget;
class QPushButton;

// The language chooser: the list of the language names on offer, OK and
// Annuler. Its buttons hide it, so it is created once and reused; its result
// is its Tag, "OK" or an empty text.
class LNG_Choix : public QDialog {
    Q_OBJECT
public:
    // Translates itself as it is created, with the language in use.
    LNG_Choix(const Langue& langue, QWidget* parent = nullptr);

    QString Tag;
    QListWidget* Liste_LNG;
    QPushButton* Cmd_OK;
    QPushButton* Cmd_Annuler;

    // Escape and the close box take the road of Annuler.
    void reject() override;

private:
    void Cmd_OK_Click();
    void Cmd_Annuler_Click();
};

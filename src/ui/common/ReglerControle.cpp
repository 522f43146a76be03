/*
 * Connects each control's change signal to its handler and sets values from code through those
 * same signals, so a value set by code runs the handler just as a user's change does. Filling a
 * list blocks its signals, so no handler runs then.
 */
#include "ui/common/ReglerControle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>

#include <utility>

void RelierControle(QLineEdit& boite, std::function<void()> gestionnaire)
{
    // The box is the connection's context, so the link ends when the box is destroyed.
    QObject::connect(&boite, &QLineEdit::textChanged, &boite, [gestionnaire = std::move(gestionnaire)] {
        gestionnaire();
    });
}

void RelierControle(QAbstractButton& bouton, std::function<void()> gestionnaire)
{
    // An option button that loses its place to another of its group has not
    // been clicked: only the chosen one runs its handler.
    const bool option = bouton.autoExclusive();
    QObject::connect(&bouton, &QAbstractButton::toggled, &bouton,
                     [option, gestionnaire = std::move(gestionnaire)](bool coche) {
                         if (coche || !option)
                             gestionnaire();
                     });
}

void RelierControle(QComboBox& liste, std::function<void()> gestionnaire)
{
    QObject::connect(&liste, &QComboBox::currentIndexChanged, &liste,
                     [gestionnaire = std::move(gestionnaire)] { gestionnaire(); });
}

void RelierControle(QListWidget& liste, std::function<void()> gestionnaire)
{
    QObject::connect(&liste, &QListWidget::currentRowChanged, &liste,
                     [gestionnaire = std::move(gestionnaire)] { gestionnaire(); });
}

void ReglerControle(QLineEdit& boite, const QString& texte)
{
    // Compared first so that setting the same text again runs no handler.
    if (boite.text() != texte)
        boite.setText(texte);
}

void ReglerControle(QAbstractButton& bouton, bool coche)
{
    // toggled is emitted only when the tick really changes, so setting the same state runs no
    // handler.
    bouton.setChecked(coche);
}

void ReglerControle(QComboBox& liste, int index)
{
    // An index past the last entry selects nothing: for example, index 5 in a list of 3 entries
    // becomes -1.
    liste.setCurrentIndex(index < liste.count() ? index : -1);
}

void ReglerControle(QListWidget& liste, int index)
{
    liste.setCurrentRow(index < liste.count() ? index : -1);
}

void RemplirControle(QComboBox& liste, const QStringList& entrees)
{
    const QSignalBlocker silence(liste);
    liste.clear();
    liste.addItems(entrees);
    // Set while the blocker still holds, so the list ends with nothing selected and without its
    // handler having run.
    liste.setCurrentIndex(-1);
}

void RemplirControle(QListWidget& liste, const QStringList& entrees)
{
    const QSignalBlocker silence(liste);
    liste.clear();
    liste.addItems(entrees);
    liste.setCurrentRow(-1);
}

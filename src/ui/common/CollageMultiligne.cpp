#include "ui/common/CollageMultiligne.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Runs `faire` on the box as the multi-line kind it is: both kinds offer
// the same calls without sharing a base that has them.
template <class Faire>
void SelonSorte(QWidget& boite, Faire faire)
{
    if (auto* simple = qobject_cast<QPlainTextEdit*>(&boite))
        faire(*simple);
    else if (auto* riche = qobject_cast<QTextEdit*>(&boite))
        faire(*riche);
}

} // namespace

QWidget* MultiligneEditable(QObject* objet)
{
    auto* controle = qobject_cast<QWidget*>(objet);
    if (!controle)
        return nullptr;
    QWidget* boite = controle;
    if (!qobject_cast<QPlainTextEdit*>(boite) && !qobject_cast<QTextEdit*>(boite)) {
        boite = controle->parentWidget();
        const auto* zone = qobject_cast<QAbstractScrollArea*>(boite);
        if (!zone || zone->viewport() != controle)
            return nullptr;
    }
    bool editable = false;
    SelonSorte(*boite, [&](auto& texte) { editable = texte.textInteractionFlags() & Qt::TextEditable; });
    return editable ? boite : nullptr;
}

void CollerUneFois(QWidget& boite, QClipboard::Mode mode)
{
    const QString texte = QGuiApplication::clipboard()->text(mode);
    if (texte.isEmpty())
        return;
    SelonSorte(boite, [&](auto& zone) {
        // One step of its own for Undo, as the box's own paste makes it,
        // not merged with what was typed or pasted before.
        QTextCursor curseur = zone.textCursor();
        curseur.beginEditBlock();
        curseur.insertText(texte);
        curseur.endEditBlock();
        zone.setTextCursor(curseur);
        zone.ensureCursorVisible();
    });
}

void CollerAuClic(QWidget& boite, const QPoint& ecran)
{
    SelonSorte(boite, [&](auto& zone) {
        zone.setTextCursor(zone.cursorForPosition(zone.viewport()->mapFromGlobal(ecran)));
    });
    CollerUneFois(boite, QClipboard::Selection);
}

void DetournerEntreeColler(QAction& entree, QWidget& boite)
{
    // The box's own connection would check the clipboard and read it again.
    QObject::disconnect(&entree, &QAction::triggered, nullptr, nullptr);
    QObject::connect(&entree, &QAction::triggered, &boite, [&boite] { CollerUneFois(boite, QClipboard::Clipboard); });
}

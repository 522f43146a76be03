#include "ui/common/CollageMultiligne.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPoint>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVariant>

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

// The clipboard's plain text, as QClipboard::text() gives it, for at most
// one request to its owner that goes unanswered: the list of formats, asked
// once, then the text in the first that holds it, asked once. Qt keeps a
// list that came back, so the text's request does not ask for it again; it
// keeps no empty one, and QClipboard::text() asks for the list anew with
// each format it tries, so that an owner that hangs costs one of Qt's waits
// for each.
QString TexteLuUneFois(QClipboard::Mode mode)
{
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData(mode);
    if (!donnees)
        return {};
    const QStringList formats = donnees->formats();
    // In the order that QMimeData::text() tries them, each of Qt's text
    // encodings handed over as UTF-8.
    for (const char* format : {"text/plain;charset=utf-8", "text/plain"})
        if (formats.contains(QLatin1String(format)))
            return QString::fromUtf8(donnees->data(QLatin1String(format)));
    if (!formats.contains(QLatin1String("text/uri-list")))
        return {};
    // A list of links alone pastes as its lines, as Qt's text of it does.
    QString texte;
    const QList<QUrl> liens = donnees->urls();
    for (const QUrl& lien : liens)
        texte += lien.toDisplayString() + u'\n';
    if (liens.size() == 1)
        texte.chop(1);
    return texte;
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
    // A greyed box takes no gesture: Qt drops the mouse at it, but only
    // after the application's filters have seen it.
    if (!boite->isEnabled())
        return nullptr;
    bool editable = false;
    SelonSorte(*boite, [&](auto& texte) { editable = texte.textInteractionFlags() & Qt::TextEditable; });
    return editable ? boite : nullptr;
}

void CollerUneFois(QWidget& boite, QClipboard::Mode mode)
{
    const QString texte = TexteLuUneFois(mode);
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
    // A menu shown again, or kept by its box, is rewired at its first
    // showing only: each rewiring would add a paste.
    static const char* const detournee = "tobrikCollageDetourne";
    if (entree.property(detournee).toBool())
        return;
    entree.setProperty(detournee, true);
    // The box's own paste, through the text control it holds, would check
    // the clipboard and read it again.
    for (QObject* controle : boite.children())
        if (controle->inherits("QWidgetTextControl"))
            QObject::disconnect(&entree, &QAction::triggered, controle, nullptr);
    // The box may have been greyed or made read-only while its menu was
    // open.
    QObject::connect(&entree, &QAction::triggered, &boite, [&boite] {
        if (MultiligneEditable(&boite) == &boite)
            CollerUneFois(boite, QClipboard::Clipboard);
    });
}

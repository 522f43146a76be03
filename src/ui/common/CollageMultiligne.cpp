#include "ui/common/CollageMultiligne.h"

#include "ui/common/EntreeColler.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPoint>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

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

// Qt gives a request to the clipboard's owner up after this long without
// an answer. A request that came back sooner was answered, if only by a
// refusal, which tells nothing of the owner's other formats.
constexpr qint64 AttenteQtMs = 5000;

// The clipboard's plain text, as QClipboard::text() gives it, for at most
// one request to its owner that goes unanswered: the list of formats, asked
// once, then the text in each that may hold it, in turn, for as long as the
// owner answers. Qt keeps a list that came back, so the text's requests do
// not ask for it again; it keeps no empty one, and QClipboard::text() asks
// for the list anew with each format it tries, so that an owner that hangs
// costs one of Qt's waits for each.
QString TexteLuUneFois(QClipboard::Mode mode)
{
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData(mode);
    if (!donnees)
        return {};
    const QStringList formats = donnees->formats();
    // The text formats listed, in the order that QMimeData::text() tries
    // them, each of Qt's text encodings handed over as UTF-8.
    QStringList textes;
    for (const char* format : {"text/plain;charset=utf-8", "text/plain"})
        if (formats.contains(QLatin1String(format)))
            textes.append(QLatin1String(format));
    for (const QString& format : textes) {
        QElapsedTimer duree;
        duree.start();
        const QByteArray texte = donnees->data(format);
        if (!texte.isEmpty())
            return QString::fromUtf8(texte);
        if (duree.elapsed() >= AttenteQtMs)
            return {};
    }
    if (!textes.isEmpty() || !formats.contains(QLatin1String("text/uri-list")))
        return {};
    // A list of links, where no text is offered, pastes as its lines, as
    // Qt's text of it does.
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

void DetournerEntreeCollerMultiligne(QAction& entree, QWidget& boite)
{
    // The box's own paste, through the text control it holds, would check
    // the clipboard and read it again.
    QObject* controle = nullptr;
    for (QObject* enfant : boite.children())
        if (enfant->inherits("QWidgetTextControl"))
            controle = enfant;
    if (!controle)
        return;
    // The box may have been greyed or made read-only while its menu was
    // open.
    DetournerEntreeColler(entree, *controle, [&boite] {
        if (MultiligneEditable(&boite) == &boite)
            CollerUneFois(boite, QClipboard::Clipboard);
    });
}

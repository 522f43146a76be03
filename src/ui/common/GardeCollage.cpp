#include "ui/common/GardeCollage.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace {

// No data at all where the system has no such clipboard (a selection off
// X11); data of no format where nobody owns it.
bool RienACollerDe(QClipboard::Mode mode)
{
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData(mode);
    return !donnees || donnees->formats().isEmpty();
}

bool Multiligne(const QObject* objet)
{
    return qobject_cast<const QPlainTextEdit*>(objet) || qobject_cast<const QTextEdit*>(objet);
}

// A multi-line box or its viewport, which takes the box's mouse and holds
// the menu that the box opens.
bool PartieMultiligne(const QObject* objet)
{
    if (Multiligne(objet))
        return true;
    const auto* zone = qobject_cast<const QWidget*>(objet);
    const auto* boite = zone ? qobject_cast<const QAbstractScrollArea*>(zone->parentWidget()) : nullptr;
    return boite && Multiligne(boite) && boite->viewport() == zone;
}

// A control that pastes text. A spin box and an editable list box hand the
// keys to their own one-line box by a direct call, which no filter sees, so
// the keys are met where they arrive.
bool BoiteTexte(const QObject* objet)
{
    if (qobject_cast<const QLineEdit*>(objet) || PartieMultiligne(objet) ||
        qobject_cast<const QAbstractSpinBox*>(objet))
        return true;
    const auto* liste = qobject_cast<const QComboBox*>(objet);
    return liste && liste->isEditable();
}

// The clipboard that a paste gesture aimed at `objet` reads, none when the
// key pressed or the button released is no such gesture. Ctrl+Shift+Insert,
// like the middle click, reads the selection where the system has one, as
// the boxes do.
std::optional<QClipboard::Mode> ModeCollage(const QObject& objet, const QEvent& evenement)
{
    if (evenement.type() == QEvent::KeyPress) {
        const auto& touche = static_cast<const QKeyEvent&>(evenement);
        if (!touche.matches(QKeySequence::Paste) || !BoiteTexte(&objet))
            return std::nullopt;
        const bool selection =
            touche.key() == Qt::Key_Insert && touche.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        return selection && QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                              : QClipboard::Clipboard;
    }
    // The mouse goes to the one-line box inside a spin box or a list box.
    if (static_cast<const QMouseEvent&>(evenement).button() == Qt::MiddleButton &&
        (qobject_cast<const QLineEdit*>(&objet) || PartieMultiligne(&objet)))
        return QClipboard::Selection;
    return std::nullopt;
}

// The Paste entry of the menu a text box makes for itself, known by the
// label Qt gives it in the language of its translations: the one-line box
// makes its menu itself, the multi-line boxes through their text control.
QAction* EntreeColler(const QMenu& menu)
{
    const QWidget* boite = menu.parentWidget();
    const bool ligne = qobject_cast<const QLineEdit*>(boite);
    if (!ligne && !PartieMultiligne(boite))
        return nullptr;
    const QString libelle = QCoreApplication::translate(ligne ? "QLineEdit" : "QWidgetTextControl", "&Paste");
    for (QAction* entree : menu.actions())
        if (entree->text().section(u'\t', 0, 0) == libelle)
            return entree;
    return nullptr;
}

} // namespace

GardeCollage::GardeCollage() { QCoreApplication::instance()->installEventFilter(this); }

bool GardeCollage::eventFilter(QObject* objet, QEvent* evenement)
{
    // A paste comes from a key or a released button, and so does the choice
    // of a menu entry.
    if (evenement->type() != QEvent::KeyPress && evenement->type() != QEvent::MouseButtonRelease)
        return false;
    if (const auto* menu = qobject_cast<const QMenu*>(objet)) {
        // The box enables the Paste entry by the clipboard of the moment its
        // menu opens, and the clipboard may have lost its owner since.
        if (QAction* entree = EntreeColler(*menu); entree && RienACollerDe(QClipboard::Clipboard))
            entree->setEnabled(false);
        return false;
    }
    const std::optional<QClipboard::Mode> mode = ModeCollage(*objet, *evenement);
    if (!mode || !RienACollerDe(*mode))
        return false;
    evenement->accept();
    return true;
}

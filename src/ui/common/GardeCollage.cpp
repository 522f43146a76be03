#include "ui/common/GardeCollage.h"

#include "ui/common/CollageMultiligne.h"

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

#include <optional>

namespace {

// No data at all where the system has no such clipboard (a selection off
// X11); data of no format where nobody owns it.
bool RienACollerDe(QClipboard::Mode mode)
{
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData(mode);
    return !donnees || donnees->formats().isEmpty();
}

// A one-line control that would paste the text of a paste gesture, as the
// event finds it: enabled, and not read-only. A spin box and an editable
// list box hand the keys to their own one-line box by a direct call, which
// no filter sees, so the keys are met where they arrive; the mouse goes to
// that one-line box itself. A control that would not paste is left to Qt,
// without a look at the clipboard that an owner may take its time over.
bool LigneVisee(const QObject& objet, QEvent::Type sorte)
{
    const auto* controle = qobject_cast<const QWidget*>(&objet);
    if (!controle || !controle->isEnabled())
        return false;
    if (const auto* ligne = qobject_cast<const QLineEdit*>(controle))
        return !ligne->isReadOnly();
    if (sorte != QEvent::KeyPress)
        return false;
    if (const auto* nombre = qobject_cast<const QAbstractSpinBox*>(controle))
        return !nombre->isReadOnly();
    const auto* liste = qobject_cast<const QComboBox*>(controle);
    return liste && liste->isEditable();
}

// The clipboard that a paste gesture reads, none when the key pressed or
// the button released is no such gesture. Ctrl+Shift+Insert, like the
// middle click, reads the selection where the system has one, as the boxes
// do; where it has none, the middle click pastes nothing.
std::optional<QClipboard::Mode> ModeCollage(const QEvent& evenement)
{
    const auto selection = [] { return QGuiApplication::clipboard()->supportsSelection(); };
    if (evenement.type() == QEvent::KeyPress) {
        const auto& touche = static_cast<const QKeyEvent&>(evenement);
        if (!touche.matches(QKeySequence::Paste))
            return std::nullopt;
        const bool ctrlMajInser =
            touche.key() == Qt::Key_Insert && touche.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        return ctrlMajInser && selection() ? QClipboard::Selection : QClipboard::Clipboard;
    }
    if (static_cast<const QMouseEvent&>(evenement).button() == Qt::MiddleButton && selection())
        return QClipboard::Selection;
    return std::nullopt;
}

// The Paste entry of the menu a text box makes for itself, known by the
// label Qt gives it in the language of its translations: the one-line box
// makes its menu itself (`contexte` "QLineEdit"), the multi-line boxes
// through their text control ("QWidgetTextControl").
QAction* EntreeColler(const QMenu& menu, const char* contexte)
{
    const QString libelle = QCoreApplication::translate(contexte, "&Paste");
    for (QAction* entree : menu.actions())
        if (entree->text().section(u'\t', 0, 0) == libelle)
            return entree;
    return nullptr;
}

// A multi-line box's menu, as it shows, has its Paste entry paste by one
// read. A one-line box enables its Paste entry by the clipboard of the
// moment its menu opens, and the clipboard may have lost its owner since:
// the entry is checked again as the user chooses, by a key or a click.
void VeillerMenu(QMenu& menu, QEvent::Type sorte)
{
    QWidget* proprietaire = menu.parentWidget();
    if (sorte == QEvent::Show) {
        QWidget* boite = MultiligneEditable(proprietaire);
        if (QAction* entree = boite ? EntreeColler(menu, "QWidgetTextControl") : nullptr)
            DetournerEntreeColler(*entree, *boite);
    } else if (qobject_cast<const QLineEdit*>(proprietaire)) {
        if (QAction* entree = EntreeColler(menu, "QLineEdit"); entree && RienACollerDe(QClipboard::Clipboard))
            entree->setEnabled(false);
    }
}

} // namespace

GardeCollage::GardeCollage() { QCoreApplication::instance()->installEventFilter(this); }

bool GardeCollage::eventFilter(QObject* objet, QEvent* evenement)
{
    // Every event of the application comes here: its kind is looked at
    // first. A paste comes from a key or a released button, and so does the
    // choice of a menu entry; a menu is rewired as it shows.
    const QEvent::Type sorte = evenement->type();
    if (sorte != QEvent::KeyPress && sorte != QEvent::MouseButtonRelease && sorte != QEvent::Show)
        return false;
    if (auto* menu = qobject_cast<QMenu*>(objet)) {
        VeillerMenu(*menu, sorte);
        return false;
    }
    if (sorte == QEvent::Show)
        return false;
    const std::optional<QClipboard::Mode> mode = ModeCollage(*evenement);
    if (!mode)
        return false;
    if (QWidget* boite = MultiligneEditable(objet)) {
        if (sorte == QEvent::MouseButtonRelease) {
            const auto& clic = static_cast<const QMouseEvent&>(*evenement);
            // Released while the left button still drags a selection, the
            // middle button ends the drag in the box, which pastes nothing.
            if (clic.buttons() & Qt::LeftButton)
                return false;
            CollerAuClic(*boite, clic.globalPosition().toPoint());
        } else {
            CollerUneFois(*boite, *mode);
        }
    } else if (!LigneVisee(*objet, sorte) || !RienACollerDe(*mode)) {
        return false;
    }
    evenement->accept();
    return true;
}

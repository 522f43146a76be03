#include "ui/common/GardeCollage.h"

#include "ui/common/CollageMultiligne.h"
#include "ui/common/EntreeColler.h"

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

// A menu that a text box made for itself has its Paste entry paste by the
// guard's rules, as it shows. A multi-line box then pastes by one read. A
// one-line box enables its entry by the clipboard of the moment its menu
// opens, and the clipboard may have lost its owner since: the clipboard is
// looked at again when the entry is chosen, and only then, so that moves
// in the menu and leaving it never wait on an owner that hangs.
void VeillerMenu(QMenu& menu)
{
    QWidget* proprietaire = menu.parentWidget();
    if (QWidget* boite = MultiligneEditable(proprietaire)) {
        if (QAction* entree = EntreeColler(menu, "QWidgetTextControl"))
            DetournerEntreeCollerMultiligne(*entree, *boite);
    } else if (auto* ligne = qobject_cast<QLineEdit*>(proprietaire)) {
        if (QAction* entree = EntreeColler(menu, "QLineEdit"))
            DetournerEntreeColler(*entree, *ligne, [ligne] {
                if (!RienACollerDe(QClipboard::Clipboard))
                    ligne->paste();
            });
    }
}

} // namespace

GardeCollage::GardeCollage() { QCoreApplication::instance()->installEventFilter(this); }

bool GardeCollage::eventFilter(QObject* objet, QEvent* evenement)
{
    // Every event of the application comes here: its kind is looked at
    // first. A paste comes from a key or a released button; a menu is
    // rewired as it shows.
    const QEvent::Type sorte = evenement->type();
    if (sorte != QEvent::KeyPress && sorte != QEvent::MouseButtonRelease && sorte != QEvent::Show)
        return false;
    if (sorte == QEvent::Show) {
        if (auto* menu = qobject_cast<QMenu*>(objet))
            VeillerMenu(*menu);
        return false;
    }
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

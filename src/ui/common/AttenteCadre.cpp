#include "ui/common/AttenteCadre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Long enough for a window manager to answer, short enough to go unseen.
constexpr int DelaiConfirmation = 250;
// How often, and how many times at most, the frame of a shown window is
// looked for when no event of the window tells it: some two seconds.
constexpr int DelaiSondage = 50;
constexpr int SondagesMaximum = 40;

// Only an X11 window manager frames windows after they are shown, and
// announces the frame on the window.
bool SousX11() { return QGuiApplication::platformName() == "xcb"; }

// The margins that an X11 window manager announces on the window itself
// (_NET_FRAME_EXTENTS), read afresh each time: Qt keeps the margins it read
// first, and when it read them while the frame was still being built they
// stay wrong for as long as the window is shown. None elsewhere, or before a
// window manager has framed the window.
std::optional<QMargins> MargesDuGestionnaire(const QWidget& fenetre)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !SousX11() || !fenetre.internalWinId())
        return std::nullopt;
    xcb_connection_t* connexion = x11->connection();
    if (!connexion)
        return std::nullopt;
    static const xcb_atom_t Extents = [connexion] {
        constexpr char Nom[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reponse =
            xcb_intern_atom_reply(connexion, xcb_intern_atom(connexion, 0, sizeof Nom - 1, Nom), nullptr);
        const xcb_atom_t atome = reponse ? reponse->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reponse);
        return atome;
    }();
    if (Extents == XCB_ATOM_NONE)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(fenetre.internalWinId());
    xcb_get_property_reply_t* reponse = xcb_get_property_reply(
        connexion, xcb_get_property(connexion, 0, id, Extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> marges;
    if (reponse && reponse->format == 32 && xcb_get_property_value_length(reponse) == 16) {
        const auto* valeurs = static_cast<const uint32_t*>(xcb_get_property_value(reponse));
        // Left, right, top, bottom.
        marges = QMargins(static_cast<int>(valeurs[0]), static_cast<int>(valeurs[2]), static_cast<int>(valeurs[1]),
                          static_cast<int>(valeurs[3]));
    }
    // A window manager that releases a hidden window leaves its extents at
    // zero: they no longer tell the frame it will have when shown again.
    if (marges && marges->isNull())
        marges.reset();
    std::free(reponse);
    return marges;
}

} // namespace

QMargins AttenteCadre::Marges(const QWidget& fenetre)
{
    if (const std::optional<QMargins> marges = MargesDuGestionnaire(fenetre))
        return *marges;
    const QRect cadre = fenetre.frameGeometry();
    const QRect interieur = fenetre.geometry();
    if (!cadre.contains(interieur))
        return {};
    return {interieur.left() - cadre.left(), interieur.top() - cadre.top(), cadre.right() - interieur.right(),
            cadre.bottom() - interieur.bottom()};
}

QRect AttenteCadre::Cadre(const QWidget& fenetre) { return fenetre.geometry().marginsAdded(Marges(fenetre)); }

bool AttenteCadre::CadreConnu(const QWidget& fenetre)
{
    // Shown but not yet exposed, the window is still being framed, maybe
    // again since an earlier showing.
    const QWindow* fenetreSysteme = fenetre.windowHandle();
    return fenetre.isVisible() && fenetreSysteme && fenetreSysteme->isExposed() && !Marges(fenetre).isNull();
}

void AttenteCadre::PlacerCoin(QWidget& fenetre, const QPoint& coin)
{
    // Qt puts the inside at the corner plus the margins it read itself,
    // which may be those of a frame still being built: the difference from
    // the window manager's is made up.
    const QMargins marges = Marges(fenetre);
    const QPoint margesQt = fenetre.geometry().topLeft() - fenetre.frameGeometry().topLeft();
    fenetre.move(coin + QPoint(marges.left(), marges.top()) - margesQt);
}

bool AttenteCadre::EnAttente(const QWidget& fenetre)
{
    const auto* attente = fenetre.findChild<AttenteCadre*>(QString(), Qt::FindDirectChildrenOnly);
    return attente && !(attente->actions_.empty() && attente->confirmations_.empty());
}

void AttenteCadre::ApresCadreConnu(QWidget& fenetre, const std::string& cle, std::function<void()> action)
{
    auto* attente = fenetre.findChild<AttenteCadre*>(QString(), Qt::FindDirectChildrenOnly);
    if (attente)
        for (auto* liste : {&attente->actions_, &attente->confirmations_})
            std::erase_if(*liste, [&cle](const auto& attendue) { return attendue.first == cle; });
    // With the frame known, the caller's own work is the latest: an earlier
    // action of the same kind, still waiting for an event, must not undo it.
    if (CadreConnu(fenetre))
        return;
    if (!attente)
        attente = new AttenteCadre(fenetre);
    attente->actions_.emplace_back(cle, std::move(action));
}

AttenteCadre::AttenteCadre(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre)
{
    fenetre.installEventFilter(this);
}

bool AttenteCadre::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        // The frame becomes known while the window system maps the window.
        sondages_ = 0;
        Verifier();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objet, evenement);
}

void AttenteCadre::Verifier()
{
    if (prevue_ || actions_.empty())
        return;
    if (CadreConnu(fenetre_)) {
        // Moving a window from inside one of its own events is left to the
        // next turn of the event loop.
        prevue_ = true;
        QMetaObject::invokeMethod(this, &AttenteCadre::Executer, Qt::QueuedConnection);
        return;
    }
    // An X11 window manager may announce the frame only after the window's
    // last event for a while: a window painted at once, then covered by
    // another that opens over it and takes the focus, hears no more. Its
    // frame is looked for again shortly, for as long as a window manager
    // takes to frame a window.
    if (sondagePrevu_ || !fenetre_.isVisible() || !SousX11() || sondages_ >= SondagesMaximum)
        return;
    sondagePrevu_ = true;
    QTimer::singleShot(DelaiSondage, this, [this] {
        sondagePrevu_ = false;
        ++sondages_;
        Verifier();
    });
}

void AttenteCadre::Executer()
{
    prevue_ = false;
    // An action may ask for another one: the list is taken before it runs.
    const auto actions = std::exchange(actions_, {});
    // An X11 window manager may still answer requests made while it framed
    // the window, and move it back: once it has, the same work is done again.
    const bool confirmer = SousX11();
    if (confirmer)
        confirmations_ = actions;
    for (const auto& [cle, action] : actions)
        action();
    if (!confirmer)
        return;
    QTimer::singleShot(DelaiConfirmation, this, [this] {
        const auto confirmations = std::exchange(confirmations_, {});
        if (fenetre_.isVisible())
            for (const auto& [cle, action] : confirmations)
                action();
    });
}

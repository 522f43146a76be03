#pragma once

#include <QApplication>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// What the desktop checks ask of the X11 window manager, as a user's clicks
// on its frames and task list do, and what they read of its answer.

inline xcb_connection_t* ConnexionX() { return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

// On this process's display connection, or on another program's.
inline xcb_atom_t Atome(const char* nom, xcb_connection_t* connexion = ConnexionX())
{
    xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(
        connexion, xcb_intern_atom(connexion, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t atome = reponse ? reponse->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reponse);
    return atome;
}

// The window that owns the clipboard or selection `selection`, as the
// display tells it, whatever Qt keeps; none when nobody owns it.
inline xcb_window_t ProprietaireSelection(xcb_atom_t selection, xcb_connection_t* connexion = ConnexionX())
{
    xcb_get_selection_owner_reply_t* reponse =
        xcb_get_selection_owner_reply(connexion, xcb_get_selection_owner(connexion, selection), nullptr);
    const xcb_window_t proprietaire = reponse ? reponse->owner : xcb_window_t{XCB_NONE};
    std::free(reponse);
    return proprietaire;
}

// The ICCCM's states of a window that the window manager manages.
constexpr uint32_t EtatNormal = 1;
constexpr uint32_t EtatIcone = 3;

inline xcb_window_t Racine() { return xcb_setup_roots_iterator(xcb_get_setup(ConnexionX())).data->root; }

// A request to the window manager about `fenetre`, sent as a client sends
// it: through the root window.
inline void DemanderAuGestionnaire(const QWidget& fenetre, const char* demande, uint32_t valeur0, uint32_t valeur1 = 0)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(fenetre.winId());
    message.type = Atome(demande);
    message.data.data32[0] = valeur0;
    message.data.data32[1] = valeur1;
    xcb_send_event(ConnexionX(), 0, Racine(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(ConnexionX());
}

// What a title bar's minimise button does: asks to make the window an icon.
inline void Reduire(const QWidget& fenetre) { DemanderAuGestionnaire(fenetre, "WM_CHANGE_STATE", EtatIcone); }

// What a task list does when its entry is clicked: asks to make the window
// the active one, speaking for the user (source indication 2).
inline void Activer(const QWidget& fenetre) { DemanderAuGestionnaire(fenetre, "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME); }

// The window's state as the window manager leaves it (WM_STATE), 0 when it
// has left none.
inline uint32_t EtatGestionnaire(const QWidget& fenetre)
{
    const xcb_atom_t wmState = Atome("WM_STATE");
    const auto id = static_cast<xcb_window_t>(fenetre.winId());
    xcb_get_property_reply_t* reponse = xcb_get_property_reply(
        ConnexionX(), xcb_get_property(ConnexionX(), 0, id, wmState, wmState, 0, 1), nullptr);
    uint32_t etat = 0;
    if (reponse && reponse->format == 32 && xcb_get_property_value_length(reponse) >= 4)
        etat = *static_cast<const uint32_t*>(xcb_get_property_value(reponse));
    std::free(reponse);
    return etat;
}

inline bool Affichee(const QWidget& fenetre)
{
    xcb_get_window_attributes_reply_t* reponse = xcb_get_window_attributes_reply(
        ConnexionX(), xcb_get_window_attributes(ConnexionX(), static_cast<xcb_window_t>(fenetre.winId())), nullptr);
    const bool affichee = reponse && reponse->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reponse);
    return affichee;
}

// Shown on the screen in its normal state, for the window manager and for Qt.
inline bool Normale(const QWidget& fenetre)
{
    return EtatGestionnaire(fenetre) == EtatNormal && Affichee(fenetre) && !fenetre.isMinimized();
}

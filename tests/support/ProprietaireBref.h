#pragma once

#include "support/GestionnaireFenetresX.h"
#include "support/ProcessusLie.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Another program of the desktop that owns the X11 clipboard or selection
// with a text: a program that quits or ends in the middle of a paste, a
// tool that serves a set number of requests, or a program that hangs. It
// answers every request until it is armed, then `reponses` more, and leaves
// the display with the last of them. It gives the selection up before that
// last answer goes, so that no request made after the answer can find it
// there, whatever the order in which the display serves the two programs.
// A format it lists may still be refused when asked for, at once, as a
// program whose converter fails does.
class ProprietaireBref {
public:
    // Answers for as long as it lives.
    static constexpr int Toujours = -1;
    // Once armed, hears every request and answers none, still owning the
    // selection: a program that hangs.
    static constexpr int Aucune = 0;
    // Once armed, answers the list of its formats and no request for its
    // text: a program that hangs as it makes the text.
    static constexpr int ListeSeule = -2;

    // What it tells of each request it answered, in order.
    static constexpr char ListeFormats = 'T';
    static constexpr char TexteDonne = 'D';
    static constexpr char Refus = 'R';
    static constexpr char SansReponse = 'S';

    // The text formats that desktop programs offer.
    static std::vector<std::string> FormatsTexte()
    {
        return {"UTF8_STRING", "STRING", "text/plain;charset=utf-8", "text/plain"};
    }

    // `selection` is "CLIPBOARD" or "PRIMARY"; `texte` goes as it is, in
    // each of the `formats` listed but the `refuses`.
    ProprietaireBref(const char* selection, std::string texte, int reponses,
                     const std::vector<std::string>& formats = FormatsTexte(),
                     const std::vector<std::string>& refuses = {})
        : tubes_(Tubes()),
          processus_([&] {
              ::close(tubes_.armement[1]);
              ::close(tubes_.rapport[0]);
              Servir(selection, texte, reponses, formats, refuses, tubes_.armement[0], tubes_.rapport[1]);
          })
    {
        ::close(tubes_.armement[0]);
        ::close(tubes_.rapport[1]);
    }
    ~ProprietaireBref()
    {
        ::close(tubes_.armement[1]);
        ::close(tubes_.rapport[0]);
    }
    ProprietaireBref(const ProprietaireBref&) = delete;
    ProprietaireBref& operator=(const ProprietaireBref&) = delete;

    // Whether it owns the selection, within a few seconds.
    bool Possede() { return AttendreRapport('P'); }

    // From now on it counts its answers; false when it did not say it heard.
    bool Armer()
    {
        const char octet = 'A';
        return ::write(tubes_.armement[1], &octet, 1) == 1 && AttendreRapport('A');
    }

    // What it answered since it was armed, one letter per request, a
    // request left unanswered too. Each letter is told before its answer
    // leaves, so that a paste that has its answer finds the letter here.
    std::string Reponses()
    {
        LireRapport(0);
        const std::size_t arme = rapport_.find('A');
        return arme == std::string::npos ? std::string{} : rapport_.substr(arme + 1);
    }

private:
    struct Paires {
        int armement[2];
        int rapport[2];
    };

    static Paires Tubes()
    {
        Paires paires{{-1, -1}, {-1, -1}};
        if (::pipe2(paires.armement, O_CLOEXEC) != 0 || ::pipe2(paires.rapport, O_CLOEXEC) != 0)
            std::abort();
        return paires;
    }

    // Reads what is told within `attente` milliseconds, all of it when 0
    // and nothing waits.
    void LireRapport(int attente)
    {
        pollfd entree{tubes_.rapport[0], POLLIN, 0};
        char octets[64];
        while (::poll(&entree, 1, attente) > 0) {
            const ssize_t lus = ::read(tubes_.rapport[0], octets, sizeof octets);
            if (lus <= 0)
                return;
            rapport_.append(octets, static_cast<std::size_t>(lus));
            attente = 0;
        }
    }

    bool AttendreRapport(char attendu)
    {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (rapport_.find(attendu) == std::string::npos) {
            if (std::chrono::steady_clock::now() > limite || processus_.Fini())
                return false;
            LireRapport(50);
        }
        return true;
    }

    // The formats it offers: their list, the text in each of the others but
    // the refused.
    struct Formats {
        xcb_atom_t liste;
        std::vector<xcb_atom_t> texte;
        std::vector<xcb_atom_t> refuses;
    };

    // Puts on the requestor what `demande` asks for; tells which answer it
    // is, and the property that holds it, none for a refusal.
    static std::pair<char, xcb_atom_t> Deposer(xcb_connection_t* connexion,
                                               const xcb_selection_request_event_t& demande, const Formats& formats,
                                               const std::string& texte)
    {
        // Clients of old name no property: the target stands for it.
        const xcb_atom_t propriete = demande.property == XCB_NONE ? demande.target : demande.property;
        if (demande.target == formats.liste) {
            std::vector<xcb_atom_t> liste{formats.liste};
            liste.insert(liste.end(), formats.texte.begin(), formats.texte.end());
            xcb_change_property(connexion, XCB_PROP_MODE_REPLACE, demande.requestor, propriete, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(liste.size()), liste.data());
            return {ListeFormats, propriete};
        }
        const auto parmi = [&demande](const std::vector<xcb_atom_t>& atomes) {
            return std::find(atomes.begin(), atomes.end(), demande.target) != atomes.end();
        };
        if (!parmi(formats.texte) || parmi(formats.refuses))
            return {Refus, XCB_NONE};
        xcb_change_property(connexion, XCB_PROP_MODE_REPLACE, demande.requestor, propriete, demande.target, 8,
                            static_cast<uint32_t>(texte.size()), texte.data());
        return {TexteDonne, propriete};
    }

    // Tells the requestor that its answer stands in `propriete`.
    static void Notifier(xcb_connection_t* connexion, const xcb_selection_request_event_t& demande,
                         xcb_atom_t propriete)
    {
        xcb_selection_notify_event_t reponse{};
        reponse.response_type = XCB_SELECTION_NOTIFY;
        reponse.time = demande.time;
        reponse.requestor = demande.requestor;
        reponse.selection = demande.selection;
        reponse.target = demande.target;
        reponse.property = propriete;
        xcb_send_event(connexion, 0, demande.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&reponse));
        xcb_flush(connexion);
    }

    // The owner's own process: its own display connection, nothing of the
    // Qt it was forked from.
    static void Servir(const char* nomSelection, const std::string& texte, int reponses,
                       const std::vector<std::string>& nomsFormats, const std::vector<std::string>& nomsRefuses,
                       int armement, int rapport)
    {
        xcb_connection_t* connexion = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connexion))
            return;
        const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(connexion)).data;
        const xcb_window_t fenetre = xcb_generate_id(connexion);
        xcb_create_window(connexion, XCB_COPY_FROM_PARENT, fenetre, ecran->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, ecran->root_visual, 0, nullptr);
        const xcb_atom_t selection = Atome(nomSelection, connexion);
        Formats formats{Atome("TARGETS", connexion), {}, {}};
        for (const std::string& nom : nomsFormats)
            formats.texte.push_back(Atome(nom.c_str(), connexion));
        for (const std::string& nom : nomsRefuses)
            formats.refuses.push_back(Atome(nom.c_str(), connexion));
        xcb_set_selection_owner(connexion, fenetre, selection, XCB_CURRENT_TIME);
        const auto dire = [rapport](char lettre) { return ::write(rapport, &lettre, 1) == 1; };
        if (ProprietaireSelection(selection, connexion) != fenetre || !dire('P'))
            return;

        bool arme = false;
        int restantes = reponses;
        for (;;) {
            pollfd attentes[2] = {{xcb_get_file_descriptor(connexion), POLLIN, 0}, {armement, POLLIN, 0}};
            if (::poll(attentes, 2, -1) < 0)
                return;
            if (attentes[1].revents) {
                char octet;
                if (::read(armement, &octet, 1) != 1 || !dire('A'))
                    return;
                arme = true;
            }
            while (xcb_generic_event_t* evenement = xcb_poll_for_event(connexion)) {
                const uint8_t sorte = evenement->response_type & 0x7f;
                xcb_selection_request_event_t demande{};
                if (sorte == XCB_SELECTION_REQUEST)
                    demande = *reinterpret_cast<const xcb_selection_request_event_t*>(evenement);
                std::free(evenement);
                if (sorte == XCB_SELECTION_CLEAR)
                    return;
                if (sorte != XCB_SELECTION_REQUEST)
                    continue;
                const bool muet = reponses == Aucune || (reponses == ListeSeule && demande.target != formats.liste);
                if (arme && muet) {
                    if (!dire(SansReponse))
                        return;
                    continue;
                }
                const auto [lettre, propriete] = Deposer(connexion, demande, formats, texte);
                const bool derniere = arme && restantes > 0 && --restantes == 0;
                if (derniere)
                    xcb_set_selection_owner(connexion, XCB_NONE, selection, XCB_CURRENT_TIME);
                if (!dire(lettre))
                    return;
                Notifier(connexion, demande, propriete);
                if (derniere) {
                    // The display may drop what it has not served yet of a
                    // program that goes: one question answered tells that
                    // it served the answer.
                    std::free(xcb_get_input_focus_reply(connexion, xcb_get_input_focus(connexion), nullptr));
                    xcb_disconnect(connexion);
                    return;
                }
            }
            if (xcb_connection_has_error(connexion))
                return;
        }
    }

    Paires tubes_;
    std::string rapport_;
    ProcessusLie processus_;
};

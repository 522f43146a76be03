#pragma once

#include "core/editor/EtatSouris.h"
#include "core/editor/souris/ActionOrigine.h"
#include "core/editor/souris/ActionTexteCu.h"
#include "core/editor/souris/ModePlacer.h"
#include "core/editor/souris/ModePointeur.h"
#include "core/editor/souris/ModeSelection.h"
#include "core/editor/souris/ModeTrace.h"

#include <cstdint>
#include <string_view>

class BoiteMessage;
class FenetreSouris;
struct EtatApplication;
struct PointSouris;

// The mouse on the board picture: the state (EtatSouris), the four modes and
// the one-shot actions, and the rules that keep them consistent. Every event
// of the picture comes here, in pixels; the frame clamps and snaps the point,
// shows it in the position label and by the guides (a move first hides the
// type previews), then hands it to the pending one-shot action or, when none
// is pending, to the mode of ModeSouris. The main window owns one and answers
// for its controls through FenetreSouris.
class AiguillageSouris {
public:
    AiguillageSouris(EtatApplication& app, FenetreSouris& fenetre, BoiteMessage& boite);
    AiguillageSouris(const AiguillageSouris&) = delete;
    AiguillageSouris& operator=(const AiguillageSouris&) = delete;

    EtatSouris Souris;
    ModeSelection Selection;
    // Built before the pointer mode, which keeps their floating component
    // and track.
    ModePlacer Placer;
    ModeTrace Trace;
    ModePointeur Pointeur;

    // The mode of a value of ModeSouris (0 to 3).
    ModeEdition& Mode(int16_t mode);
    const ModeEdition& Mode(int16_t mode) const;

    // Start-up: mode 0 at its idle action, no one-shot action, the picture
    // clean, the next stretchable component placed from its first end.
    void Demarrer();

    // The board picture's events: button and modifiers as BoutonsSouris and
    // TouchesSouris bits, position in pixels. A click may end in the move
    // handling at the same point (a turn shown at once), and always brings
    // the Save entry up to date unless a one-shot action took it. A release
    // changes neither the label nor the guides.
    void Cliquer(int16_t bouton, int16_t touches, double x, double y);
    void Bouger(int16_t bouton, int16_t touches, double x, double y);
    void Relacher(int16_t bouton, int16_t touches, double x, double y);

    // A mode button pressed: refused with "ImModeSourisChangeMsg" while an
    // edit is under way (and for a mode that does not exist, silently);
    // otherwise the mode left lets go of its floating object and the new one
    // starts at its idle action. The caller then brings the buttons, panels
    // and menus up to date.
    bool ChangerMode(int16_t mode);

    // A one-shot action ("ORIGINE"), once AccepterChangementAction let its
    // command go on; false when one is pending already.
    bool CommencerActionPonctuelle(std::string_view action);

    // Edit > "Insérer un texte cuivre...", once AccepterTexteCuivre let it go
    // on and the editor gave the text: in the pointer mode the floating
    // objects are renewed, and the text follows the mouse until it is placed.
    void CommencerTexteCuivre(std::shared_ptr<TexteCuivre> texte);
    // The copper text being placed.
    TexteCuivre& TexteCuFlottant() { return *texteCu_.TexteCuFlottant; }

    // The undo toggle runs by the rule of the mode, with the action as it
    // stands (a pending one-shot action included), and the one-shot action's;
    // never while a print or an image is being made.
    bool UndoPermis() const;
    // A pending one-shot action, the mode's edit under way, or a print or an
    // image being made (VueCircuit::DessinEnCours).
    bool ActionEditionEnCours() const;
    // A track between two of its nodes, or a stretchable component with its
    // first end fixed: the user's work on no board list yet, which no edit
    // guard keeps (a mode change drops it). The exit counts it as work to lose.
    bool ObjetEnConstruction() const;

    // For the commands that set ActionEnCours (selection style, grid origin,
    // copper text): refused with "ActionPonctuelleMsg" while a one-shot action
    // is pending. True when the command may go on.
    bool AccepterChangementAction();
    // For the commands that refill the move, clipboard or undo sets, shift
    // the board or replace or end it (Move, Paste, Cut, Copy, Delete, the
    // selection styles, document insertion, the track macros, the board size,
    // New, Open, Quit): refused with "CommandeRefuseeMsg" while an edit is
    // under way. True when the command may go on; the main window asks before
    // opening a file chooser or a dialog.
    bool AccepterCommande();
    // For the copper-text command: refused as AccepterChangementAction
    // refuses, and with "CommandeRefuseeMsg" while the pointer drags an object,
    // which the text's floating objects would replace. A floating group, a
    // track being drawn or a component being placed waits for the text.
    bool AccepterTexteCuivre();

private:
    // The pending one-shot action's handler; none when none is pending or
    // for an action not built.
    ModeEdition* ActionPonctuelle();
    const ModeEdition* ActionPonctuelle() const;
    // Who takes the events: the pending one-shot action, else the mode.
    ModeEdition* Destinataire();
    PointSouris Cadrer(double x, double y) const;
    bool Refuser(bool refuse, const char* cleMessage, const char* cleTitre);

    EtatApplication& app_;
    FenetreSouris& fenetre_;
    BoiteMessage& boite_;
    ActionOrigine origine_;
    ActionTexteCu texteCu_;
};

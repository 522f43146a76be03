#pragma once

#include <filesystem>
#include <functional>

class BoiteMessage;
class QWidget;
struct EtatApplication;

// The program's exit, the road of File > Quitter and of the main window's
// close box: it writes the settings file, asks the windows that may hold
// unsaved work, and ends the program.
class SortieTobrik {
public:
    SortieTobrik(EtatApplication& etat, std::filesystem::path dossierProgramme, BoiteMessage& boite,
                 QWidget& fenetrePrincipale);

    // Runs the exit; returns false when it stopped (an edit of the board was
    // under way, the component-type editor kept its changes, or the user did
    // not answer Yes about the modified board or the object half built) and
    // the program goes on running. The settings file has been written in
    // every case.
    bool QuitterTobrik();

    // Hides the main window, releases the shared lists and ends the program
    // at once: no other window is asked anything.
    void fin();

    // The board editor's guard: refuses with its message, and gives false,
    // while objects float off the board lists (a moved group, a paste, a
    // pointer drag) or a one-shot action waits; ending then would lose them
    // without a question. Not set while the program has no board editor.
    std::function<bool()> AccepterCommande;
    // The board editor holds a half-built object (a track being drawn, a
    // stretchable component with one end fixed): it is asked about as a
    // modified board is. Not set while the program has no board editor.
    std::function<bool()> ObjetEnConstruction;

    // The component-type editor's question, while it is open and visible:
    // asks it to close and returns true when it refuses (its user keeps
    // unsaved library changes). Not set while the program has no such editor.
    std::function<bool()> FermerTypeCompoEdit;
    // Empties the objects of the 3D scene and releases it. Not set while the
    // program has no 3D scene.
    std::function<void()> LibererScene3D;
    // Ends the program; leaves the application's event loop unless a test
    // replaces it.
    std::function<void()> Terminer;

private:
    EtatApplication& etat_;
    std::filesystem::path dossierProgramme_;
    BoiteMessage& boite_;
    QWidget& fenetrePrincipale_;
};

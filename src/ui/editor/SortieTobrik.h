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

    // Runs the exit; returns false when it stopped (the component-type editor
    // kept its changes, or the user did not answer Yes about the modified
    // board) and the program goes on running. The settings file has been
    // written in either case.
    bool QuitterTobrik();

    // Hides the main window, releases the shared lists and ends the program
    // at once: no other window is asked anything.
    void fin();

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

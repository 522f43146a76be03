#pragma once

#include "core/documents/NomFichierKRT.h"

#include <vector>

// The libraries read for the board besides the program's own, and the flags
// that switch the type lists' click handlers off while code refills the
// lists. The main window keeps them; the library search tool adds libraries
// and refills the lists through them.
struct ListesBibliotheques {
    std::vector<NomFichierKRT> Liste_KRT;
    bool AUT_MC_ListeCateg_Click = true;
    bool AUT_MC_ListeID_Click = true;
};

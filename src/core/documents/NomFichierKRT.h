#pragma once

#include <string>

// A library file added for the board since start-up (command line, the folder
// of the command-line document, File menu, library search tool). The main
// window keeps one per addition so that its re-read command can read them
// again; the libraries of the program's folder are not among them.
struct NomFichierKRT {
    std::string Path;
};

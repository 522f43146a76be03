#pragma once

#include <cstdint>
#include <string>

// Asks the user for a file or a folder: `Sorte` 1 an existing file to open,
// 2 a file to save to (asking before an existing one is returned), 3 a folder;
// `Filtre` a pattern such as "*.krb", several joined by ";". Returns the path,
// or an empty text on cancel. The program's chooser window implements it;
// tests answer with a path of their own, so no test waits on a window.
class ChoixFichier {
public:
    virtual ~ChoixFichier() = default;
    virtual std::string SFichier(int16_t Sorte, const std::string& Filtre) = 0;
};

#pragma once

#include <cstddef>
#include <system_error>

// A file written piece by piece that only replaces its target once complete:
// until Valider succeeds the target keeps its previous content.
class SortieFichier {
public:
    virtual ~SortieFichier() = default;

    // False once a write has failed; later writes are refused.
    virtual bool Ecrire(const char* octets, size_t taille) = 0;
    // Flushes, closes and puts the file in place of its target; false when
    // any of that failed, in which case nothing is left behind.
    virtual bool Valider() = 0;
    // Why the file was refused or could not be written or put in place, as
    // the system gave it (no space left, permission denied...); empty while
    // nothing has failed.
    virtual std::error_code Erreur() const = 0;
};

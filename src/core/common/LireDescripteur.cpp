/*
 * Fills the buffer through repeated read calls, retrying any that a signal interrupts, and stops
 * early only at the end of the file.
 */
#include "core/common/LireDescripteur.h"

#include <cerrno>
#include <unistd.h>

std::optional<size_t> LireDescripteur(int descripteur, char* octets, size_t taille)
{
    size_t lus = 0;
    while (lus < taille) {
        const ssize_t n = ::read(descripteur, octets + lus, taille - lus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        // Zero bytes read means the end of the file.
        if (n == 0)
            break;
        lus += static_cast<size_t>(n);
    }
    return lus;
}

/*
 * Loops on write() until every byte is out, moving past each partial count.
 */
#include "core/common/EcrireDescripteur.h"

#include "core/common/ErreurSysteme.h"

#include <cerrno>
#include <unistd.h>

std::error_code EcrireDescripteur(int descripteur, const char* octets, size_t taille)
{
    while (taille > 0) {
        const ssize_t ecrits = ::write(descripteur, octets, taille);
        // Interrupted before writing anything: try again with the same bytes.
        if (ecrits < 0 && errno == EINTR)
            continue;
        // A write returning 0 with bytes still left would loop forever, so it is reported as
        // io_error.
        if (ecrits <= 0)
            return ecrits < 0 ? ErreurSysteme() : std::make_error_code(std::errc::io_error);
        octets += ecrits;
        taille -= static_cast<size_t>(ecrits);
    }
    return {};
}

/*
 * Writes a writer's bytes to disk, turning a writer error into value_too_large before any file is
 * touched.
 */
#include "core/documents/SauverFichierItems.h"

#include "core/common/FichierDisque.h"

std::error_code SauverFichierItems(const std::filesystem::path& cible, const EcrivainItems& ecrivain)
{
    if (ecrivain.EnErreur())
        return std::make_error_code(std::errc::value_too_large);
    return EcrireFichierAtomique(cible, ecrivain.Octets());
}

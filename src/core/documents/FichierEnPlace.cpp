#include "core/documents/FichierEnPlace.h"

#include "core/common/BoiteMessage.h"
#include "core/common/RemplacementFichier.h"
#include "core/language/Langue.h"
#include "core/language/SignalerEchecEcriture.h"

bool FichierEnPlace(const std::filesystem::path& Fichier, const Langue& langue, BoiteMessage& boite)
{
    std::error_code erreur;
    const std::filesystem::file_type sorte = std::filesystem::status(Fichier, erreur).type();
    if (sorte == std::filesystem::file_type::regular)
        return true;
    // Nothing at the name, a link that leads nowhere, a folder on the way
    // removed or renamed: the file is gone, whatever a save into its folder
    // would meet.
    if (sorte == std::filesystem::file_type::not_found) {
        boite.Afficher(langue.MessageLangue("Tobrik", "FichierEnregistrer"),
                       langue.MessageLangue("Tobrik", "FichierEnregistrerTitre"), BoutonsMessage::OK);
        return false;
    }
    const std::error_code refus = RefusRemplacement(Fichier);
    // A file put back at its name meanwhile is saved in place.
    if (!refus)
        return true;
    SignalerEchecEcriture(Fichier, refus, langue, boite);
    return false;
}

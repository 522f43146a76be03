#include "core/documents/FichierEnPlace.h"

#include "core/common/BoiteMessage.h"
#include "core/common/RemplacementFichier.h"
#include "core/language/Langue.h"
#include "core/language/SignalerEchecEcriture.h"

bool FichierEnPlace(const std::filesystem::path& Fichier, const Langue& langue, BoiteMessage& boite)
{
    std::error_code erreur;
    if (std::filesystem::is_regular_file(Fichier, erreur))
        return true;
    // Nothing at the name, or a link that leads nowhere, gives no reason: the
    // file is gone.
    if (const std::error_code refus = RefusRemplacement(Fichier))
        SignalerEchecEcriture(Fichier, refus, langue, boite);
    else
        boite.Afficher(langue.MessageLangue("Tobrik", "FichierEnregistrer"),
                       langue.MessageLangue("Tobrik", "FichierEnregistrerTitre"), BoutonsMessage::OK);
    return false;
}

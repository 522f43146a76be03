/*
 * Decides whether a save may go to a path, based on what already stands there. If nothing stands
 * there, the answer is true and no question is asked. Anything other than a regular file gets a
 * box refusing the save and the answer false. A regular file gets a Yes/No question whose default
 * is No.
 */
#include "core/language/DemanderRemplacement.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"

#include <system_error>

bool DemanderRemplacement(const std::filesystem::path& chemin, const Langue& langue, BoiteMessage& boite)
{
    // With the error code, status does not throw. A path whose status cannot be read has an
    // unknown type, which exists() treats as absent, so such a path is taken as free.
    std::error_code erreur;
    const std::filesystem::file_status etat = std::filesystem::status(chemin, erreur);
    if (!std::filesystem::exists(etat))
        return true;
    if (!std::filesystem::is_regular_file(etat)) {
        boite.Afficher(langue.MessageLangue("ModuleTobrik", "PasUnFichierEcritureMsg") + "\n\n" + chemin.string(),
                       langue.MessageLangue("ModuleTobrik", "EcritureImpossibleTitre"), BoutonsMessage::OK);
        return false;
    }
    const std::string question = langue.MessageLangue("ModuleTobrik", "SFichierEcraserMsg1") + "\n\n" +
                                 chemin.string() + "\n\n" +
                                 langue.MessageLangue("ModuleTobrik", "SFichierEcraserMsg2");
    // Only a Oui reply returns true; every other reply declines the overwrite.
    return boite.Afficher(question, langue.MessageLangue("ModuleTobrik", "SFichierEcraserTitre"),
                          BoutonsMessage::OuiNonDefautNon) == ReponseMessage::Oui;
}

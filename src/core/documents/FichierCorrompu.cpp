/*
 * Builds the damaged-file message by placing the kind between two texts of the loaded language,
 * then shows it with a single OK button.
 */
#include "core/documents/FichierCorrompu.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"

#include <string>

void SignalerFichierCorrompu(const Langue& langue, BoiteMessage& boite, std::string_view sorte)
{
    const std::string texte = langue.MessageLangue("ModuleTobrik", "VF_Corrompu1") + std::string(sorte) +
                              langue.MessageLangue("ModuleTobrik", "VF_Corrompu2");
    boite.Afficher(texte, langue.MessageLangue("ModuleTobrik", "VF_T"), BoutonsMessage::OK);
}

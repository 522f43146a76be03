#include "core/language/SignalerEchecEcriture.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"

void SignalerEchecEcriture(const std::filesystem::path& chemin, const Langue& langue, BoiteMessage& boite)
{
    boite.Afficher(langue.MessageLangue("ModuleTobrik", "EcritureImpossibleMsg") + "\n\n" + chemin.string(),
                   langue.MessageLangue("ModuleTobrik", "EcritureImpossibleTitre"), BoutonsMessage::OK);
}

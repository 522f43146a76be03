#include "core/language/SignalerEchecEcriture.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"
#include "core/language/TexteRaison.h"

void SignalerEchecEcriture(const std::filesystem::path& chemin, const std::error_code& raison, const Langue& langue,
                           BoiteMessage& boite)
{
    boite.Afficher(langue.MessageLangue("ModuleTobrik", "EcritureImpossibleMsg") + "\n\n" + chemin.string() +
                       "\n\n" + TexteRaison(raison, langue),
                   langue.MessageLangue("ModuleTobrik", "EcritureImpossibleTitre"), BoutonsMessage::OK);
}

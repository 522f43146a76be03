/*
 * Uses the write-error report with its path when echec.Raison is set; otherwise it shows a generic
 * print-failure box with a single OK button.
 */
#include "ui/output/SignalerEchecImpression.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"
#include "core/language/SignalerEchecEcriture.h"
#include "ui/common/TravailImpression.h"

void SignalerEchecImpression(const EchecFichier& echec, const Langue& langue, BoiteMessage& boite)
{
    if (echec.Raison)
        SignalerEchecEcriture(echec.Chemin, echec.Raison, langue, boite);
    else
        boite.Afficher(langue.MessageLangue("ModuleTobrik", "ImpressionEchecMsg"),
                       langue.MessageLangue("ModuleTobrik", "ImpressionEchecTitre"), BoutonsMessage::OK);
}

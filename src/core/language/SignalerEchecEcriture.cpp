#include "core/language/SignalerEchecEcriture.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"
#include "core/language/TexteRaison.h"

void SignalerEchecEcriture(const std::filesystem::path& chemin, const std::error_code& raison, const Langue& langue,
                           BoiteMessage& boite)
{
    // A failed write leaves its target as it stood: a file there now was
    // there before, and keeps its content; otherwise there was none to keep.
    std::error_code erreur;
    const bool existant = std::filesystem::is_regular_file(chemin, erreur);
    const char* message = existant ? "EcritureImpossibleMsg" : "EcritureImpossibleNeufMsg";
    boite.Afficher(langue.MessageLangue("ModuleTobrik", message) + "\n\n" + chemin.string() + "\n\n" +
                       TexteRaison(raison, langue),
                   langue.MessageLangue("ModuleTobrik", "EcritureImpossibleTitre"), BoutonsMessage::OK);
}

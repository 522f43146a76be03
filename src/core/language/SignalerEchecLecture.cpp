/*
 * Reports read failures in a box titled in the loaded language. It also wraps the guarded read, so
 * callers get either the bytes or nothing, with the message already shown.
 */
#include "core/language/SignalerEchecLecture.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"

#include <utility>

void SignalerEchecLecture(const std::filesystem::path& chemin, IssueFichier issue, const Langue& langue,
                          BoiteMessage& boite)
{
    // Only PasUnFichier has its own wording. Every other failed outcome, whether missing, refused
    // or a broken read, shares the general message.
    const std::string raison = issue == IssueFichier::PasUnFichier
                                   ? langue.MessageLangue("ModuleTobrik", "PasUnFichierMsg")
                                   : langue.MessageLangue("ModuleTobrik", "LectureImpossibleMsg");
    boite.Afficher(raison + "\n\n" + chemin.string(), langue.MessageLangue("ModuleTobrik", "LectureImpossibleTitre"),
                   BoutonsMessage::OK);
}

std::optional<std::string> LireFichierSignale(const std::filesystem::path& chemin, size_t tailleDebut,
                                              const JugeDebut& lireLaSuite, const Langue& langue,
                                              BoiteMessage& boite)
{
    ContenuFichier contenu = LireFichierSelonDebut(chemin, tailleDebut, lireLaSuite);
    // Any outcome other than Lu is a failure, so the box is shown here and the caller only needs
    // to test the optional.
    if (contenu.Issue != IssueFichier::Lu) {
        SignalerEchecLecture(chemin, contenu.Issue, langue, boite);
        return std::nullopt;
    }
    return std::move(contenu.Octets);
}

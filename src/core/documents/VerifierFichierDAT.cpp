#include "core/documents/VerifierFichierDAT.h"

#include "core/common/BoiteMessage.h"
#include "core/documents/FichierCorrompu.h"
#include "core/documents/FichiersBibliotheques.h"
#include "core/language/Langue.h"
#include "core/language/SignalerEchecLecture.h"

void SignalerFichierDATAbsent(const Langue& langue, BoiteMessage& boite)
{
    boite.Afficher(langue.MessageLangue("ModuleTobrik", "RempliTypeCompoMsg1"),
                   langue.MessageLangue("ModuleTobrik", "RempliTypeCompoTitre1"), BoutonsMessage::OK);
}

SuiteProgramme VerifierFichierDAT(const std::filesystem::path& dossierProgramme, const EmpreinteFichier& attendue,
                                  const Langue& langue, BoiteMessage& boite)
{
    const auto chemin = CheminFichierDAT(dossierProgramme);
    if (!chemin) {
        SignalerFichierDATAbsent(langue, boite);
        return SuiteProgramme::Terminer;
    }
    const auto octets = LireFichierSignale(*chemin, langue, boite);
    if (!octets)
        return SuiteProgramme::Terminer;
    if (CalculerEmpreinte(*octets) != attendue) {
        SignalerFichierCorrompu(langue, boite, "DAT");
        return SuiteProgramme::Terminer;
    }
    return SuiteProgramme::Continuer;
}

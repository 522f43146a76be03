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
    // A file of another length is damaged whatever it holds: once its first
    // byte shows that it can be read at all, it is refused from its size,
    // never read whole.
    bool longueurAttendue = true;
    const auto octets = LireFichierSignale(
        *chemin, 1,
        [&](std::string_view, uint64_t taille) {
            longueurAttendue = taille == attendue.Longueur;
            return longueurAttendue;
        },
        langue, boite);
    if (!octets)
        return SuiteProgramme::Terminer;
    if (!longueurAttendue || CalculerEmpreinte(*octets) != attendue) {
        SignalerFichierCorrompu(langue, boite, "DAT");
        return SuiteProgramme::Terminer;
    }
    return SuiteProgramme::Continuer;
}

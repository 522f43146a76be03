/*
 * Loads the component-type libraries at start-up and builds the message that shows their clash
 * reports.
 */
#include "core/documents/ChargerTypesCompo.h"

#include "core/documents/FichiersBibliotheques.h"
#include "core/documents/LireFichierKRT.h"
#include "core/documents/VerifierFichierDAT.h"
#include "core/language/Langue.h"

ChargementTypesCompo ChargerTypesCompo(const std::filesystem::path& dossierProgramme, Liste<TypeCompo>& liste,
                                       bool sauter, const Langue& langue, BoiteMessage& boite)
{
    const auto integree = CheminFichierDAT(dossierProgramme);
    if (!integree) {
        SignalerFichierDATAbsent(langue, boite);
        return {SuiteProgramme::Terminer, {}};
    }
    // Here false reads the built-in library without the prefix that the folder's libraries get,
    // and anything short of a full read ends the program.
    if (LireFichierKRT(*integree, liste, false, langue, boite).Etat != EtatLectureKRT::Lue)
        return {SuiteProgramme::Terminer, {}};

    // Suite defaults to Continuer, so only the two early returns end the program.
    ChargementTypesCompo chargement;
    if (!sauter)
        for (const auto& chemin : ListerFichiersKRT(dossierProgramme))
            chargement.Rapports += LireFichierKRT(chemin, liste, true, langue, boite).Rapport;
    return chargement;
}

std::string MessageConflitsKRT(const Langue& langue, std::string_view rapports)
{
    if (rapports.empty())
        return {};
    return langue.MessageLangue("Tobrik", "OuvrirKrtPb1") + "\r\n\r\n" + std::string(rapports);
}

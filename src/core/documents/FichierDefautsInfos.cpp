#include "core/documents/FichierDefautsInfos.h"

#include "core/common/FichierDisque.h"
#include "core/documents/EnteteFichier.h"
#include "core/documents/FichierCorrompu.h"
#include "core/documents/SauverFichierItems.h"
#include "core/common/TexteBrut.h"

std::error_code SauverDefautsInfos(const std::filesystem::path& dossierProgramme, const InfosCircuit& infos)
{
    EcrivainItems ecrivain;
    EnteteFichier(ecrivain, "DIP");
    for (const ChampInfosCircuit& champ : ChampsInfosCircuit)
        EcrireTexteBrut(ecrivain, infos.*champ.texte);
    return SauverFichierItems(dossierProgramme / NomFichierDefautsInfos, ecrivain);
}

bool LireOctetsDefautsInfos(std::string octets, InfosCircuit& infos, const Langue& langue, BoiteMessage& boite)
{
    LecteurItems lecteur(std::move(octets));
    const ControleEntete controle{.refuserRecent = true, .refuserAncien = true, .signalerCorruption = true};
    if (LireEnteteFichier(lecteur, "DIP", controle, langue, boite) < 0)
        return false;
    InfosCircuit lues;
    for (const ChampInfosCircuit& champ : ChampsInfosCircuit)
        lues.*champ.texte = LireTexteBrut(lecteur);
    if (lecteur.Echec()) {
        SignalerFichierCorrompu(langue, boite, "DIP");
        return false;
    }
    infos = std::move(lues);
    return true;
}

bool LireDefautsInfos(const std::filesystem::path& dossierProgramme, InfosCircuit& infos, const Langue& langue,
                      BoiteMessage& boite)
{
    const std::filesystem::path chemin = dossierProgramme / NomFichierDefautsInfos;
    std::error_code erreur;
    if (!std::filesystem::exists(chemin, erreur))
        return false;
    const std::optional<std::string> octets = LireFichierEntier(chemin);
    return octets && LireOctetsDefautsInfos(*octets, infos, langue, boite);
}

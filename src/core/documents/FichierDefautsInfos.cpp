/*
 * Saves and reads the circuit-information defaults file: the "DIP" header, then each field of
 * ChampsInfosCircuit as a raw text, in the same order both ways. Reading fills a separate
 * InfosCircuit and moves it into the caller's only after every text has been read without failure,
 * so a refused or damaged file leaves the target untouched.
 */
#include "core/documents/FichierDefautsInfos.h"

#include "core/documents/EnteteFichier.h"
#include "core/documents/FichierCorrompu.h"
#include "core/documents/LireFichierDeSorte.h"
#include "core/documents/SauverFichierItems.h"
#include "core/common/TexteBrut.h"
#include "core/language/SignalerEchecLecture.h"

#include <utility>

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
    // A negative version is a refused header; with these controls the header check reports it
    // itself, so nothing more is shown here.
    if (LireEnteteFichier(lecteur, "DIP", controle, langue, boite) < 0)
        return false;
    InfosCircuit lues;
    for (const ChampInfosCircuit& champ : ChampsInfosCircuit)
        lues.*champ.texte = LireTexteBrut(lecteur);
    // Checked once after all twelve reads, so a file cut short anywhere discards every text read
    // so far.
    if (lecteur.Echec()) {
        SignalerFichierCorrompu(langue, boite, "DIP");
        return false;
    }
    infos = std::move(lues);
    return true;
}

bool LireDefautsInfos(const std::filesystem::path& dossierProgramme, InfosCircuit& infos, const Langue& langue,
                      BoiteMessage& boite, bool signalerIllisible)
{
    const std::filesystem::path chemin = dossierProgramme / NomFichierDefautsInfos;
    ContenuFichier contenu = LireFichierDeSorteSansMessage(chemin, "DIP");
    if (contenu.Issue == IssueFichier::Lu)
        return LireOctetsDefautsInfos(std::move(contenu.Octets), infos, langue, boite);
    // A missing file is never reported; any other failure to read is reported only when the caller
    // asks for it.
    if (contenu.Issue != IssueFichier::Absent && signalerIllisible)
        SignalerEchecLecture(chemin, contenu.Issue, langue, boite);
    return false;
}

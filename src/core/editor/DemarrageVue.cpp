#include "core/editor/DemarrageVue.h"

#include "core/documents/FichierReglages.h"
#include "core/editor/ReglesVue.h"
#include "core/model/EtatApplication.h"

void ReinitialiserEtatDemarrage(EtatApplication& etat)
{
    etat.Vue.StyleFaceCachee = 2;
    etat.Vue.ImageFraiche = true;
    etat.InfosCircuit = InfosCircuit{};
    etat.HtmlData.Reset();
    EtatCircuit& circuit = etat.Circuit;
    circuit.MargeX1 = circuit.MargeY1 = circuit.MargeX2 = circuit.MargeY2 = 400;
    circuit.TailleX = 6700;
    circuit.TailleY = 4750;
    etat.Vue.OrigineX = etat.Vue.OrigineY = 400;
    etat.NomFichierKRB.clear();
    etat.DocumentModifie = false;
}

std::optional<std::filesystem::path> PreparerVueDemarrage(const std::filesystem::path& dossierProgramme,
                                                          EtatApplication& etat)
{
    std::optional<std::filesystem::path> langue = LireReglages(dossierProgramme, etat);
    ReinitialiserEtatDemarrage(etat);
    AppliquerZoom(etat.Vue, etat.Reglages.Menu_ZoomPas);
    AppliquerPasGrille(etat.Vue, etat.Reglages.Menu_GrillePas);
    return langue;
}

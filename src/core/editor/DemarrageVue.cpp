/*
 * Resets the document part of the application state to a new document's values and prepares the
 * view from the settings file.
 */
#include "core/editor/DemarrageVue.h"

#include "core/documents/FichierReglages.h"
#include "core/editor/ReglesVue.h"
#include "core/model/EtatApplication.h"

void ReinitialiserEtatDemarrage(EtatApplication& etat)
{
    // The sizes, margins and origin of a new document are the defaults of
    // the board and view classes.
    const EtatCircuit neuf;
    // Only the hidden-face style and the grid origin come from a default view; zoom and grid step
    // are left here and set by PreparerVueDemarrage.
    const VueCircuit vueNeuve;
    etat.Vue.StyleFaceCachee = vueNeuve.StyleFaceCachee;
    etat.Vue.ImageFraiche = true;
    // Circuit information and dossier data start empty, as in a new document.
    etat.InfosCircuit = InfosCircuit{};
    etat.HtmlData.Reset();
    EtatCircuit& circuit = etat.Circuit;
    // Margins and work-area size are copied one by one from a default board, leaving its object
    // lists untouched.
    circuit.MargeX1 = neuf.MargeX1;
    circuit.MargeY1 = neuf.MargeY1;
    circuit.MargeX2 = neuf.MargeX2;
    circuit.MargeY2 = neuf.MargeY2;
    circuit.TailleX = neuf.TailleX;
    circuit.TailleY = neuf.TailleY;
    etat.Vue.OrigineX = vueNeuve.OrigineX;
    etat.Vue.OrigineY = vueNeuve.OrigineY;
    etat.NomFichierKRB.clear();
    etat.DocumentModifie = false;
}

std::optional<std::filesystem::path> PreparerVueDemarrage(const std::filesystem::path& dossierProgramme,
                                                          EtatApplication& etat)
{
    std::optional<std::filesystem::path> langue = LireReglages(dossierProgramme, etat);
    // The reset comes after the read and does not touch Reglages, and zoom and grid follow both
    // because they use the menu entries the read set.
    ReinitialiserEtatDemarrage(etat);
    AppliquerZoom(etat.Vue, etat.Reglages.Menu_ZoomPas);
    AppliquerPasGrille(etat.Vue, etat.Reglages.Menu_GrillePas);
    return langue;
}

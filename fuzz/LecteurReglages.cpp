// Feeds arbitrary bytes to the readers of the program's own files: the first
// byte chooses the settings file (0), the workspace file (1) or the
// circuit-information defaults (2), the rest is the file. Besides surviving,
// each reader must leave the state as it was when it refuses a file, keep
// every value it accepts in its range, and read back what the writer makes of
// what it read.
#include "core/common/BoiteMuette.h"
#include "core/common/EcrivainItems.h"
#include "core/documents/EnteteFichier.h"
#include "core/documents/FichierDefautsInfos.h"
#include "core/documents/FichierEspaceTravail.h"
#include "core/documents/FichierReglages.h"
#include "core/common/TexteBrut.h"
#include "core/model/EtatApplication.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Exiger(bool condition)
{
    if (!condition)
        std::abort();
}

bool MemesReglages(const EtatApplication& a, const EtatApplication& b)
{
    const ReglagesAffichage& r = a.Reglages;
    const ReglagesAffichage& s = b.Reglages;
    return r.Menu_LayersNum == s.Menu_LayersNum && r.Menu_LayersCompo == s.Menu_LayersCompo &&
           r.Menu_Texte == s.Menu_Texte && r.Menu_TexteT == s.Menu_TexteT &&
           r.Menu_LayersTexteF == s.Menu_LayersTexteF && r.Menu_LayersTexteNoSplit == s.Menu_LayersTexteNoSplit &&
           r.Menu_GrilleVisible == s.Menu_GrilleVisible && r.Menu_GrillePas == s.Menu_GrillePas &&
           r.Menu_ZoomPas == s.Menu_ZoomPas && r.Menu_AffichageGuide == s.Menu_AffichageGuide &&
           r.Menu_AffichageZoomPrev == s.Menu_AffichageZoomPrev &&
           r.M_EditionInfosDateAuto == s.M_EditionInfosDateAuto && r.M_EditionNumAuto == s.M_EditionNumAuto &&
           a.Vue.ToleranceSelection == b.Vue.ToleranceSelection && a.Vue.EchelleBase == b.Vue.EchelleBase &&
           a.Vue.EchelleEcran == b.Vue.EchelleEcran && a.Vue.PasGrillePerso == b.Vue.PasGrillePerso &&
           a.Vue.PasGrilleAff == b.Vue.PasGrilleAff && a.Couleurs.CouleursNormal == b.Couleurs.CouleursNormal &&
           a.Couleurs.CouleursSelection == b.Couleurs.CouleursSelection &&
           a.Couleurs.CouleursImprCouleur == b.Couleurs.CouleursImprCouleur &&
           a.Couleurs.CouleursImprNB == b.Couleurs.CouleursImprNB && a.Couleurs.CouleurFond == b.Couleurs.CouleurFond &&
           a.Couleurs.CouleurBord == b.Couleurs.CouleurBord && a.Couleurs.CouleurMarges == b.Couleurs.CouleurMarges &&
           a.Couleurs.CouleurHorsZone == b.Couleurs.CouleurHorsZone &&
           a.Couleurs.CouleurGrille == b.Couleurs.CouleurGrille &&
           a.Couleurs.CouleurTexteLayers == b.Couleurs.CouleurTexteLayers;
}

bool CouleurValide(int32_t couleur) { return couleur >= 0 && couleur <= 0xFFFFFF; }

void Reglages(const std::string& octets)
{
    EtatApplication etat;
    etat.Vue.ToleranceSelection = 10;
    const EtatApplication avant = etat;
    if (!LireOctetsReglages(octets, etat)) {
        Exiger(MemesReglages(etat, avant));
        return;
    }
    const ReglagesAffichage& r = etat.Reglages;
    const int16_t t = etat.Vue.ToleranceSelection;
    Exiger(t == 0 || t == 10 || t == 50 || t == 100);
    Exiger(r.Menu_TexteT >= 4 && r.Menu_TexteT <= 12 && r.Menu_ZoomPas >= 0 && r.Menu_ZoomPas <= 3);
    Exiger(r.Menu_GrillePas >= 0 && r.Menu_GrillePas <= 7);
    Exiger(static_cast<int>(r.Menu_Texte) >= 0 && static_cast<int>(r.Menu_Texte) <= 2);
    Exiger(static_cast<int>(r.Menu_LayersCompo) >= 0 && static_cast<int>(r.Menu_LayersCompo) <= 2);
    Exiger(etat.Vue.EchelleBase >= 0.06f && etat.Vue.EchelleBase <= 0.2f);
    Exiger(etat.Vue.PasGrillePerso >= 1 && etat.Vue.PasGrilleAff >= 10);
    for (const JeuCouleurs* jeu : {&etat.Couleurs.CouleursNormal, &etat.Couleurs.CouleursSelection,
                                   &etat.Couleurs.CouleursImprCouleur, &etat.Couleurs.CouleursImprNB})
        for (int32_t couleur : *jeu)
            Exiger(CouleurValide(couleur));

    EtatApplication relu;
    Exiger(LireOctetsReglages(OctetsReglages(etat), relu).has_value());
    Exiger(MemesReglages(relu, etat));
}

void EspaceTravail(const std::string& octets)
{
    ReglagesEspace espace;
    espace.ModeEspace = 2;
    if (!LireOctetsEspaceTravail(octets, espace)) {
        Exiger(espace.ModeEspace == 0 && espace.EspacePerso == RectangleTwips{});
        return;
    }
    ReglagesEspace relu;
    Exiger(LireOctetsEspaceTravail(OctetsEspaceTravail(espace), relu));
    Exiger(relu.ModeEspace == espace.ModeEspace && relu.EspacePerso == espace.EspacePerso);
}

void DefautsInfos(const std::string& octets)
{
    const Langue langue;
    BoiteMuette boite;
    InfosCircuit infos;
    infos.Auteur = "avant";
    if (!LireOctetsDefautsInfos(octets, infos, langue, boite)) {
        Exiger(infos == InfosCircuit{.Auteur = "avant"});
        return;
    }
    EcrivainItems ecrivain;
    EnteteFichier(ecrivain, "DIP");
    for (const ChampInfosCircuit& champ : ChampsInfosCircuit)
        EcrireTexteBrut(ecrivain, infos.*champ.texte);
    Exiger(!ecrivain.EnErreur());
    InfosCircuit relues;
    Exiger(LireOctetsDefautsInfos(ecrivain.Octets(), relues, langue, boite));
    Exiger(relues == infos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string octets(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: Reglages(octets); break;
    case 1: EspaceTravail(octets); break;
    default: DefautsInfos(octets); break;
    }
    return 0;
}

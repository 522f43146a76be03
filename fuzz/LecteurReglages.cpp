// Feeds arbitrary bytes to the start-up readers of the program's own files,
// through the files themselves: the first byte chooses the settings file (0),
// the workspace file (1) or the circuit-information defaults (2), the rest is
// the file, put in a program folder of its own. Besides surviving, each
// reader must leave the state as it was when it refuses a file (the defaults
// then showing exactly one message), keep every value it accepts in its range,
// and read back what the writer makes of what it read, the file saved from
// that staying the same from the first save on.
#include "SoutienFuzz.h"

#include "core/documents/FichierDefautsInfos.h"
#include "core/documents/FichierEspaceTravail.h"
#include "core/documents/FichierReglages.h"
#include "core/model/EtatApplication.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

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

// A program folder holding only the file given, and one to save into.
std::filesystem::path Programme(const char* nomFichier, std::string_view octets)
{
    const std::filesystem::path dossier = SousDossierFuzz("programme");
    DossierFuzz().Ecrire(std::string("programme/") + nomFichier, octets);
    return dossier;
}

void Reglages(std::string_view octets)
{
    const std::filesystem::path dossier = Programme(NomFichierReglages, octets);
    EtatApplication etat;
    etat.Vue.ToleranceSelection = 10;
    const EtatApplication avant = etat;
    const std::optional<std::filesystem::path> langue = LireReglages(dossier, etat);
    if (!langue) {
        Exiger(MemesReglages(etat, avant));
        return;
    }
    // The language file is looked for in the program's folder alone.
    Exiger(langue->empty() || langue->parent_path() == dossier);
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

    const std::filesystem::path sauvegarde = SousDossierFuzz("sauvegarde");
    Exiger(!SauverReglages(sauvegarde, etat));
    EtatApplication relu;
    Exiger(LireReglages(sauvegarde, relu).has_value());
    Exiger(MemesReglages(relu, etat));
    Exiger(OctetsFichier(sauvegarde / NomFichierReglages) == OctetsReglages(relu));
}

void EspaceTravail(std::string_view octets)
{
    const std::filesystem::path dossier = Programme(NomFichierEspaceTravail, octets);
    const MesuresEcran ecran{.LargeurEcran = 1280 * 15,
                             .HauteurEcran = 1024 * 15,
                             .SurfaceUtile = {0, 0, 1280 * 15, 984 * 15}};
    ReglagesEspace espace;
    espace.ModeEspace = 2;
    LireEspaceTravail(dossier, ecran, espace);
    // A refused file leaves mode 0 and no custom area, not what was there before.
    ReglagesEspace depuisOctets;
    depuisOctets.ModeEspace = 2;
    if (!LireOctetsEspaceTravail(std::string(octets), depuisOctets))
        Exiger(depuisOctets.ModeEspace == 0 && depuisOctets.EspacePerso == RectangleTwips{});
    Exiger(espace.ModeEspace == depuisOctets.ModeEspace && espace.EspacePerso == depuisOctets.EspacePerso);
    // The effective area lies on the screen, whatever the file says.
    const RectangleTwips& zone = espace.EspaceTravail;
    Exiger(zone.Left >= 0 && zone.Top >= 0 && zone.Width <= ecran.LargeurEcran &&
           zone.Height <= ecran.HauteurEcran);
    // A file that was there is never replaced at start-up.
    Exiger(OctetsFichier(dossier / NomFichierEspaceTravail) == octets);

    const std::filesystem::path sauvegarde = SousDossierFuzz("sauvegarde");
    Exiger(!SauverEspaceTravail(sauvegarde, espace));
    ReglagesEspace relu;
    LireEspaceTravail(sauvegarde, ecran, relu);
    Exiger(relu.ModeEspace == espace.ModeEspace && relu.EspacePerso == espace.EspacePerso);
    Exiger(OctetsFichier(sauvegarde / NomFichierEspaceTravail) == OctetsEspaceTravail(relu));
}

void DefautsInfos(std::string_view octets)
{
    const std::filesystem::path dossier = Programme(NomFichierDefautsInfos, octets);
    const Langue langue;
    BoiteMessageEnregistree boite;
    InfosCircuit infos;
    infos.Auteur = "avant";
    const InfosCircuit avant = infos;
    if (!LireDefautsInfos(dossier, infos, langue, boite, true)) {
        Exiger(infos == avant);
        Exiger(boite.appels.size() == 1);
        return;
    }
    Exiger(boite.appels.empty());
    const std::filesystem::path sauvegarde = SousDossierFuzz("sauvegarde");
    Exiger(!SauverDefautsInfos(sauvegarde, infos));
    const std::string premiere = OctetsFichier(sauvegarde / NomFichierDefautsInfos);
    InfosCircuit relues;
    Exiger(LireDefautsInfos(sauvegarde, relues, langue, boite, true) && boite.appels.empty());
    Exiger(relues == infos);
    Exiger(!SauverDefautsInfos(sauvegarde, relues));
    Exiger(OctetsFichier(sauvegarde / NomFichierDefautsInfos) == premiere);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view octets = Octets(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: Reglages(octets); break;
    case 1: EspaceTravail(octets); break;
    default: DefautsInfos(octets); break;
    }
    return 0;
}

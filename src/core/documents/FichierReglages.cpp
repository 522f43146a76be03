/*
 * Writes and reads the "LND" settings file: the header, the language file's name, then display
 * settings, the tolerance as an index, the base scale, the colours and two grid steps, one item
 * per line. Writing and reading follow the same order, and ParcourirCouleurs fixes the colour
 * order for both. Reading works on copies of the settings, view and colours of the state and
 * copies them back only when no read failed. Each bounded number falls back alone to its default
 * when out of range or unstorable; a version-1 file stops after the grid-shown flag and its
 * missing parts take defaults.
 */
#include "core/documents/FichierReglages.h"

#include "core/common/BoiteMuette.h"
#include "core/common/FichierSansCasse.h"
#include "core/common/Texte.h"
#include "core/documents/EnteteFichier.h"
#include "core/documents/LireFichierDeSorte.h"
#include "core/documents/SauverFichierItems.h"
#include "core/model/EtatApplication.h"
#include "core/model/TolerancesSelection.h"

#include <array>
#include <utility>

namespace {

// Index into TolerancesSelection used when a stored index is out of range or a tolerance matches
// no entry.
constexpr int16_t IndexToleranceDefaut = 2;
// The largest 24-bit colour; a stored colour above it or negative takes its default.
constexpr int32_t CouleurMaximale = 0xFFFFFF;

// Keeps a value only inside [minimum, maximum], both ends included: a text size of 13 against 4 to
// 12 gives the default. A NaN fails both comparisons and so takes the default too.
template <class T>
T DansBornes(T valeur, T minimum, T maximum, T defaut)
{
    return valeur >= minimum && valeur <= maximum ? valeur : defaut;
}

// A number that its field cannot hold at all (too large for it, infinite, NaN)
// is out of range like any other: it takes its default, alone.
template <class T>
T LireNombre(LecteurItems& lecteur, T defaut)
{
    T valeur = defaut;
    lecteur.LireSiStockable(valeur);
    return valeur;
}

template <class T>
T LireDansBornes(LecteurItems& lecteur, T minimum, T maximum, T defaut)
{
    return DansBornes(LireNombre(lecteur, defaut), minimum, maximum, defaut);
}

// Exact equality against the table; a tolerance not in it is stored as IndexToleranceDefaut, so
// the line always reads back as a usable index.
int16_t IndexTolerance(int16_t tolerance)
{
    for (size_t i = 0; i < TolerancesSelection.size(); ++i)
        if (TolerancesSelection[i] == tolerance)
            return static_cast<int16_t>(i);
    return IndexToleranceDefaut;
}

// The four colour sets and the six single colours, in the order of the file:
// the sets interleaved by colour index (each set's entry 0, then entry 1...).
constexpr std::array<JeuCouleurs CouleursCircuit::*, 4> JeuxCouleurs{
    &CouleursCircuit::CouleursNormal, &CouleursCircuit::CouleursSelection, &CouleursCircuit::CouleursImprCouleur,
    &CouleursCircuit::CouleursImprNB};
constexpr std::array<int32_t CouleursCircuit::*, 6> CouleursSimples{
    &CouleursCircuit::CouleurFond,     &CouleursCircuit::CouleurBord,        &CouleursCircuit::CouleurMarges,
    &CouleursCircuit::CouleurHorsZone, &CouleursCircuit::CouleurTexteLayers, &CouleursCircuit::CouleurGrille};

// Calls `faire(couleur, defaut)` for the 26 colours in the order of the file.
template <class Couleurs, class Faire>
void ParcourirCouleurs(Couleurs& couleurs, Faire faire)
{
    // Outer loop over the colour index, inner over the sets: entry 0 of all four sets, then entry
    // 1 of all four, and so on, then the six single colours. The default-constructed set gives
    // each colour's own fallback.
    const CouleursCircuit defaut;
    for (size_t index = 0; index < JeuCouleurs().size(); ++index)
        for (auto jeu : JeuxCouleurs)
            faire((couleurs.*jeu)[index], (defaut.*jeu)[index]);
    for (auto couleur : CouleursSimples)
        faire(couleurs.*couleur, defaut.*couleur);
}

// Lines 3 to 15, common to both versions.
void LireVersion1(LecteurItems& lecteur, ReglagesAffichage& reglages, VueCircuit& vue)
{
    // Default settings supply the fallbacks for text size, zoom step and grid step.
    const ReglagesAffichage defaut;
    lecteur.Lire(reglages.Menu_AffichageGuide);
    // The index is checked before it indexes TolerancesSelection, so a bad file cannot reach
    // outside the table.
    const int16_t indexTolerance = LireDansBornes<int16_t>(lecteur, 0, 3, IndexToleranceDefaut);
    vue.ToleranceSelection = TolerancesSelection[static_cast<size_t>(indexTolerance)];
    lecteur.Lire(reglages.Menu_AffichageZoomPrev);
    for (bool& couche : reglages.Menu_LayersNum)
        lecteur.Lire(couche);
    // A text choice outside 0 to 2 becomes 0.
    reglages.Menu_Texte = static_cast<ChoixTextes>(LireDansBornes<int16_t>(lecteur, 0, 2, 0));
    reglages.Menu_TexteT = LireDansBornes<int16_t>(lecteur, 4, 12, defaut.Menu_TexteT);
    lecteur.Lire(reglages.Menu_LayersTexteF);
    reglages.Menu_ZoomPas = LireDansBornes<int16_t>(lecteur, 0, 3, defaut.Menu_ZoomPas);
    reglages.Menu_GrillePas = LireDansBornes<int16_t>(lecteur, 0, 7, defaut.Menu_GrillePas);
    lecteur.Lire(reglages.Menu_GrilleVisible);
}

// Lines 16 to 48.
void LireVersion2(LecteurItems& lecteur, ReglagesAffichage& reglages, VueCircuit& vue, CouleursCircuit& couleurs)
{
    const VueCircuit vueDefaut;
    // The ranges that the display preferences accept.
    vue.EchelleBase = LireDansBornes(lecteur, 0.06f, 0.2f, vueDefaut.EchelleBase);
    // Two flags on consecutive lines, read in one call.
    lecteur.Lire(reglages.M_EditionInfosDateAuto, reglages.Menu_LayersTexteNoSplit);
    reglages.Menu_LayersCompo = static_cast<ChoixSolides>(LireDansBornes<int16_t>(lecteur, 0, 2, 0));
    // Each colour is kept only within 0 to CouleurMaximale, else it takes its own default, not a
    // shared one.
    ParcourirCouleurs(couleurs, [&](int32_t& couleur, int32_t defaut) {
        couleur = LireDansBornes<int32_t>(lecteur, 0, CouleurMaximale, defaut);
    });
    lecteur.Lire(reglages.M_EditionNumAuto);
    const float pasPerso = LireNombre(lecteur, vueDefaut.PasGrillePerso);
    // The custom step is kept from 1 up to but not including 10000: 0.5 or 10000 both give the
    // default.
    vue.PasGrillePerso = pasPerso >= 1 && pasPerso < 10000 ? pasPerso : vueDefaut.PasGrillePerso;
    const float pasAffiche = LireNombre(lecteur, vueDefaut.PasGrilleAff);
    // The shown step needs at least 10, with the same upper limit.
    vue.PasGrilleAff = pasAffiche >= 10 && pasAffiche < 10000 ? pasAffiche : vueDefaut.PasGrilleAff;
}

// What a version-1 file leaves to the defaults.
void CompleterVersion1(ReglagesAffichage& reglages, VueCircuit& vue, CouleursCircuit& couleurs)
{
    const VueCircuit vueDefaut;
    vue.EchelleBase = vueDefaut.EchelleBase;
    vue.PasGrillePerso = vueDefaut.PasGrillePerso;
    vue.PasGrilleAff = vueDefaut.PasGrilleAff;
    // These have no line in a version-1 file: automatic date on, unmirrored text off, every colour
    // its default; automatic numbering and the solids choice stay as they were.
    reglages.M_EditionInfosDateAuto = true;
    reglages.Menu_LayersTexteNoSplit = false;
    couleurs = CouleursCircuit{};
}

} // namespace

namespace {

EcrivainItems EcrireReglages(const EtatApplication& etat)
{
    // The bounded index lines are clamped with the same ranges the reader uses, so what is written
    // reads back without falling to defaults.
    const ReglagesAffichage& r = etat.Reglages;
    const VueCircuit& v = etat.Vue;
    const ReglagesAffichage defaut;
    EcrivainItems ecrivain;
    EnteteFichier(ecrivain, "LND");
    ecrivain.Ecrire(NomFichierLangue(etat.Langue.CheminLangue));
    ecrivain.Ecrire(r.Menu_AffichageGuide);
    // The tolerance is stored as its position in the table, not as its value.
    ecrivain.Ecrire(IndexTolerance(v.ToleranceSelection));
    ecrivain.Ecrire(r.Menu_AffichageZoomPrev);
    for (bool couche : r.Menu_LayersNum)
        ecrivain.Ecrire(couche);
    ecrivain.Ecrire(DansBornes<int16_t>(static_cast<int16_t>(r.Menu_Texte), 0, 2, 0));
    ecrivain.Ecrire(DansBornes<int16_t>(r.Menu_TexteT, 4, 12, defaut.Menu_TexteT));
    ecrivain.Ecrire(r.Menu_LayersTexteF);
    ecrivain.Ecrire(DansBornes<int16_t>(r.Menu_ZoomPas, 0, 3, defaut.Menu_ZoomPas));
    ecrivain.Ecrire(DansBornes<int16_t>(r.Menu_GrillePas, 0, 7, defaut.Menu_GrillePas));
    ecrivain.Ecrire(r.Menu_GrilleVisible);
    ecrivain.Ecrire(v.EchelleBase);
    ecrivain.Ecrire(r.M_EditionInfosDateAuto);
    ecrivain.Ecrire(r.Menu_LayersTexteNoSplit);
    ecrivain.Ecrire(DansBornes<int16_t>(static_cast<int16_t>(r.Menu_LayersCompo), 0, 2, 0));
    // The default is unused when writing; the traversal only fixes the order of the 26 colour
    // lines.
    ParcourirCouleurs(etat.Couleurs, [&](int32_t couleur, int32_t) { ecrivain.Ecrire(couleur); });
    ecrivain.Ecrire(r.M_EditionNumAuto);
    ecrivain.Ecrire(v.PasGrillePerso);
    ecrivain.Ecrire(v.PasGrilleAff);
    return ecrivain;
}

} // namespace

std::string OctetsReglages(const EtatApplication& etat) { return EcrireReglages(etat).Octets(); }

std::error_code SauverReglages(const std::filesystem::path& dossierProgramme, const EtatApplication& etat)
{
    return SauverFichierItems(dossierProgramme / NomFichierReglages, EcrireReglages(etat));
}

std::optional<std::string> LireOctetsReglages(std::string octets, EtatApplication& etat)
{
    LecteurItems lecteur(std::move(octets));
    BoiteMuette boite;
    const int16_t version = LireEnteteFichier(lecteur, "LND", ControleEntete{}, Langue{}, boite);
    // Any other result, a refused header (negative) included, discards the file.
    if (version != 1 && version != 2)
        return std::nullopt;

    // Read first but returned only if the whole file reads without failure.
    std::string fichierLangue = lecteur.LireChaine();
    // Copies, so a failure partway through leaves the state exactly as it was.
    ReglagesAffichage reglages = etat.Reglages;
    VueCircuit vue = etat.Vue;
    CouleursCircuit couleurs = etat.Couleurs;
    LireVersion1(lecteur, reglages, vue);
    if (version == 2)
        LireVersion2(lecteur, reglages, vue, couleurs);
    else
        CompleterVersion1(reglages, vue, couleurs);
    // Checked once after all reads: a damaged or missing item anywhere discards every copy.
    if (lecteur.Echec())
        return std::nullopt;

    // The screen scale starts again at the base scale just read.
    vue.EchelleEcran = vue.EchelleBase;
    etat.Reglages = reglages;
    etat.Vue = vue;
    etat.Couleurs = couleurs;
    return fichierLangue;
}

std::optional<std::filesystem::path> LireReglages(const std::filesystem::path& dossierProgramme,
                                                  EtatApplication& etat)
{
    ContenuFichier contenu = LireFichierDeSorteSansMessage(dossierProgramme / NomFichierReglages, "LND");
    // Missing, unreadable or refused by kind: nothing, and the state is untouched.
    if (contenu.Issue != IssueFichier::Lu)
        return std::nullopt;
    const std::optional<std::string> nom = LireOctetsReglages(std::move(contenu.Octets), etat);
    if (!nom)
        return std::nullopt;
    // Only the file-name part of the stored name is looked up, without regard to case, in the
    // program's folder.
    return TrouverFichierSansCasse(dossierProgramme, NomFichierSansChemin(*nom, true));
}

/*
 * Checks the settings file Tobrik.LND, a 48-line text whose first line names its kind and version,
 * in both directions. OctetsReglages and SauverReglages turn an EtatApplication into bytes, and
 * LireOctetsReglages or LireReglages fill one back and return the language file named in it. On
 * reading, values are checked one by one: an out-of-range or unstorable number takes its default
 * while its neighbours are kept. A wrong header, a cut file or a non-number leaves the whole state
 * as it was. Menu values with no matching entry are written as their group's default.
 */
#include "core/common/FichierDisque.h"
#include "core/documents/FichierReglages.h"
#include "core/model/EtatApplication.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Reads a fixture whole; value() throws if the file is missing, which fails the test that asked
// for it.
std::string Fixture(const char* nom)
{
    return LireFichierEntier(std::filesystem::path(TOBRIK_TEST_DATA_DIR) / "reglages" / nom).value();
}

// A fresh state with only a full language path set; the fixture keeps just the file name,
// TobrikFR.LNG.
EtatApplication EtatPremierDemarrage()
{
    EtatApplication etat;
    etat.Langue.CheminLangue = "/opt/tobrik/TobrikFR.LNG";
    return etat;
}

} // namespace

TEST(FichierReglages, FirstStartWritesTheFortyEightLinesOfTheDefaults)
{
    DossierTemporaire dossier;
    // SauverReglages returns false when it succeeds.
    ASSERT_FALSE(SauverReglages(dossier.Chemin(), EtatPremierDemarrage()));
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "Tobrik.LND"), Fixture("PremierDemarrage.LND"));
}

TEST(FichierReglages, IndexesWithoutACheckedEntryWriteTheGroupDefault)
{
    // None of these values has an entry in its menu (tolerance 25, text size 3, zoom step 4, grid
    // step -1, enum values 5 and -2). Each is therefore written as its group's default, and the
    // bytes match the first-start fixture.
    EtatApplication etat = EtatPremierDemarrage();
    etat.Vue.ToleranceSelection = 25;
    etat.Reglages.Menu_TexteT = 3;
    etat.Reglages.Menu_ZoomPas = 4;
    etat.Reglages.Menu_GrillePas = -1;
    etat.Reglages.Menu_Texte = static_cast<ChoixTextes>(5);
    etat.Reglages.Menu_LayersCompo = static_cast<ChoixSolides>(-2);
    EXPECT_EQ(OctetsReglages(etat), Fixture("PremierDemarrage.LND"));
}

TEST(FichierReglages, ChosenEntriesGiveTheirIndexes)
{
    // These values do have menu entries, so they are stored as entry indexes and read back as the
    // values themselves.
    EtatApplication etat = EtatPremierDemarrage();
    etat.Vue.ToleranceSelection = 100;
    etat.Reglages.Menu_GrillePas = 5;
    etat.Reglages.Menu_TexteT = 12;
    etat.Reglages.Menu_LayersCompo = ChoixSolides::Face2;
    etat.Couleurs.CouleursImprNB[4] = 123;
    const std::string octets = OctetsReglages(etat);

    EtatApplication lu;
    ASSERT_EQ(LireOctetsReglages(octets, lu), "TobrikFR.LNG");
    EXPECT_EQ(lu.Vue.ToleranceSelection, 100);
    EXPECT_EQ(lu.Reglages.Menu_GrillePas, 5);
    EXPECT_EQ(lu.Reglages.Menu_TexteT, 12);
    EXPECT_EQ(lu.Reglages.Menu_LayersCompo, ChoixSolides::Face2);
    EXPECT_EQ(lu.Couleurs.CouleursImprNB[4], 123);
    EXPECT_NE(octets.find("\r\n3\r\n"), std::string::npos);
}

TEST(FichierReglages, Version1TakesTheDefaultsOfWhatItLacks)
{
    // The state is moved away from its defaults first. Fields that version 1 lacks must be reset
    // to defaults by the read, while the solids and numbering menus must keep these values.
    EtatApplication etat;
    etat.Vue.EchelleBase = 0.15f;
    etat.Vue.PasGrilleAff = 50;
    etat.Couleurs.CouleurFond = 42;
    etat.Reglages.M_EditionInfosDateAuto = false;
    etat.Reglages.Menu_LayersTexteNoSplit = true;
    etat.Reglages.Menu_LayersCompo = ChoixSolides::Face1;
    etat.Reglages.M_EditionNumAuto = false;

    ASSERT_EQ(LireOctetsReglages(Fixture("Version1.LND"), etat), "TobrikEN.LNG");

    const ReglagesAffichage& r = etat.Reglages;
    EXPECT_FALSE(r.Menu_AffichageGuide);
    EXPECT_EQ(etat.Vue.ToleranceSelection, 100);
    EXPECT_FALSE(r.Menu_AffichageZoomPrev);
    EXPECT_EQ(r.Menu_LayersNum, (JeuLayers{true, false, true, false}));
    EXPECT_EQ(r.Menu_Texte, ChoixTextes::Ref);
    EXPECT_EQ(r.Menu_TexteT, 10);
    EXPECT_TRUE(r.Menu_LayersTexteF);
    EXPECT_EQ(r.Menu_ZoomPas, 2);
    EXPECT_EQ(r.Menu_GrillePas, 5);
    EXPECT_FALSE(r.Menu_GrilleVisible);

    // The base scale is 12/100 computed in double and then narrowed to float, and the screen scale
    // starts out equal to it.
    EXPECT_EQ(etat.Vue.EchelleBase, static_cast<float>(12.0 / 100.0));
    EXPECT_EQ(etat.Vue.EchelleEcran, etat.Vue.EchelleBase);
    EXPECT_EQ(etat.Vue.PasGrillePerso, 100);
    EXPECT_EQ(etat.Vue.PasGrilleAff, 100);
    EXPECT_TRUE(r.M_EditionInfosDateAuto);
    EXPECT_FALSE(r.Menu_LayersTexteNoSplit);
    EXPECT_EQ(etat.Couleurs.CouleurFond, CouleurRGB(255, 255, 255));
    EXPECT_EQ(etat.Couleurs.CouleursSelection, CouleursCircuit{}.CouleursSelection);
    EXPECT_EQ(r.Menu_LayersCompo, ChoixSolides::Face1) << "the solids menu keeps its state";
    EXPECT_FALSE(r.M_EditionNumAuto) << "the numbering menu keeps its state";
}

TEST(FichierReglages, ValuesOutOfRangeFallBackOneByOne)
{
    // Tolerance starts at 10 so that the fallback to 50 shows as a change made by the read.
    EtatApplication etat;
    etat.Vue.ToleranceSelection = 10;
    // LireOctetsReglages returns the stored language path as it stands, drive and backslashes
    // included; LireReglages, tested below, keeps only the name.
    ASSERT_EQ(LireOctetsReglages(Fixture("HorsBornes.LND"), etat), "C:\\Tobrik\\TobrikFR.LNG");

    const EtatApplication defaut;
    EXPECT_EQ(etat.Vue.ToleranceSelection, 50);
    EXPECT_EQ(etat.Reglages.Menu_Texte, ChoixTextes::RefValeur);
    EXPECT_EQ(etat.Reglages.Menu_TexteT, 8);
    EXPECT_EQ(etat.Reglages.Menu_ZoomPas, 0);
    EXPECT_EQ(etat.Reglages.Menu_GrillePas, 1);
    EXPECT_EQ(etat.Vue.EchelleBase, defaut.Vue.EchelleBase);
    EXPECT_EQ(etat.Reglages.Menu_LayersCompo, ChoixSolides::Tous);
    EXPECT_EQ(etat.Couleurs.CouleursNormal[0], defaut.Couleurs.CouleursNormal[0]);
    EXPECT_EQ(etat.Couleurs.CouleursSelection[0], defaut.Couleurs.CouleursSelection[0]);
    EXPECT_EQ(etat.Couleurs.CouleurFond, defaut.Couleurs.CouleurFond);
    EXPECT_EQ(etat.Vue.PasGrillePerso, 100);
    EXPECT_EQ(etat.Vue.PasGrilleAff, 100);
    // Their neighbours in range are read as they stand.
    EXPECT_EQ(etat.Couleurs.CouleursImprCouleur[0], CouleurRGB(196, 196, 196));
    EXPECT_TRUE(etat.Reglages.M_EditionNumAuto);
}

// NaN, infinities and numbers too large for their field: each value takes its
// default as an out-of-range one does, and the file is still read.
TEST(FichierReglages, NumbersThatCannotBeStoredFallBackOneByOne)
{
    // Splits the valid bytes on CRLF into their 48 lines so that single lines can be swapped by
    // their 1-based number.
    const std::string valide = Fixture("PremierDemarrage.LND");
    std::vector<std::string> lignes;
    for (size_t debut = 0, fin; (fin = valide.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(valide.substr(debut, fin - debut));
    ASSERT_EQ(lignes.size(), 48u);
    const auto ligne = [&](size_t numero, const char* texte) { lignes[numero - 1] = texte; };
    ligne(4, "nan");      // pick tolerance
    ligne(11, "99999");   // text size, beyond 16 bits
    ligne(12, "#TRUE#");  // read as it stands
    ligne(13, "1e40");    // zoom
    ligne(14, "3");       // grid step, read as it stands
    ligne(16, "NaN");     // scale at zoom 1
    ligne(20, "1e20");    // a colour, beyond 32 bits
    ligne(21, "4210752"); // the next colour, read as it stands
    ligne(40, "-inf");    // background colour
    ligne(47, "inf");     // custom grid step
    ligne(48, "1e39");    // displayed grid step, beyond single precision
    std::string octets;
    for (const std::string& l : lignes)
        octets += l + "\r\n";

    // Tolerance and custom grid step start away from their defaults, so each fallback shows as a
    // change.
    EtatApplication etat;
    etat.Vue.ToleranceSelection = 10;
    etat.Vue.PasGrillePerso = 250;
    ASSERT_EQ(LireOctetsReglages(octets, etat), "TobrikFR.LNG");

    const EtatApplication defaut;
    EXPECT_EQ(etat.Vue.ToleranceSelection, 50);
    EXPECT_EQ(etat.Reglages.Menu_TexteT, defaut.Reglages.Menu_TexteT);
    EXPECT_TRUE(etat.Reglages.Menu_LayersTexteF);
    EXPECT_EQ(etat.Reglages.Menu_ZoomPas, defaut.Reglages.Menu_ZoomPas);
    EXPECT_EQ(etat.Reglages.Menu_GrillePas, 3);
    EXPECT_EQ(etat.Vue.EchelleBase, defaut.Vue.EchelleBase);
    // A NaN scale also leaves the screen scale at the default base scale.
    EXPECT_EQ(etat.Vue.EchelleEcran, defaut.Vue.EchelleBase);
    EXPECT_EQ(etat.Couleurs.CouleursNormal[0], defaut.Couleurs.CouleursNormal[0]);
    EXPECT_EQ(etat.Couleurs.CouleursSelection[0], 4210752);
    EXPECT_EQ(etat.Couleurs.CouleurFond, defaut.Couleurs.CouleurFond);
    EXPECT_EQ(etat.Vue.PasGrillePerso, defaut.Vue.PasGrillePerso);
    EXPECT_EQ(etat.Vue.PasGrilleAff, defaut.Vue.PasGrilleAff);
}

TEST(FichierReglages, UnusableFilesLeaveTheStateAsItWas)
{
    // Each case spoils the whole file: another version or kind in the header, a cut before the
    // line holding 16711680, a colour replaced by a word, or no bytes at all.
    const std::string valide = Fixture("PremierDemarrage.LND");
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {
        {"version 3", "\"TOBRIK\",\"LND\",3" + valide.substr(valide.find("\r\n"))},
        {"another kind", "\"TOBRIK\",\"WSP\",2" + valide.substr(valide.find("\r\n"))},
        {"cut after line 30", valide.substr(0, valide.find("16711680\r\n"))},
        {"a colour that is no number", std::string(valide).replace(valide.find("8421631"), 7, "rouge")},
        {"empty", ""},
    };
    // Three fields are set away from their defaults; a refused file must leave all three, showing
    // that no field is changed when the read fails.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatApplication etat;
        etat.Vue.ToleranceSelection = 10;
        etat.Reglages.Menu_AffichageGuide = false;
        etat.Couleurs.CouleurGrille = 7;
        // The result tests false when the file is refused.
        EXPECT_FALSE(LireOctetsReglages(c.octets, etat));
        EXPECT_EQ(etat.Vue.ToleranceSelection, 10);
        EXPECT_FALSE(etat.Reglages.Menu_AffichageGuide);
        EXPECT_EQ(etat.Couleurs.CouleurGrille, 7);
    }
}

TEST(FichierReglages, TheLanguageFileIsLookedForInTheProgramFolderByNameOnly)
{
    DossierTemporaire dossier;
    std::ofstream(dossier.Chemin() / "TobrikFR.LNG") << "x";
    const std::string valide = Fixture("PremierDemarrage.LND");
    // Replaces the quoted TobrikFR.LNG, 14 bytes with its quotes, by another quoted name.
    const auto avecLangue = [&](const std::string& nom) {
        std::string octets = valide;
        octets.replace(octets.find("\"TobrikFR.LNG\""), 14, "\"" + nom + "\"");
        return octets;
    };
    // LireReglages keeps only the file name from what is stored, looks for it in the given folder
    // with case ignored, and returns the path found there. A name that is not there is still
    // returned, while an empty name or .. gives nothing.
    const struct {
        const char* nom;
        std::string langue;
        std::filesystem::path attendu;
    } cas[] = {
        {"same name", "TobrikFR.LNG", dossier.Chemin() / "TobrikFR.LNG"},
        {"another case", "tobrikfr.lng", dossier.Chemin() / "TobrikFR.LNG"},
        {"a folder elsewhere is dropped", "C:\\Programmes\\Tobrik\\TobrikFR.LNG", dossier.Chemin() / "TobrikFR.LNG"},
        {"no climbing out of the folder", "../../etc/TobrikFR.LNG", dossier.Chemin() / "TobrikFR.LNG"},
        {"a missing file is still named", "TobrikDE.LNG", dossier.Chemin() / "TobrikDE.LNG"},
        {"no name", "", {}},
        {"a folder name", "..", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // EcrireFichierAtomique returns false when it succeeds.
        ASSERT_FALSE(EcrireFichierAtomique(dossier.Chemin() / "Tobrik.LND", avecLangue(c.langue)));
        EtatApplication etat;
        EXPECT_EQ(LireReglages(dossier.Chemin(), etat), c.attendu);
    }

    std::filesystem::remove(dossier.Chemin() / "Tobrik.LND");
    EtatApplication etat;
    // A folder with no Tobrik.LND gives nothing.
    EXPECT_FALSE(LireReglages(dossier.Chemin(), etat)) << "no settings file";
}

TEST(FichierReglages, ASettingsFileThatCannotBeReadCountsAsMissing)
{
    DossierTemporaire dossier;
    // An unreadable settings file counts as missing: no path is returned and the set values stay
    // as they are.
    for (const FichierIllisible& f : FichiersIllisibles()) {
        SCOPED_TRACE(f.cas);
        f.Creer(dossier.Chemin() / "Tobrik.LND");
        EtatApplication etat;
        etat.Vue.ToleranceSelection = 10;
        etat.Couleurs.CouleurGrille = 7;
        EXPECT_FALSE(LireReglages(dossier.Chemin(), etat));
        EXPECT_EQ(etat.Vue.ToleranceSelection, 10);
        EXPECT_EQ(etat.Couleurs.CouleurGrille, 7);
    }
}

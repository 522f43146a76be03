/*
 * Tests the 3DG export end to end. EnregistrerFichier3DG asks the chooser for a path, builds a
 * scene from the circuit, and writes numbered points "pN(x,y,z)" followed by triangle faces
 * "f(a,b,c)", each line ending in CRLF. ChoixFichierProgramme hands out its queued answers and
 * records each question, and BoiteMessageEnregistree records each message shown. Relire parses a
 * written file back and checks its shape, so the tests can compare coordinates with a tolerance.
 * The file also covers locale-independent number formatting by Formater, a failed write, and a
 * cancelled chooser.
 */
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierTemporaire.h"

#include "core/common/FichierDisque.h"
#include "core/model/EtatApplication.h"
#include "core/view3d/EnregistrerFichier3DG.h"
#include "core/view3d/Formater.h"
#include "core/view3d/ListeObjets3D.h"
#include "core/view3d/SceneCourante3D.h"
#include "core/view3d/Scenes3D.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <sstream>

namespace {

// Points are kept in file order, so a point's index is its number in the file. Faces are kept as
// raw lines.
struct Fichier3DG {
    std::vector<std::array<double, 3>> Points;
    std::vector<std::string> Faces;
};

// from_chars ignores the locale, so a decimal comma stops the parse early. Any character left
// unread fails the test, and 0 is returned then.
double Nombre(const std::string& texte)
{
    double valeur = 0;
    const auto fin = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    EXPECT_EQ(fin.ptr, texte.data() + texte.size()) << texte;
    return valeur;
}

// Reads the file back, checking that every line is of one of the two forms,
// points first, and that the points are numbered from 0 without a gap.
Fichier3DG Relire(const std::string& texte)
{
    Fichier3DG fichier;
    size_t debut = 0;
    // Every line, the last included, must end in CRLF for the loop to split it.
    while (debut < texte.size()) {
        const size_t fin = texte.find("\r\n", debut);
        EXPECT_NE(fin, std::string::npos);
        const std::string ligne = texte.substr(debut, fin - debut);
        debut = fin + 2;
        // A point line may only come before the first face line.
        if (ligne[0] == 'p') {
            EXPECT_TRUE(fichier.Faces.empty()) << ligne;
            const size_t ouvre = ligne.find('('), v1 = ligne.find(','), v2 = ligne.find(',', v1 + 1);
            // The number between 'p' and '(' must equal the count read so far, so points are
            // numbered from 0 with no gap.
            EXPECT_EQ(ligne.substr(1, ouvre - 1), std::to_string(fichier.Points.size()));
            EXPECT_EQ(ligne.back(), ')');
            // The coordinates lie between '(' and the first comma, between the two commas, and
            // between the second comma and the closing ')'. The size minus v2 minus 2 leaves out
            // that ')'.
            fichier.Points.push_back({Nombre(ligne.substr(ouvre + 1, v1 - ouvre - 1)),
                                      Nombre(ligne.substr(v1 + 1, v2 - v1 - 1)),
                                      Nombre(ligne.substr(v2 + 1, ligne.size() - v2 - 2))});
        } else {
            EXPECT_EQ(ligne.substr(0, 2), "f(") << ligne;
            fichier.Faces.push_back(ligne);
        }
    }
    return fichier;
}

// The path is queued as the chooser's only answer, and no message box may appear. The chooser must
// have been asked with kind 2 and filter "*.3DG". An unreadable file yields an empty string.
std::string Exporter(EtatApplication& etat, const std::filesystem::path& chemin)
{
    ChoixFichierProgramme choix;
    choix.reponses.push_back(chemin.string());
    BoiteMessageEnregistree boite;
    EnregistrerFichier3DG(etat, choix, boite);
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(choix.questions.at(0).Sorte, 2);
    EXPECT_EQ(choix.questions.at(0).Filtre, "*.3DG");
    return LireFichierEntier(chemin).value_or("");
}

// Each component gets its own fresh type holding the given bodies, so components never share
// bodies.
std::shared_ptr<Composant> Compo(std::vector<Solide> solides, int16_t x, int16_t y, int16_t face)
{
    auto compo = std::make_shared<Composant>();
    compo->typec = std::make_shared<TypeCompo>();
    compo->typec->Liste_Solide = std::move(solides);
    compo->X = x;
    compo->Y = y;
    compo->Face = face;
    return compo;
}

// Every body here is centred at x and y 0 and raised to Z 100.
Solide Corps(int16_t typ, int16_t tx, int16_t ty, int16_t tz, int16_t angle = 0)
{
    Solide s;
    s.Typ = typ;
    s.TX = tx;
    s.TY = ty;
    s.TZ = tz;
    s.Z = 100;
    s.angle = angle;
    return s;
}

}

TEST(Export3DGTest, EmptyBoardByteForByte)
{
    DossierTemporaire dossier;
    EtatApplication etat;
    // The empty board is a 134 x 95 x 1 box: eight corners and twelve triangles, two per side. The
    // byte-for-byte comparison also fixes the number format and line order.
    EXPECT_EQ(Exporter(etat, dossier.Chemin() / "vide.3DG"),
              "p0(0,0,0)\r\np1(134,0,0)\r\np2(134,95,0)\r\np3(0,95,0)\r\n"
              "p4(0,0,1)\r\np5(134,0,1)\r\np6(134,95,1)\r\np7(0,95,1)\r\n"
              "f(0,1,3)\r\nf(1,2,3)\r\nf(0,1,5)\r\nf(0,4,5)\r\nf(2,3,7)\r\nf(2,6,7)\r\n"
              "f(0,3,4)\r\nf(3,4,7)\r\nf(1,2,5)\r\nf(2,5,6)\r\nf(4,5,6)\r\nf(4,6,7)\r\n");
    // The scene of the export stays for the viewer.
    ASSERT_TRUE(etat.Scene3D);
    // The board is the only object.
    EXPECT_EQ(etat.Scene3D->Objets.size(), 1u);
}

TEST(Export3DGTest, OneBoxBoardReadBack)
{
    DossierTemporaire dossier;
    EtatApplication etat;
    // A 100 x 200 x 300 box, 100 mil up, on a component at (1000, 2000) on the underside.
    etat.Circuit.Liste_Composant.push_back(Compo({Corps(0, 100, 200, 300), Corps(6, 5, 5, 5)}, 1000, 2000, 2));
    // The type-6 body adds nothing to the file: 8 board points plus 8 box points, 12 + 12 faces.
    const Fichier3DG f = Relire(Exporter(etat, dossier.Chemin() / "boite.3DG"));
    ASSERT_EQ(f.Points.size(), 16u);
    ASSERT_EQ(f.Faces.size(), 24u);
    // Corner 1 (-50, -100, -150) rises by 100 to z = -50, turns over to (-50, 100, 50), and is placed
    // 25 mil under the middle of the board: z = 25 mil, half a unit.
    const std::array<double, 3> attendus[] = {{19, 42, 0.5},  {21, 42, 0.5},  {21, 38, 0.5},  {19, 38, 0.5},
                                              {19, 42, -5.5}, {21, 42, -5.5}, {21, 38, -5.5}, {19, 38, -5.5}};
    // One unit is 50 mil. x runs from 19 to 21, the 100-mil side round 1000 / 50 = 20. y runs from
    // 38 to 42, the 200-mil side round 40. z spans 6 units for 300 mil.
    for (size_t i = 0; i < 8; ++i)
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(f.Points[8 + i][k], attendus[i][k], 2e-5) << i << " " << k;
    // The body's faces name the file's numbers, from 8 on.
    EXPECT_EQ(f.Faces[12], "f(8,9,11)");
    EXPECT_EQ(f.Faces[23], "f(12,14,15)");
}

TEST(Export3DGTest, CurvedBodiesUsePreciseCountsWhateverTheOptions)
{
    DossierTemporaire dossier;
    EtatApplication etat;
    etat.Circuit.Liste_Composant.push_back(
        Compo({Corps(1, 400, 100, 0), Corps(2, 100, 0, 300, 30), Corps(3, 50, 300, 0), Corps(4, 300, 0, 50)},
              3000, 2000, 1));
    // A scene of the 3D view built before does not change the file.
    ConstruireScene3DCircuit(SceneCourante3D(etat), etat.Circuit, false, false);
    const std::string texte = Exporter(etat, dossier.Chemin() / "courbes.3DG");
    ConstruireScene3DCircuit(SceneCourante3D(etat), etat.Circuit, true, true);
    EXPECT_EQ(Exporter(etat, dossier.Chemin() / "courbes2.3DG"), texte);

    const Fichier3DG f = Relire(texte);
    // Each of the first two bodies gives 62 points and 120 faces, and each of the last two gives
    // 384 points and 768 faces.
    ASSERT_EQ(f.Points.size(), 8u + 62 + 62 + 384 + 384);
    ASSERT_EQ(f.Faces.size(), 12u + 120 + 120 + 768 + 768);
    // The lying cylinder: 400 mil along x, 100 across, centred at (60, 40) and 2 + 0.5 units up.
    double xMin = 1e9, xMax = -1e9;
    // Points 8 to 69 are the lying cylinder's. The last two sit on its axis, and the other 60 lie
    // 1 unit, 50 mil, from it: half the 100-mil width.
    for (size_t i = 8; i < 70; ++i) {
        xMin = std::min(xMin, f.Points[i][0]);
        xMax = std::max(xMax, f.Points[i][0]);
        EXPECT_NEAR(std::hypot(f.Points[i][1] - 40, f.Points[i][2] - 2.5), i < 68 ? 1.0 : 0.0, 1e-4) << i;
    }
    // x spans 8 units, the 400-mil length, round 3000 / 50 = 60.
    EXPECT_NEAR(xMin, 56, 1e-4);
    EXPECT_NEAR(xMax, 64, 1e-4);
    // The flat torus: ring of outer diameter 300 mil round (60, 40), tube 50 mil thick at 2.5 units.
    for (size_t i = 8 + 62 + 62 + 384; i < f.Points.size(); ++i) {
        const double rayon = std::hypot(f.Points[i][0] - 60, f.Points[i][1] - 40);
        EXPECT_NEAR(std::hypot(rayon - 2.5, f.Points[i][2] - 2.5), 0.5, 1e-4) << i;
    }
    // The torus' last face (384, 24, 1 in the volume) in the file's numbers, from 516 on.
    EXPECT_EQ(f.Faces.back(), "f(899,539,516)");
}

TEST(Export3DGTest, FormaterWhateverTheLocale)
{
    struct Cas {
        float valeur;
        const char* texte;
    };
    // A point is used as the decimal mark in every locale. At most seven significant digits are
    // kept, so 0.1f + 0.2f prints as 0.3. Larger values switch to "E+08" style, and -0 prints as
    // 0.
    const Cas cas[] = {{134, "134"},         {12.5f, "12.5"},          {-0.02f, "-0.02"},
                       {1.1920929e-07f, "1.192093E-07"}, {-0.0f, "0"}, {0, "0"},
                       {123456789.0f, "1.234568E+08"},   {1234567, "1234567"}, {0.1f + 0.2f, "0.3"},
                       {-3.5e20f, "-3.5E+20"}};
    // The locale is saved and put back so later tests are not affected. A locale that is not
    // installed leaves setlocale without effect, and that run repeats "C".
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "fr_FR.UTF-8", "de_DE.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
        for (const Cas& c : cas)
            EXPECT_EQ(Formater(c.valeur), c.texte) << locale;
    }
    std::setlocale(LC_ALL, avant.c_str());
}

TEST(Export3DGTest, WriteFailureIsReportedAndLeavesNoFile)
{
    DossierTemporaire dossier;
    // A plain file stands where the target's folder should be, so the file cannot be created.
    const std::filesystem::path fichier = dossier.Ecrire("pas-un-dossier", "x");
    EtatApplication etat;
    ChoixFichierProgramme choix;
    choix.reponses.push_back((fichier / "carte.3DG").string());
    BoiteMessageEnregistree boite;
    EnregistrerFichier3DG(etat, choix, boite);
    // One message must name the file and end with the reason after a blank line. Afterwards the
    // folder still holds only the plain file.
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_NE(boite.appels[0].texte.find("carte.3DG"), std::string::npos);
    EXPECT_TRUE(boite.appels[0].texte.ends_with("\n\nRaisonDossierIntrouvable"))
        << boite.appels[0].texte;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()),
                            std::filesystem::directory_iterator()),
              1);

    // A cancelled chooser changes neither the disk nor the scene.
    SceneCourante3D(etat).Objets.resize(3);
    ChoixFichierProgramme annule;
    EnregistrerFichier3DG(etat, annule, boite);
    EXPECT_EQ(etat.Scene3D->Objets.size(), 3u);
}

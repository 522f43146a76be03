/*
 * Drives EtapeImageDossier::ProduireImage over typon and implantation images in GIF and BMP form,
 * then reads each written file back to check its signature and pixel size. A recording task bar
 * and a counting yield callback show how the GIF writer reports progress and how often the step
 * yields. A second test makes each write fail: a directory in place of the file, a missing parent,
 * or a picture too large. It checks that the thrown EchecDossier carries the path and the errc
 * reason, that the folder listing is unchanged and that an existing file keeps its bytes. Helpers
 * build ImageDossier values at 0.06 pixel per mil and decode little-endian header fields.
 */
#include "core/dossier/BarreTacheDossier.h"
#include "core/dossier/EchecDossier.h"
#include "core/dossier/ImageDossier.h"
#include "support/DossierTemporaire.h"
#include "support/EtatRendu.h"
#include "ui/dossier/EtapeImageDossier.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The task bar's calls: a percentage for each Progress, -1 for Finish.
class BarreEnregistree : public BarreTacheDossier {
public:
    void cGif_Progress(int16_t Percents) override { appels.push_back(Percents); }
    void cGif_Finish() override { appels.push_back(-1); }
    std::vector<int> appels;
};

// Reads the whole file in binary. A file that cannot be opened gives an empty string, which then
// fails the size ASSERTs below instead of reading out of range.
std::string Octets(const fs::path& fichier)
{
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// Little-endian: the loop runs from the last byte down, so the byte at position + taille - 1
// weighs most. For a GIF width stored as 0x92 0x01, i = 1 gives 1, then i = 0 gives 1 * 256 + 0x92
// = 402.
int LireEntier(const std::string& octets, size_t position, size_t taille)
{
    int valeur = 0;
    for (size_t i = taille; i-- > 0;)
        valeur = valeur * 256 + static_cast<unsigned char>(octets[position + i]);
    return valeur;
}

// Sorted so the comparison does not depend on the order in which the directory is iterated.
std::vector<std::string> Contenu(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(dossier))
        noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

ImageDossier Typon(int16_t cu, int16_t rotation, bool bmp)
{
    OptionsTypon options;
    options.Cu = cu;
    // Inverse is tied to the face: it is set only for cu 2.
    options.Inverse = cu == 2;
    options.Echelle = 0.06f;
    options.Rotation = rotation;
    ImageDossier image;
    image.Bmp = bmp;
    // The same 0.06 goes to both the image and its options, so the size checks hold whichever of
    // the two the step reads.
    image.Echelle = 0.06f;
    image.Options = options;
    return image;
}

ImageDossier Implantation(int16_t vue, int16_t rotation, bool bmp)
{
    OptionsImplantation options;
    options.Echelle = 0.06f;
    options.Rotation = rotation;
    options.VueReelle = vue;
    // PFlipY is set only for view 2.
    options.PFlipY = vue == 2;
    ImageDossier image;
    image.Bmp = bmp;
    image.Echelle = 0.06f;
    image.Options = options;
    return image;
}

} // namespace

// The default work area, 6700 x 4750 mil, at 0.06 pixel per mil is 402 x 285
// pixels before the renderer turns it.
TEST(EtapeImageDossier, ChaqueImageEcriteALaTailleCalculee)
{
    // Rotations of 90 and 270 swap the two sides, so 402 x 285 becomes 285 x 402. Rotations of 0
    // and 180 keep them.
    struct Cas {
        const char* nom;
        ImageDossier image;
        int largeur, hauteur;
    } const cas[] = {
        {"pcb1.gif", Typon(1, 0, false), 402, 285},
        {"pcb2.gif", Typon(2, 90, false), 285, 402},
        {"imp2.gif", Implantation(2, 270, false), 285, 402},
        {"imp.gif", Implantation(0, 180, false), 402, 285},
        {"pcb1.bmp", Typon(1, 0, true), 402, 285},
        {"aimp.bmp", Implantation(1, 90, true), 285, 402},
    };
    EtatRendu etat;
    DossierTemporaire dossier;
    std::vector<std::string> attendus;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BarreEnregistree barre;
        int cessions = 0;
        // Each call of the callback counts one yield of the step.
        EtapeImageDossier etape(etat.Rendu, barre, [&] { ++cessions; });
        const fs::path chemin = dossier.Chemin() / c.nom;
        etape.ProduireImage(c.image, chemin);
        const std::string octets = Octets(chemin);
        if (c.image.Bmp) {
            ASSERT_GT(octets.size(), 26u);
            EXPECT_EQ(octets.substr(0, 2), "BM");
            EXPECT_EQ(LireEntier(octets, 18, 4), c.largeur);
            EXPECT_EQ(LireEntier(octets, 22, 4), c.hauteur);
            // The BMP path must leave the task bar untouched.
            EXPECT_TRUE(barre.appels.empty()) << "no GIF writer at work";
            EXPECT_GE(cessions, 2) << "after the drawing and after the release";
        } else {
            ASSERT_GT(octets.size(), 10u);
            EXPECT_EQ(octets.substr(0, 6), "GIF87a");
            EXPECT_EQ(LireEntier(octets, 6, 2), c.largeur);
            EXPECT_EQ(LireEntier(octets, 8, 2), c.hauteur);
            ASSERT_GE(barre.appels.size(), 2u);
            EXPECT_EQ(barre.appels.back(), -1) << "Finish ends the save";
            // The last Progress before Finish is above 90 percent.
            EXPECT_GT(barre.appels[barre.appels.size() - 2], 90);
            EXPECT_GT(cessions, 2) << "the writer yields after its progress events too";
        }
        attendus.push_back(c.nom);
    }
    std::sort(attendus.begin(), attendus.end());
    // Compared with the sorted names of the six cases: the folder must hold exactly those files.
    EXPECT_EQ(Contenu(dossier.Chemin()), attendus) << "no temporary file left beside them";
}

TEST(EtapeImageDossier, UnEchecNommeLeFichierEtSaRaisonSansRienLaisser)
{
    EtatRendu etat;
    DossierTemporaire dossier;
    // Directories under the target names, so opening them for writing fails with is_a_directory.
    fs::create_directory(dossier.Chemin() / "dossier.gif");
    fs::create_directory(dossier.Chemin() / "dossier.bmp");
    // A file that already exists, to check that a failing write does not replace or damage it.
    dossier.Ecrire("ancien.gif", "previous");
    struct Cas {
        const char* nom;
        ImageDossier image;
        int16_t tailleX;
        std::errc raison;
    } const cas[] = {
        {"dossier.gif", Typon(1, 0, false), 6700, std::errc::is_a_directory},
        {"dossier.bmp", Implantation(0, 0, true), 6700, std::errc::is_a_directory},
        {"absent/pcb1.gif", Typon(1, 0, false), 6700, std::errc::no_such_file_or_directory},
        // 30000 mil at 1.2 pixels per mil: 36000 pixels, beyond any picture.
        {"ancien.gif", Typon(1, 0, false), 30000, std::errc::value_too_large},
    };
    const std::vector<std::string> avant = Contenu(dossier.Chemin());
    // Copied by value so the scale change for the oversized case does not touch the const table.
    for (Cas c : cas) {
        SCOPED_TRACE(c.nom);
        // The circuit state is shared by all cases, so each case sets its own width.
        etat.Circuit.TailleX = c.tailleX;
        if (c.tailleX == 30000)
            c.image.Echelle = 1.2f;
        BarreEnregistree barre;
        // No yield callback is given here; an empty function is passed.
        EtapeImageDossier etape(etat.Rendu, barre, {});
        const fs::path chemin = dossier.Chemin() / c.nom;
        try {
            etape.ProduireImage(c.image, chemin);
            // Reached only if ProduireImage returned without throwing.
            ADD_FAILURE() << "no failure";
        } catch (const EchecDossier& echec) {
            EXPECT_EQ(echec.Chemin, chemin);
            EXPECT_EQ(echec.Raison, c.raison);
        }
        // Checked after each case: no partial or temporary file may remain.
        EXPECT_EQ(Contenu(dossier.Chemin()), avant);
    }
    EXPECT_EQ(Octets(dossier.Chemin() / "ancien.gif"), "previous");
}

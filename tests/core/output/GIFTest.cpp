/*
 * Checks the GIF writer by saving real files into a temporary folder and reading them back with
 * LectureGIF. SaveGIF takes an ImageGIF view of 8-bit indexed or 32-bit colour pixels. It writes
 * the header, a 256-entry colour table and LZW codes, and reports progress, yields and completion
 * through its callbacks. The local Decoder rebuilds the pixels from the codes and checks where
 * clear codes fall. SortieDefaillante, plugged in through OuvrirSortie, makes a write fail part
 * way, to show that the target is left as it was.
 */
#include "core/common/FichierAtomique.h"
#include "core/common/FichierDisque.h"
#include "core/output/GIF.h"
#include "core/output/PaletteGIF.h"
#include "LectureGIF.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An 8-bit picture over its own pixel rows.
struct Indices {
    std::vector<uint8_t> Pixels;
    // Image.Pixels points into Pixels, so Image is only valid while this object lives.
    ImageGIF Image;

    Indices(int32_t largeur, int32_t hauteur, std::vector<uint8_t> pixels) : Pixels(std::move(pixels))
    {
        Image.Largeur = largeur;
        Image.Hauteur = hauteur;
        Image.BitsParPixel = 8;
        // An empty pixel list gives a null bitmap, which the "no bitmap" case below relies on.
        Image.Pixels = Pixels.empty() ? nullptr : Pixels.data();
        Image.OctetsParLigne = largeur;
        // A grey ramp: all three colour bytes of entry i equal i.
        for (uint32_t i = 0; i < 256; ++i)
            Image.Table[i] = i * 0x010101;
    }
};

// A 32-bit picture of one colour.
struct Uni {
    std::vector<uint32_t> Pixels;
    ImageGIF Image;

    Uni(int32_t largeur, int32_t hauteur, uint32_t couleur)
        : Pixels(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur), couleur)
    {
        Image.Largeur = largeur;
        Image.Hauteur = hauteur;
        Image.Pixels = reinterpret_cast<const uint8_t*>(Pixels.data());
        // Each pixel is four bytes, so a row is width x 4 bytes.
        Image.OctetsParLigne = largeur * 4;
    }
};

std::string Octets(std::initializer_list<int> valeurs)
{
    std::string s;
    for (int v : valeurs)
        s += static_cast<char>(v);
    return s;
}

// The image data and the end of the file: what follows the LZW code size.
std::string FinFichier(const std::string& fichier)
{
    // Skips the 6-byte signature, the 7-byte screen descriptor, the 256 x 3 table bytes, the
    // 10-byte image descriptor and the code-size byte.
    return fichier.substr(6 + 7 + 768 + 10 + 1);
}

// A standard decoder: widens only at code 512, which this writer never
// reaches. Also checks where the clear codes fall: at every row start, and in
// a row only once 253 entries stand and the pending code is written.
std::vector<uint8_t> Decoder(const LectureGIF& l)
{
    std::vector<uint8_t> sortie;
    std::vector<std::vector<uint8_t>> table;
    std::vector<uint8_t> precedent;
    int codesDepuisEffacement = 0;
    // Starting at SIZE_MAX makes a row that opens before any clear code fail the check below.
    size_t effacementA = SIZE_MAX;  // output length at the last clear code
    const size_t largeur = static_cast<size_t>(l.Largeur);
    for (size_t i = 0; i < l.Codes.size(); ++i) {
        const uint16_t code = l.Codes[i];
        // A row starts whenever the output length is a multiple of the width. A width of 0 never
        // starts one.
        const bool debutLigne = largeur > 0 && sortie.size() % largeur == 0;
        if (debutLigne && code != 256 && code != 257) {
            EXPECT_EQ(effacementA, sortie.size()) << "a row opens with a clear code, code " << i;
        }
        if (code == 256) {
            // After a clear, the first code adds no entry and each later code adds one. 254 codes
            // therefore leave 253 new entries, and the highest code is 510.
            EXPECT_TRUE(debutLigne || codesDepuisEffacement == 254) << "code " << i;
            // There are 258 slots: the 256 single bytes, plus the clear and end codes, which hold
            // no string.
            table.assign(258, {});
            for (int c = 0; c < 256; ++c)
                table[static_cast<size_t>(c)] = {static_cast<uint8_t>(c)};
            precedent.clear();
            codesDepuisEffacement = 0;
            effacementA = sortie.size();
            continue;
        }
        if (code == 257) {
            EXPECT_EQ(i + 1, l.Codes.size()) << "the end code comes last";
            break;
        }
        EXPECT_LE(code, 510);
        EXPECT_LT(codesDepuisEffacement, 254);
        std::vector<uint8_t> chaine;
        if (code < table.size() && !table[code].empty()) {
            chaine = table[code];
        } else if (code == table.size() && !precedent.empty()) {
            chaine = precedent;
            chaine.push_back(precedent[0]);
        } else {
            ADD_FAILURE() << "code " << code << " unknown at " << i;
            return sortie;
        }
        if (!precedent.empty()) {
            auto entree = precedent;
            entree.push_back(chaine[0]);
            table.push_back(entree);
        }
        sortie.insert(sortie.end(), chaine.begin(), chaine.end());
        precedent = chaine;
        ++codesDepuisEffacement;
    }
    return sortie;
}

class EcritureGIF : public ::testing::Test {
protected:
    fs::path Fichier(const std::string& nom = "image.gif") const { return Dossier.Chemin() / nom; }

    // Saves into the temporary folder and returns the whole file, or an empty string if it cannot
    // be read.
    std::string Enregistrer(const ImageGIF& image, bool UseTrans = false, uint32_t TransColor = 0)
    {
        GIF gif;
        EXPECT_EQ(gif.SaveGIF(image, Fichier(), UseTrans, TransColor), IssueGIF::Enregistre);
        return LireFichierEntier(Fichier()).value_or("");
    }

    DossierTemporaire Dossier;
};

// Writes through a file beside the target, failing after a number of bytes
// as a full disk would.
class SortieDefaillante : public SortieFichier {
public:
    SortieDefaillante(const fs::path& cible, size_t limite) : Fichier(cible), Reste(limite) {}

    bool Ecrire(const char* octets, size_t taille) override
    {
        // A write that passes the limit writes only the bytes that still fit. It then reports
        // failure and marks the disk full, so Erreur can report it.
        if (taille > Reste) {
            Fichier.Ecrire(octets, Reste);
            Reste = 0;
            Plein = true;
            return false;
        }
        Reste -= taille;
        return Fichier.Ecrire(octets, taille);
    }
    bool Valider() override { return Fichier.Valider(); }
    std::error_code Erreur() const override
    {
        return Plein ? std::make_error_code(std::errc::no_space_on_device) : Fichier.Erreur();
    }

private:
    FichierAtomique Fichier;
    size_t Reste;
    bool Plein = false;
};

} // namespace

TEST_F(EcritureGIF, WritesTheFileOfATwoPixelPictureByteForByte)
{
    const Indices image(2, 1, {5, 5});
    // The signature comes first, then width 2 and height 1 as little-endian 16-bit fields, the
    // packed flags byte, and the background and aspect bytes. The grey table follows.
    std::string attendu = Octets({'G', 'I', 'F', '8', '7', 'a', 2, 0, 1, 0, 0xF7, 0, 0});
    for (int i = 0; i < 256; ++i)
        attendu += std::string(3, static_cast<char>(i));
    // Next come the image descriptor, code size 8, a single 5-byte data block, the zero block that
    // ends the data and the trailer.
    attendu += Octets({0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0x07, 8, 0x05, 0x00, 0x0B, 0x14, 0x08, 0x08, 0x00, 0x3B});
    EXPECT_EQ(Enregistrer(image.Image), attendu);
}

TEST_F(EcritureGIF, CodesSmallPicturesExactly)
{
    struct Cas {
        const char* nom;
        int32_t largeur, hauteur;
        std::vector<uint8_t> pixels;
        std::vector<uint16_t> codes;
    };
    const std::vector<Cas> cas{
        {"no bitmap", 7, 3, {}, {257}},
        {"height 0", 4, 0, {1, 2, 3, 4}, {257}},
        {"width 0", 0, 3, {9}, {257}},
        {"one pixel wide", 1, 3, {1, 2, 3}, {256, 1, 256, 2, 256, 3, 257}},
        // The second pixel alone is entry 258 and never found; "1 2" is 259.
        {"runs", 6, 1, {1, 2, 1, 2, 1, 2}, {256, 1, 2, 1, 259, 2, 257}},
        {"run", 4, 1, {7, 7, 7, 7}, {256, 7, 7, 259, 257}},
        // Every row starts from an empty table.
        {"two rows", 3, 2, {7, 7, 7, 7, 7, 7}, {256, 7, 7, 7, 256, 7, 7, 7, 257}},
    };
    // Without pixels, or with a zero side, only the end code is written. Each row opens with a
    // clear code.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Indices image(c.largeur, c.hauteur, c.pixels);
        const LectureGIF l = LireGIF(Enregistrer(image.Image));
        EXPECT_EQ(l.Largeur, c.largeur);
        EXPECT_EQ(l.Hauteur, c.hauteur);
        EXPECT_EQ(l.Codes, c.codes);
    }
    const Indices vide(7, 3, {});
    // An empty picture still yields one 2-byte data block, then the terminator and the trailer.
    EXPECT_EQ(FinFichier(Enregistrer(vide.Image)), Octets({0x02, 0x01, 0x01, 0x00, 0x3B}));
}

TEST_F(EcritureGIF, KeepsAnEightBitTableAndMarksTheTransparentColour)
{
    Indices image(2, 2, {0, 7, 9, 3});
    image.Image.Table.fill(0x000080);
    image.Image.Table[7] = image.Image.Table[9] = 0x112233;
    // R + 256 G + 65536 B
    const uint32_t trouvee = 0x11 + 0x22 * 256 + 0x33 * 65536;
    struct Cas {
        bool useTrans;
        uint32_t couleur;
        const char* signature;
        std::optional<int> index;
    };
    // The transparent colour is built as R + 256 G + 65536 B, while the table holds the same bytes
    // in the opposite order, so it matches 0x112233. The first match, entry 7 rather than 9,
    // becomes the index, and a colour with no match gives 0. Only a save with transparency
    // switches the signature to GIF89a.
    for (const Cas& c : {Cas{false, trouvee, "GIF87a", std::nullopt}, Cas{true, trouvee, "GIF89a", 7},
                         Cas{true, 0xABCDEF, "GIF89a", 0}}) {
        const LectureGIF l = LireGIF(Enregistrer(image.Image, c.useTrans, c.couleur));
        EXPECT_EQ(l.Signature, c.signature);
        EXPECT_EQ(l.Transparent, c.index);
        // An 8-bit picture's own table is written unchanged.
        EXPECT_EQ(l.Table, image.Image.Table);
        EXPECT_EQ(Decoder(l), image.Pixels);
    }
}

TEST_F(EcritureGIF, MapsColourPicturesToTheFixedPalette)
{
    // The fixed palette has 125 colours from five levels per channel, followed by zeros.
    const auto& table = TablePaletteFixe();
    EXPECT_EQ(table[0], 0x000000u);
    EXPECT_EQ(table[4], 0xFF0000u);
    EXPECT_EQ(table[5], 0x004000u);
    EXPECT_EQ(table[25], 0x000040u);
    EXPECT_EQ(table[124], 0xFFFFFFu);
    for (size_t i = 125; i < 256; ++i)
        EXPECT_EQ(table[i], 0u) << i;

    struct Cas {
        uint32_t couleur;
        uint32_t palette;
    };
    // A channel exactly between two levels takes the darker one.
    for (const Cas& c : {Cas{0xFA0A64, 0xFF0080}, Cas{0xFF000000, 0}, Cas{0x206061, 0x004080},
                         Cas{0x21A0A1, 0x4080C0}, Cas{0xDFE0FF, 0xC0FFFF}}) {
        EXPECT_EQ(table[IndexPaletteFixe(c.couleur)], c.palette) << std::hex << c.couleur;
        // A one-colour 3 x 2 picture must use the fixed table and decode to six indices in the
        // expected palette colour.
        const Uni image(3, 2, c.couleur);
        const LectureGIF l = LireGIF(Enregistrer(image.Image));
        EXPECT_EQ(l.Table, table);
        const std::vector<uint8_t> indices = Decoder(l);
        ASSERT_EQ(indices.size(), 6u);
        EXPECT_EQ(table[indices[5]], c.palette);
    }
}

TEST_F(EcritureGIF, LongRowsClearAfterThePendingCodeAndDecodeBack)
{
    std::mt19937 alea(1234);
    struct Cas {
        int32_t largeur, hauteur;
        int couleurs;
    };
    // Rows much longer than 254 codes force clears in the middle of a row, which Decoder checks.
    // The number of colours changes how fast the table fills.
    for (const Cas& c : {Cas{700, 5, 2}, Cas{1000, 3, 256}, Cas{2000, 4, 7}, Cas{255, 40, 200}}) {
        SCOPED_TRACE(c.largeur);
        std::vector<uint8_t> pixels(static_cast<size_t>(c.largeur * c.hauteur));
        for (uint8_t& p : pixels)
            p = static_cast<uint8_t>(alea() % static_cast<unsigned>(c.couleurs));
        const Indices image(c.largeur, c.hauteur, pixels);
        const LectureGIF l = LireGIF(Enregistrer(image.Image));
        EXPECT_EQ(Decoder(l), pixels);
        // Every data sub-block except the last is full, at 255 bytes.
        ASSERT_FALSE(l.TaillesBlocs.empty());
        for (size_t i = 0; i + 1 < l.TaillesBlocs.size(); ++i)
            EXPECT_EQ(l.TaillesBlocs[i], 255u);
        EXPECT_EQ(l.Codes.back(), 257);
    }
}

TEST_F(EcritureGIF, ReportsProgressEveryTenthRowThenFinishes)
{
    struct Cas {
        int32_t hauteur;
        std::vector<int> evenements;  // percentages, then -1 for Finish
    };
    // Progress comes after every tenth row as a rounded percentage. 33 rows give 10/33 = 30.3,
    // 20/33 = 60.6 and 30/33 = 90.9, hence 30, 61 and 91. 9 rows give no progress, only Finish.
    const std::vector<Cas> cas{
        {25, {40, 80, -1}}, {9, {-1}}, {10, {100, -1}}, {33, {30, 61, 91, -1}},
        // Halves go to the even neighbour: 12.5, 37.5, 62.5, 87.5.
        {80, {12, 25, 38, 50, 62, 75, 88, 100, -1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.hauteur);
        const Indices image(3, c.hauteur, std::vector<uint8_t>(static_cast<size_t>(3 * c.hauteur), 1));
        std::vector<int> evenements;
        int cessions = 0;
        GIF gif;
        gif.Progress = [&](int16_t p) { evenements.push_back(p); };
        gif.Finish = [&] {
            evenements.push_back(-1);
            EXPECT_TRUE(fs::exists(Fichier())) << "the file is in place before Finish";
        };
        gif.Ceder = [&] { ++cessions; };
        EXPECT_EQ(gif.SaveGIF(image.Image, Fichier()), IssueGIF::Enregistre);
        EXPECT_EQ(evenements, c.evenements);
        // Ceder runs as many times as there are events, Finish included.
        EXPECT_EQ(cessions, static_cast<int>(c.evenements.size()));
        fs::remove(Fichier());
    }
}

TEST_F(EcritureGIF, RefusesASecondSaveWhileOneRuns)
{
    const Indices image(2, 20, std::vector<uint8_t>(40, 3));
    GIF gif;
    std::vector<IssueGIF> secondes;
    // The nested save runs inside the first save's Progress callback. 20 rows give two reports, at
    // rows 10 and 20, and so two refusals.
    gif.Progress = [&](int16_t) { secondes.push_back(gif.SaveGIF(image.Image, Fichier("second.gif"))); };
    EXPECT_EQ(gif.SaveGIF(image.Image, Fichier()), IssueGIF::Enregistre);
    EXPECT_EQ(secondes, std::vector<IssueGIF>(2, IssueGIF::Occupe));
    EXPECT_FALSE(fs::exists(Fichier("second.gif")));
    EXPECT_EQ(gif.SaveGIF(image.Image, Fichier("second.gif")), IssueGIF::Enregistre) << "free again";
}

TEST_F(EcritureGIF, ReplacesAFileButNeverAFolder)
{
    const Indices image(2, 1, {5, 5});
    Dossier.Ecrire("image.gif", "ancien contenu");
    EXPECT_EQ(LireGIF(Enregistrer(image.Image)).Codes, (std::vector<uint16_t>{256, 5, 5, 257}));

    fs::create_directories(Fichier("dossier.gif") / "dedans");
    bool fini = false;
    GIF gif;
    gif.Finish = [&] { fini = true; };
    EXPECT_EQ(gif.SaveGIF(image.Image, Fichier("dossier.gif")), IssueGIF::EcritureImpossible);
    EXPECT_EQ(gif.SaveGIF(image.Image, Fichier("absent") / "x.gif"), IssueGIF::EcritureImpossible);
    EXPECT_TRUE(fs::is_directory(Fichier("dossier.gif") / "dedans"));
    EXPECT_FALSE(fini);
    // Only image.gif and the folder remain, so the failed saves leave no side file.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dossier.Chemin()), fs::directory_iterator()), 2);
}

TEST_F(EcritureGIF, RefusesSidesBeyondTheFileFields)
{
    // A side of 32768 is refused before any file is made. 32767 is accepted.
    for (auto [largeur, hauteur] : {std::pair{32768, 1}, std::pair{1, 32768}}) {
        Indices image(largeur, hauteur, {});
        GIF gif;
        EXPECT_EQ(gif.SaveGIF(image.Image, Fichier()), IssueGIF::TropGrande);
        EXPECT_FALSE(fs::exists(Fichier()));
    }
    // Saved without pixels, so the data holds only the end code.
    const Indices limite(32767, 32767, {});
    EXPECT_EQ(LireGIF(Enregistrer(limite.Image)).Largeur, 32767);
}

TEST_F(EcritureGIF, AWriteErrorAfterTheFirstRowsIsAFailureThatKeepsTheOldFile)
{
    std::vector<uint8_t> pixels(400 * 600);
    std::mt19937 alea(7);
    for (uint8_t& p : pixels)
        p = static_cast<uint8_t>(alea());
    const Indices image(400, 600, pixels);
    Dossier.Ecrire("image.gif", "ancien contenu");
    // A 10-byte limit fails inside the header. 100000 bytes fail later, once the 240000 random
    // pixels are being written.
    for (size_t limite : {size_t{10}, size_t{100000}}) {
        SCOPED_TRACE(limite);
        GIF gif;
        std::vector<int> evenements;
        gif.Progress = [&](int16_t p) { evenements.push_back(p); };
        gif.Finish = [&] { evenements.push_back(-1); };
        gif.OuvrirSortie = [limite](const fs::path& cible) { return std::make_unique<SortieDefaillante>(cible, limite); };
        EXPECT_EQ(gif.SaveGIF(image.Image, Fichier()), IssueGIF::EcritureImpossible);
        // Raison gives the output's error, which here is the full disk.
        EXPECT_EQ(gif.Raison(), std::errc::no_space_on_device);
        EXPECT_TRUE(evenements.empty() || evenements.back() != -1) << "no Finish";
        EXPECT_EQ(LireFichierEntier(Fichier()), "ancien contenu");
        // The side file is gone and the old file keeps its content.
        EXPECT_EQ(std::distance(fs::directory_iterator(Dossier.Chemin()), fs::directory_iterator()), 1);
        // Clearing OuvrirSortie brings back the default output. A successful save then clears
        // Raison.
        gif.OuvrirSortie = nullptr;
        EXPECT_EQ(gif.SaveGIF(image.Image, Fichier()), IssueGIF::Enregistre) << "free again";
        EXPECT_FALSE(gif.Raison());
        // Puts the old content back for the next limit.
        Dossier.Ecrire("image.gif", "ancien contenu");
    }
}

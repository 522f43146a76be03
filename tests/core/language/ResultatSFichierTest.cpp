/*
 * Tests how a file dialog's answer becomes a path for sorte 1 (open), 2 (save), 3 and 4. Questions
 * and notices go to a recording message box. With an empty Langue each text comes out as its own
 * key, so the tests compare keys such as SFichierEcraserMsg1.
 */
#include "core/language/ResultatSFichier.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// An empty Langue makes every message its key. ok false stands for a cancelled dialog.
std::string Sfichier(int16_t sorte, const std::string& filtre, const std::string& dossier, const std::string& nom,
                     BoiteMessage& boite, bool ok = true)
{
    return ResultatSFichier(sorte, filtre, ReponseSelectFile{ok, dossier, nom}, Langue{}, boite);
}

} // namespace

// In save mode the filter's extension is added only when the file-name part has no dot. A dot in a
// folder, even one typed as v1.2/board, does not count, and a trailing slash on the folder is not
// doubled.
TEST(ResultatSFichier, SaveAppendsTheExtensionWhenTheFileNameHasNone)
{
    DossierTemporaire temporaire;
    const std::string dossier = temporaire.Chemin().string();
    const std::string pointe = (temporaire.Chemin() / "v1.2").string();
    std::filesystem::create_directory(pointe);
    BoiteMessageEnregistree boite;

    const struct {
        const char* nom;
        std::string dossier;
        const char* fichier;
        std::string attendu;
    } cas[] = {
        {"plain name", dossier, "board", dossier + "/board.krb"},
        {"name with its own dot", dossier, "board.v2", dossier + "/board.v2"},
        {"a dot in the folder name does not count", pointe, "board", pointe + "/board.krb"},
        {"folder ending with a slash", dossier + "/", "board", dossier + "/board.krb"},
        {"a dot in a folder typed with the name", dossier, "v1.2/board", pointe + "/board.krb"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Sfichier(2, "*.krb", c.dossier, c.fichier, boite), c.attendu) << c.nom;
    EXPECT_TRUE(boite.appels.empty()) << "no file existed, so nothing was asked";

    // A *.* filter carries no extension, so the name is kept as typed.
    EXPECT_EQ(Sfichier(2, "*.*", dossier, "board", boite), dossier + "/board") << "a pattern without an extension";
}

TEST(ResultatSFichier, SaveOntoAnExistingFileAsks)
{
    DossierTemporaire temporaire;
    const std::string dossier = temporaire.Chemin().string();
    std::ofstream(temporaire.Chemin() / "board.krb") << "x";
    BoiteMessageEnregistree boite;
    // Queued answers are given in order: Non to the first overwrite question, Oui to the next.
    boite.reponses = {ReponseMessage::Non, ReponseMessage::Oui};

    // Answering Non to the replace question gives an empty result.
    EXPECT_EQ(Sfichier(2, "*.krb", dossier, "board", boite), "");
    ASSERT_EQ(boite.appels.size(), 1u);
    // Two message keys frame the full path with blank lines, and the buttons default to No.
    EXPECT_EQ(boite.appels[0].texte, "SFichierEcraserMsg1\n\n" + dossier + "/board.krb\n\nSFichierEcraserMsg2");
    EXPECT_EQ(boite.appels[0].titre, "SFichierEcraserTitre");
    EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OuiNonDefautNon);

    EXPECT_EQ(Sfichier(2, "*.krb", dossier, "board.krb", boite), dossier + "/board.krb");
}

TEST(ResultatSFichier, SaveOntoAFolderIsRefusedWithoutAskingToReplaceIt)
{
    DossierTemporaire temporaire;
    const std::string dossier = temporaire.Chemin().string();
    std::filesystem::create_directory(temporaire.Chemin() / "board.krb");
    BoiteMessageEnregistree boite;
    // A folder bearing the target name brings an OK-only notice and an empty result instead of the
    // replace question.
    EXPECT_EQ(Sfichier(2, "*.krb", dossier, "board", boite), "");
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "PasUnFichierEcritureMsg\n\n" + dossier + "/board.krb");
    EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OK);
}

TEST(ResultatSFichier, OpenFolderCancelAndOtherModes)
{
    DossierTemporaire temporaire;
    const std::string dossier = temporaire.Chemin().string();
    std::ofstream(temporaire.Chemin() / "board.krb") << "x";
    BoiteMessageEnregistree boite;

    // Open mode adds no extension: the file must exist as typed. A missing file, a folder ("/"
    // with "."), and a cancel all give "".
    EXPECT_EQ(Sfichier(1, "*.krb", dossier, "board.krb", boite), dossier + "/board.krb");
    EXPECT_EQ(Sfichier(1, "*.krb", dossier, "board", boite), "") << "open mode appends nothing";
    EXPECT_EQ(Sfichier(1, "*.krb", dossier, "missing.krb", boite), "");
    EXPECT_EQ(Sfichier(1, "*.*", "/", ".", boite), "") << "a folder is not a file to open";
    EXPECT_EQ(Sfichier(1, "*.krb", dossier, "board.krb", boite, false), "") << "cancel";

    // Mode 3 returns the folder with a single trailing slash, "/" stays "/" and a cancel gives "".
    // Mode 4 gives "" even for an existing file.
    EXPECT_EQ(Sfichier(3, "", dossier, "", boite), dossier + "/");
    EXPECT_EQ(Sfichier(3, "", "/", "", boite), "/") << "no second slash after the root";
    EXPECT_EQ(Sfichier(3, "", dossier, "", boite, false), "");
    EXPECT_EQ(Sfichier(4, "*.krb", dossier, "board.krb", boite), "");
}

/*
 * Tests the type editor's file commands (open, save, save as, new and close) with a scripted file
 * chooser, message box and modal shower. Each test opens a library written to the temporary folder
 * and changes it through Retourner_Click or direct edits. It then checks the name lists,
 * NomFichierKRT, the window title and whether Save is enabled, which stands for the modified
 * state. Failures must leave the name, title and state as they were and report through the message
 * box. These include damaged or refused files, unwritable targets, too many elements and the
 * built-in DAT library. fichiers.questions counts every request for a file, including each
 * opening.
 */
#include "core/common/FichierDisque.h"
#include "EditeurEssai.h"


#include "support/RepondreParEntree.h"
#include "ui/common/Mess.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Titre reads the window title, and Modifiee reads whether Save is enabled.
class TypeCompoEditFichierTest : public ::testing::Test, public EditeurEssai {
protected:
    std::string Titre() const { return editeur.windowTitle().toStdString(); }
    bool Modifiee() const { return editeur.M_FichierEnregistrer->isEnabled(); }
};

} // namespace

// Opening selects the last type in both name lists, and that type's last solid. Save As must then
// write back the exact bytes that were read and adopt the new path in the title.
TEST_F(TypeCompoEditFichierTest, OpenShowsTheLastTypeAndSaveWritesTheSameBytes)
{
    const auto chemin = Ouvrir(BibliothequeEssai);
    EXPECT_EQ(Entrees(*editeur.Choix_ID), (QStringList{"R", "C, film", "D1"}));
    EXPECT_EQ(Entrees(*editeur.Choix_ID_Alias), (QStringList{"R", "C film", "D1"}));
    EXPECT_EQ(editeur.Choix_ID->currentIndex(), 2);
    EXPECT_EQ(editeur.Choix_ID_Alias->currentIndex(), 2);
    EXPECT_EQ(editeur.TypeCompoCourant(), editeur.Liste_TypeCompoEdit[2].get());
    EXPECT_EQ(editeur.Choix_Pastille->count(), 1);
    EXPECT_EQ(editeur.Choix_Solide->count(), 2);
    EXPECT_EQ(editeur.Choix_Solide->currentRow(), 1);
    EXPECT_EQ(editeur.NomFichierKRT, chemin.string());
    // The title is the caption text followed by the full path.
    EXPECT_EQ(Titre(), "MeCaption" + chemin.string());
    EXPECT_FALSE(Modifiee());

    const auto copie = dossier.Chemin() / "copie.krt";
    fichiers.reponses.push_back(copie.string());
    editeur.M_FichierEnregistrerSous_Click();
    EXPECT_EQ(LireFichierEntier(copie), std::string(BibliothequeEssai));
    EXPECT_EQ(editeur.NomFichierKRT, copie.string());
    EXPECT_EQ(Titre(), "MeCaption" + copie.string());
}

TEST_F(TypeCompoEditFichierTest, NewOpenAndCloseAskOnlyWithTypesAndUnsavedChanges)
{
    // A fresh editor: nothing to lose, New asks nothing and marks a new library.
    editeur.M_FichierNouveau_Click();
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_TRUE(Modifiee());
    EXPECT_EQ(Titre(), "MeCaption2");
    // Closing an empty library never asks, even after New.
    EXPECT_FALSE(editeur.FermerTypeCompoEdit());
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_FALSE(editeur.isVisible());

    // Form_Load readies the hidden editor again before the next opening.
    editeur.Form_Load();
    Ouvrir(BibliothequeEssai);
    // Opened and unchanged: no question.
    editeur.M_FichierNouveau_Click();
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_TRUE(editeur.Liste_TypeCompoEdit.empty());
    EXPECT_EQ(editeur.Choix_ID->count(), 0);
    EXPECT_TRUE(editeur.NomFichierKRT.empty());

    Ouvrir(BibliothequeEssai);
    // Turning the current type over is the shortest way to mark the library modified.
    editeur.Retourner_Click();
    ASSERT_TRUE(Modifiee());
    struct Cas {
        void (TypeCompoEdit::*commande)();
        const char* question;
    };
    // Each command is paired with the text key its question must show.
    const Cas cas[] = {{&TypeCompoEdit::M_FichierNouveau_Click, "FichierNouveauMsg"},
                       {&TypeCompoEdit::M_FichierOuvrir_Click, "FichierOuvrirMsg"},
                       {&TypeCompoEdit::M_FichierFermer_Click, "FichierFermerMsg"}};
    // Each question is answered by Enter, which keeps the library.
    boite.repondre = RepondreParEntree;
    // The log is cleared for each command, so each command must ask exactly once.
    for (const Cas& c : cas) {
        boite.appels.clear();
        (editeur.*c.commande)();
        ASSERT_EQ(boite.appels.size(), 1u) << c.question;
        EXPECT_EQ(boite.appels[0].texte, c.question);
        EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 3u) << c.question;
        EXPECT_TRUE(Modifiee());
        EXPECT_TRUE(editeur.isVisible());
    }
    // The two earlier openings account for both requests, so none of the three commands asked for
    // a file.
    EXPECT_TRUE(fichiers.questions.size() == 2) << "no file was asked after Enter";
}

// Save on an unnamed library goes straight to Save As, which uses kind 2 and the *.krt filter. A
// library with no types is written as its header line and a count of 0.
TEST_F(TypeCompoEditFichierTest, SaveAfterNewGoesToSaveAsAndAVanishedFileIsSaidFirst)
{
    editeur.M_FichierNouveau_Click();
    const auto cible = dossier.Chemin() / "projet" / "neuve.krt";
    std::filesystem::create_directory(cible.parent_path());
    fichiers.reponses.push_back(cible.string());
    editeur.M_FichierEnregistrer_Click();
    ASSERT_EQ(fichiers.questions.size(), 1u);
    EXPECT_EQ(fichiers.questions[0].Sorte, 2);
    EXPECT_EQ(fichiers.questions[0].Filtre, "*.krt");
    EXPECT_EQ(LireFichierEntier(cible), std::string("\"TOBRIK\",\"KRT\",1\r\n0\r\n"));
    EXPECT_FALSE(Modifiee());

    // Its folder removed, the file is gone with it.
    std::filesystem::remove_all(cible.parent_path());
    // With its file gone, Save first reports that with its own message and title, then falls back
    // to Save As.
    editeur.M_FichierEnregistrer_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "FichierEnregistrer");
    EXPECT_EQ(boite.appels[0].titre, "FichierEnregistrerTitre");
    EXPECT_EQ(fichiers.questions.size(), 2u) << "then Save As";

    // A folder in its place is no vanished file: the reason is told.
    std::filesystem::create_directories(cible);
    boite.appels.clear();
    editeur.M_FichierEnregistrer_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    // The message joins the failure text, the path and the reason, separated by blank lines.
    EXPECT_EQ(boite.appels[0].texte, "EcritureImpossibleNeufMsg\n\n" + cible.string() + "\n\nRaisonPasUnFichier");
    EXPECT_EQ(fichiers.questions.size(), 3u) << "then Save As";
    // Nothing was written inside the folder that stands where the file was.
    EXPECT_TRUE(std::filesystem::is_empty(cible));
}

// Two bad files are tried: one cut 12 bytes short, and one whose header names another format. Each
// opening answers the unsaved-changes question, then meets the refusal. Either way the 3 types,
// the name, the title and the modified state must stay.
TEST_F(TypeCompoEditFichierTest, ARefusedOrDamagedFileLeavesTheLibraryAsItWas)
{
    const auto chemin = Ouvrir(BibliothequeEssai);
    editeur.Retourner_Click();
    const std::string titre = Titre();
    std::string coupe(BibliothequeEssai.substr(0, BibliothequeEssai.size() - 12));
    const std::string refuse = "\"TOBRIK\",\"KRB\",1\r\n0\r\n";
    for (const std::string& octets : {coupe, refuse}) {
        // Answering Oui lets the opening go on to read the file, so only the refusal keeps the
        // library.
        boite.reponses = {ReponseMessage::Oui};
        Ouvrir(octets, "autre.krt");
        EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 3u);
        EXPECT_EQ(editeur.Choix_ID->count(), 3);
        EXPECT_EQ(editeur.NomFichierKRT, chemin.string());
        EXPECT_EQ(Titre(), titre);
        EXPECT_TRUE(Modifiee());
    }
    // Each refusal was explained after the question.
    EXPECT_GE(boite.appels.size(), 4u);
}

// The target folder does not exist, so the write fails with one message. The name and modified
// state are kept, and the opened file is left unchanged.
TEST_F(TypeCompoEditFichierTest, AFailedWriteKeepsTheNameAndTheModifiedState)
{
    const auto chemin = Ouvrir(BibliothequeEssai);
    editeur.Retourner_Click();
    fichiers.reponses.push_back((dossier.Chemin() / "absent" / "x.krt").string());
    editeur.M_FichierEnregistrerSous_Click();
    EXPECT_EQ(editeur.NomFichierKRT, chemin.string());
    EXPECT_TRUE(Modifiee());
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(LireFichierEntier(chemin), std::string(BibliothequeEssai)) << "the opened file is untouched";
}

// A type with 32768 solids, one more than 32767, is refused with its own message before any file
// is created or named.
TEST_F(TypeCompoEditFichierTest, TooManyElementsAreRefusedWithAMessageOfTheirOwn)
{
    Ouvrir(BibliothequeEssai);
    editeur.Liste_TypeCompoEdit[0]->Liste_Solide.resize(32768);
    const auto cible = dossier.Chemin() / "gros.krt";
    fichiers.reponses.push_back(cible.string());
    editeur.M_FichierEnregistrerSous_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "TropDElementsMsg");
    EXPECT_FALSE(std::filesystem::exists(cible));
    EXPECT_NE(editeur.NomFichierKRT, cible.string());
}

// The two types differ only by case in name and category. Both still load, a single message lists
// the clash, and the last type becomes current.
TEST_F(TypeCompoEditFichierTest, ClashesInsideTheFileAreListedAndEveryTypeIsLoaded)
{
    const std::string doublon = "\"TOBRIK\",\"KRT\",1\r\n2\r\n"
                                "\"R\",\"Divers\",\"R\",\"Misc\",#FALSE#\r\n0\r\n0\r\n0\r\n"
                                "\"r\",\"DIVERS\",\"X\",\"Y\",#FALSE#\r\n0\r\n0\r\n0\r\n";
    std::vector<std::string> messages;
    // Collects the text of each Mess dialog and hides every dialog so the scripted run carries on.
    afficheur.reponse = [&](QDialog& dialogue) {
        if (auto* mess = qobject_cast<Mess*>(&dialogue))
            messages.push_back(mess->Message->toPlainText().toStdString());
        dialogue.hide();
    };
    Ouvrir(doublon);
    EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 2u);
    ASSERT_EQ(messages.size(), 1u);
    // rfind from position 0 checks that the message starts with the key.
    EXPECT_EQ(messages[0].rfind("OuvrirKrtPb1", 0), 0u);
    EXPECT_EQ(editeur.Choix_ID->currentIndex(), 1);
}

// A library saved with a .dat extension must still reopen with all 3 types and take that path as
// its name.
TEST_F(TypeCompoEditFichierTest, ALibrarySavedAsDatOpensAgain)
{
    Ouvrir(BibliothequeEssai);
    const auto cible = dossier.Chemin() / "parts.dat";
    fichiers.reponses.push_back(cible.string());
    editeur.M_FichierEnregistrerSous_Click();
    editeur.M_FichierNouveau_Click();
    fichiers.reponses.push_back(cible.string());
    editeur.M_FichierOuvrir_Click();
    EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 3u);
    EXPECT_EQ(editeur.NomFichierKRT, cible.string());
}

// A file named Tobrik.DAT in the program's folder, with DAT in its header, counts as the built-in
// library. It opens for reading, but Save and Save As refuse any path that leads to it.
TEST_F(TypeCompoEditFichierTest, TheBuiltInLibraryOpensToReadButIsNeverSavedOver)
{
    // The program's folder is the test's folder.
    std::string integre(BibliothequeEssai);
    // Replaces the quoted KRT header field, 5 characters with its quotes, by DAT.
    integre.replace(integre.find("\"KRT\""), 5, "\"DAT\"");
    const auto dat = Ouvrir(integre, "Tobrik.DAT");
    EXPECT_EQ(editeur.Liste_TypeCompoEdit.size(), 3u) << "it opens to read";
    editeur.Retourner_Click();
    ASSERT_TRUE(Modifiee());

    // Save says why, then asks for another name.
    const auto copie = dossier.Chemin() / "copie.krt";
    fichiers.reponses.push_back(copie.string());
    // Save explains with FichierDATMsg, then Save As writes the copy and takes its name.
    editeur.M_FichierEnregistrer_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "FichierDATMsg");
    EXPECT_EQ(boite.appels[0].titre, "FichierDATTitre");
    EXPECT_EQ(fichiers.questions.size(), 2u) << "Save As follows";
    EXPECT_TRUE(std::filesystem::exists(copie));
    EXPECT_EQ(editeur.NomFichierKRT, copie.string());

    // Save As refuses it under any name that leads to it.
    std::filesystem::create_directory(dossier.Chemin() / "ailleurs");
    std::filesystem::create_symlink(dat, dossier.Chemin() / "ailleurs" / "lien.krt");
    // Reaches the same file by its path, by a different case, through a parent step and through a
    // symbolic link.
    for (const std::filesystem::path& cible : {dat, dossier.Chemin() / "TOBRIK.dat",
                                               dossier.Chemin() / "ailleurs" / ".." / "Tobrik.DAT",
                                               dossier.Chemin() / "ailleurs" / "lien.krt"}) {
        SCOPED_TRACE(cible.string());
        boite.appels.clear();
        // Marks the library modified again before each attempt, so a refusal can be seen to keep
        // that state.
        editeur.Retourner_Click();
        fichiers.reponses.push_back(cible.string());
        editeur.M_FichierEnregistrerSous_Click();
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, "FichierDATMsg");
        EXPECT_EQ(LireFichierEntier(dat), integre);
        // The differently cased name must not be created as a new file either.
        EXPECT_FALSE(std::filesystem::exists(dossier.Chemin() / "TOBRIK.dat"));
        EXPECT_EQ(editeur.NomFichierKRT, copie.string());
        EXPECT_TRUE(Modifiee());
    }

    // A library of that name in another folder is no built-in library.
    boite.appels.clear();
    // The same file name in another folder is an ordinary library: it saves without a message and
    // clears the modified state.
    fichiers.reponses.push_back((dossier.Chemin() / "ailleurs" / "Tobrik.DAT").string());
    editeur.M_FichierEnregistrerSous_Click();
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_TRUE(std::filesystem::exists(dossier.Chemin() / "ailleurs" / "Tobrik.DAT"));
    EXPECT_FALSE(Modifiee());
}

/*
 * Tests the file chooser Select_File through SFichier, whose mode number the tests use as 1 open,
 * 2 save, 3 folder, while 4 shows nothing. The fixture fills a temporary folder with a folder
 * "v1.2", "Carte.KRB" and "notes.txt", and makes it the current folder, which the chooser starts
 * in; the destructor puts back the previous one. Choisir sets the reply the modal displayer runs
 * on the shown chooser, then returns the path SFichier gives, empty when nothing was chosen. The
 * tests cover matching, unreadable-as-UTF-8 names, extensions, the replace question and the drive
 * list.
 */
#include "core/common/RectangleTwips.h"
#include "core/model/EtatApplication.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/RepondreParEntree.h"
#include "support/VolumesFixes.h"
#include "ui/common/Select_File.h"
#include "ui/common/ServicesFenetres.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace {

class Select_FileTest : public ::testing::Test {
protected:
    Select_FileTest()
    {
        // Kept so the destructor can restore it and later tests start from the same folder.
        precedent_ = QDir::currentPath();
        // Its name holds a dot, used to check that a saved name still gets the filter's extension.
        std::filesystem::create_directory(dossier.Chemin() / "v1.2");
        std::ofstream(dossier.Chemin() / "Carte.KRB") << "x";
        std::ofstream(dossier.Chemin() / "notes.txt") << "x";
        // The chooser starts in the process's current folder.
        QDir::setCurrent(Qt(dossier.Chemin()));
        etat.Espace.EspaceTravail = RectangleTwips{0, 0, 15000, 12000};
        choix = std::make_unique<Select_File>(ServicesFenetres{etat, dossier.Chemin(), boite, afficheur});
    }
    ~Select_FileTest() override { QDir::setCurrent(precedent_); }

    static QString Qt(const std::filesystem::path& chemin) { return QString::fromStdString(chemin.string()); }

    std::string Choisir(int16_t sorte, const std::string& filtre, std::function<void(Select_File&)> reponse)
    {
        // The dialog the displayer hands over is the chooser that SFichier shows.
        afficheur.reponse = [reponse](QDialog& d) { reponse(static_cast<Select_File&>(d)); };
        return choix->SFichier(sorte, filtre);
    }

    static QStringList Fichiers(const Select_File& f)
    {
        QStringList noms;
        // The file list's entries, in the order shown.
        for (int i = 0; i < f.Fichier->count(); ++i)
            noms << f.Fichier->item(i)->text();
        return noms;
    }

    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    std::unique_ptr<Select_File> choix;

private:
    QString precedent_;
};

} // namespace

TEST_F(Select_FileTest, OpenListsTheMatchingFilesAndNeedsAName)
{
    const std::string chemin = Choisir(1, "*.krb", [](Select_File& f) {
        EXPECT_EQ(Fichiers(f), QStringList{"Carte.KRB"}) << "the pattern matches without regard to case";
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << "OK with an empty name does nothing";
        f.Fichier->setCurrentRow(0);
        EXPECT_EQ(f.Nom->text(), "Carte.KRB");
        QTest::mouseClick(f.OK, Qt::LeftButton);
    });
    EXPECT_EQ(chemin, (dossier.Chemin() / "Carte.KRB").string());
    // The window title takes the key of mode 1.
    EXPECT_EQ(choix->windowTitle(), "SFichierCas1");

    // A name typed for a file that does not exist gives an empty path.
    EXPECT_EQ(Choisir(1, "*.krb", [](Select_File& f) {
                  f.Nom->setText("Absent.krb");
                  QTest::mouseClick(f.OK, Qt::LeftButton);
              }),
              "")
        << "a name that does not exist";
    EXPECT_EQ(Choisir(1, "*.krb", [](Select_File& f) { QTest::keyClick(&f, Qt::Key_Escape); }), "");
    // Escape leaves Tag empty.
    EXPECT_EQ(choix->Tag, "");
}

// A Latin-1 name and a stray byte are no UTF-8: listed all the same, and the
// path chosen is the file's own bytes.
TEST_F(Select_FileTest, NamesThatAreNotUtf8AreListedAndChosenAsTheirOwnBytes)
{
    // Each name is written as raw bytes; QFile::decodeName gives the text the list should show for
    // it.
    for (const std::string nom : {"caf\xE9.krb", "\xFF\xFEx.krb"}) {
        std::ofstream(dossier.Chemin() / nom) << "x";
        const std::string chemin = Choisir(1, "*.krb", [&](Select_File& f) {
            const auto trouves = f.Fichier->findItems(QFile::decodeName(nom.c_str()), Qt::MatchExactly);
            ASSERT_EQ(trouves.size(), 1);
            f.Fichier->setCurrentItem(trouves.first());
            QTest::mouseClick(f.OK, Qt::LeftButton);
        });
        // The path returned holds the same bytes as the file's name.
        EXPECT_EQ(chemin, (dossier.Chemin() / nom).string());
        std::filesystem::remove(dossier.Chemin() / nom);
    }

    // A folder of such a name is listed and entered too.
    const std::filesystem::path latin1 = dossier.Chemin() / "r\xE9pertoire";
    std::filesystem::create_directory(latin1);
    std::ofstream(latin1 / "carte.krb") << "x";
    const std::string chemin = Choisir(1, "*.krb", [&](Select_File& f) {
        const auto trouves = f.Dossier->findItems(QFile::decodeName("r\xE9pertoire"), Qt::MatchEndsWith);
        ASSERT_EQ(trouves.size(), 1);
        // Emitting itemActivated opens the folder as a double click does.
        emit f.Dossier->itemActivated(trouves.first());
        ASSERT_EQ(Fichiers(f), QStringList{"carte.krb"});
        f.Fichier->setCurrentRow(0);
        QTest::mouseClick(f.OK, Qt::LeftButton);
    });
    EXPECT_EQ(chemin, (latin1 / "carte.krb").string());
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(Select_FileTest, SaveInAFolderWithADotAppendsTheExtension)
{
    const std::filesystem::path pointe = dossier.Chemin() / "v1.2";
    const std::string chemin = Choisir(2, "*.krb", [&](Select_File& f) {
        EXPECT_EQ(f.Nom->text(), "") << "save mode empties the name";
        // Opening the folder from the folder list, as a double click does.
        const auto trouves = f.Dossier->findItems("v1.2", Qt::MatchEndsWith);
        ASSERT_EQ(trouves.size(), 1);
        emit f.Dossier->itemActivated(trouves.first());
        // The folder shown is the dotted one, yet "carte" still gets ".krb" from the filter.
        EXPECT_EQ(f.CheminDossier(), Qt(pointe));
        f.Nom->setText("carte");
        QTest::mouseClick(f.OK, Qt::LeftButton);
    });
    EXPECT_EQ(chemin, (pointe / "carte.krb").string());
    EXPECT_TRUE(boite.appels.empty());
}

// Save As: a click on an existing file, OK, then Enter on the question.
TEST_F(Select_FileTest, EnterOnTheQuestionToReplaceAFileKeepsIt)
{
    // RepondreParEntree answers the replace question as Enter would, and the empty path below
    // shows that this keeps the file.
    boite.repondre = RepondreParEntree;
    const std::string chemin = Choisir(2, "*.krb", [](Select_File& f) {
        f.Fichier->setCurrentRow(0);
        QTest::mouseClick(f.OK, Qt::LeftButton);
    });
    ASSERT_EQ(boite.appels.size(), 1u);
    // The question shown is the replace question, named by its key.
    EXPECT_EQ(boite.appels[0].titre, "SFichierEcraserTitre");
    EXPECT_EQ(chemin, "");
}

TEST_F(Select_FileTest, FolderModeAcceptsOkWithoutAName)
{
    const std::string chemin = Choisir(3, "", [](Select_File& f) { QTest::mouseClick(f.OK, Qt::LeftButton); });
    // Mode 3 returns the folder itself, ending with "/".
    EXPECT_EQ(chemin, dossier.Chemin().string() + "/");
    EXPECT_EQ(Choisir(4, "*.krb", [](Select_File&) { ADD_FAILURE() << "mode 4 shows nothing"; }), "");
    // Only the mode 3 call showed the chooser; mode 4 showed nothing.
    EXPECT_EQ(afficheur.appels, 1);
}

TEST_F(Select_FileTest, ADriveListWithNoReadableDriveFallsBackToTheCurrentFolder)
{
    Choisir(3, "", [&](Select_File& f) {
        // The drive list is replaced by paths that do not exist.
        f.Lecteur->clear();
        for (const char* absent : {"/pas-de-lecteur-1", "/pas-de-lecteur-2", "/pas-de-lecteur-3"})
            f.Lecteur->addItem(absent, QString(absent));
        QDir::setCurrent(Qt(dossier.Chemin() / "v1.2"));
        // Selecting a drive that cannot be read leaves the current folder, "v1.2", shown.
        f.Lecteur->setCurrentIndex(1);
        EXPECT_EQ(f.CheminDossier(), Qt(dossier.Chemin() / "v1.2"));

        f.Lecteur->addItem("/", QString("/"));
        // From index 0 the walk tries 1 and 2, which cannot be read, and stops on "/" at index 3.
        f.Lecteur->setCurrentIndex(0);
        EXPECT_EQ(f.Lecteur->currentIndex(), 3) << "the walk goes on to the first drive that can be read";
        EXPECT_EQ(f.CheminDossier(), "/");
        QTest::mouseClick(f.Annuler, Qt::LeftButton);
    });
}

// The drives are the root and the volumes of the system the chooser is given,
// each once, whatever the host mounts; the one that holds the folder shown is
// selected.
TEST_F(Select_FileTest, TheDriveListShowsTheVolumesOfItsSystemAndSelectsTheOneHoldingTheFolder)
{
    const std::filesystem::path version = dossier.Chemin() / "v1.2";
    // Given "v1.2" twice and the root among them, the list expected below holds the root first,
    // then the others in the order given, each once.
    VolumesFixes volumes({version, "/", dossier.Chemin(), version});
    ServicesFenetres services{etat, dossier.Chemin(), boite, afficheur};
    services.Dossiers = &volumes;
    QDir::setCurrent(Qt(version));
    choix = std::make_unique<Select_File>(services);
    Choisir(1, "*.*", [&](Select_File& f) {
        QStringList lecteurs;
        for (int i = 0; i < f.Lecteur->count(); ++i)
            lecteurs << f.Lecteur->itemText(i);
        EXPECT_EQ(lecteurs, (QStringList{"/", Qt(version), Qt(dossier.Chemin())}));
        // Both volumes hold the current folder "v1.2"; the longer root is selected.
        EXPECT_EQ(f.Lecteur->currentText(), Qt(version)) << "the longest root that holds the folder";
        QTest::mouseClick(f.Annuler, Qt::LeftButton);
    });
}

/*
 * Drives the Sauver_Gif export window. Each test sets afficheur.reponse, which runs when SFichier
 * shows the window: it scripts the CoteFichiers side panel (folder, filter, name or clicked file),
 * sets options and clicks OK, Annuler or the close box. Results are read back from the test folder
 * and from the message log, where text appears as language keys. Cases cover how the name picks
 * GIF or BMP, the overwrite question, targets that are not files, names that are not UTF-8,
 * picture sizes by zoom and angle, which options are enabled, palette agreement between the
 * formats, the locked state during a save, failure reports, and cancel and unload.
 */
#include "FenetreCircuitFactice.h"
#include "core/common/FichierDisque.h"
#include "core/model/EtatApplication.h"
#include "core/output/PaletteGIF.h"
#include "core/render/OptionsImplantation.h"
#include "support/FichiersIllisibles.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DisquePlein.h"
#include "support/DossierTemporaire.h"
#include "support/RepondreParEntree.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/CoteFichiers.h"
#include "ui/output/Sauver_Gif.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

namespace fs = std::filesystem;

namespace {

class Sauver_GifTest : public ::testing::Test {
protected:
    // Opens the window on the test folder, lets `choix` set it up, types the
    // name and clicks OK.
    void Exporter(const QString& nom, const std::function<void(Sauver_Gif&)>& choix = {})
    {
        // The lambda captures nom and choix by reference, so it must run while Exporter is still
        // executing, which happens inside the SFichier call below.
        afficheur.reponse = [&](QDialog&) {
            // The test folder is opened before choix runs, so a case may still move to another
            // folder, as the /proc cases do.
            fenetre.Cote->OuvrirDossier(QString::fromStdString(dossier.Chemin().string()));
            if (choix)
                choix(fenetre);
            // The name is typed after choix, so no option change can overwrite it.
            fenetre.Cote->Nom->setText(nom);
            QTest::mouseClick(fenetre.OK, Qt::LeftButton);
        };
        fenetre.SFichier();
    }

    QImage Relire(const std::string& nom) const
    {
        // Returns a null image when the file is missing or cannot be read, so the size checks then
        // fail instead of crashing.
        return QImageReader(QString::fromStdString((dossier.Chemin() / nom).string())).read();
    }

    std::string Debut(const std::string& nom) const
    {
        // A missing file gives an empty string; the first six bytes are enough for the GIF
        // signature, and "BM" is compared on its own length.
        return LireFichierEntier(dossier.Chemin() / nom).value_or("").substr(0, 6);
    }

    static void Parametres(Sauver_Gif& f, int zoom, int angle)
    {
        // Switches to the mode with parameters first, because in the default mode the zoom and
        // angle lists are disabled.
        QTest::mouseClick(f.ImageCircuitParams, Qt::LeftButton);
        f.ChkZoom->setCurrentIndex(zoom);
        f.ChkAngle->setCurrentIndex(angle);
    }

    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    FenetreCircuitFactice circuit;
    // Declared last so that the folder, state, log, displayer and circuit it is given are built
    // first.
    Sauver_Gif fenetre{ServicesFenetres{etat, dossier.Chemin(), boite, afficheur}, circuit};
};

} // namespace

TEST_F(Sauver_GifTest, NameDecidesTheFormatWhateverTheFilter)
{
    struct Cas {
        const char* nom;
        const char* filtre;
        const char* fichier;
        const char* debut;
    };
    // A name with no extension gets .gif; a .BMP or .Gif extension is kept in its own case and
    // decides the format; an unknown .jpg gets .gif added; the filter never changes the result.
    for (const Cas& c : {Cas{"plan", "*.GIF", "plan.gif", "GIF87a"}, Cas{"plan2.BMP", "*.GIF", "plan2.BMP", "BM"},
                         Cas{"plan3.jpg", "*.*", "plan3.jpg.gif", "GIF87a"}, Cas{"plan4", "*.BMP", "plan4.gif", "GIF87a"},
                         Cas{"plan5.Gif", "*.*", "plan5.Gif", "GIF87a"}}) {
        SCOPED_TRACE(c.nom);
        Exporter(c.nom, [&](Sauver_Gif& f) {
            // Screen-copy mode, so every case writes a small picture.
            QTest::mouseClick(f.ImageEcran, Qt::LeftButton);
            f.Cote->Filtre->setEditText(c.filtre);
        });
        // Compared only over the expected signature's length, since "BM" is shorter than six
        // bytes.
        EXPECT_EQ(Debut(c.fichier).substr(0, std::string(c.debut).size()), c.debut);
        // The name field is left showing the name actually written, extension included.
        EXPECT_EQ(fenetre.Cote->Nom->text(), c.fichier);
        EXPECT_FALSE(fenetre.isVisible());
        EXPECT_TRUE(fenetre.OK->isEnabled());
        EXPECT_TRUE(fenetre.Annuler->isEnabled());
    }
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(Sauver_GifTest, AnEmptyNameOrAnOverwriteDeclinedWritesNothing)
{
    // An empty name is refused with a message, the window stays open and the folder stays empty.
    Exporter("");
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "SauverGifMsg1");
    EXPECT_EQ(boite.appels[0].titre, "SauverGifTitre1");
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(fs::is_empty(dossier.Chemin()));

    dossier.Ecrire("plan.gif", "ancien");
    // The next question in the log is answered No.
    boite.reponses = {ReponseMessage::Non};
    Exporter("plan");
    ASSERT_EQ(boite.appels.size(), 2u);
    const std::string chemin = (dossier.Chemin() / "plan.gif").string();
    EXPECT_EQ(boite.appels[1].texte, "SFichierEcraserMsg1\n\n" + chemin + "\n\nSFichierEcraserMsg2");
    EXPECT_EQ(boite.appels[1].titre, "SFichierEcraserTitre");
    EXPECT_EQ(LireFichierEntier(chemin), "ancien");
    // Even when the overwrite is declined, the name field shows the completed name.
    EXPECT_EQ(fenetre.Cote->Nom->text(), "plan.gif");
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.OK->isEnabled());

    // RepondreParEntree answers the question the way the Enter key would.
    boite.repondre = RepondreParEntree;
    Exporter("plan.gif");
    ASSERT_EQ(boite.appels.size(), 3u);
    EXPECT_EQ(LireFichierEntier(chemin), "ancien") << "Enter keeps it";
    // With no queued answer and no answering function, the log's default answer lets the
    // replacement go ahead.
    boite.repondre = nullptr;

    Exporter("plan.gif");
    EXPECT_EQ(Debut("plan.gif"), "GIF87a") << "Yes replaces it";
}

// A folder or a pipe of that name is no file to replace: said so, nothing asked.
TEST_F(Sauver_GifTest, AnExportOntoAFolderOrAPipeIsRefusedForWhatItIs)
{
    for (const FichierIllisible& f : FichiersIllisibles()) {
        // Only the cases that are not regular files are used here.
        if (f.issue != IssueFichier::PasUnFichier)
            continue;
        const fs::path chemin = dossier.Chemin() / "plan.gif";
        f.Creer(chemin);
        boite.appels.clear();
        Exporter("plan.gif");
        ASSERT_EQ(boite.appels.size(), 1u) << f.cas;
        EXPECT_EQ(boite.appels[0].texte, "PasUnFichierEcritureMsg\n\n" + chemin.string()) << f.cas;
        EXPECT_EQ(boite.appels[0].titre, "EcritureImpossibleTitre") << f.cas;
        EXPECT_FALSE(fs::is_regular_file(chemin)) << f.cas;
        EXPECT_TRUE(fenetre.isVisible()) << f.cas;
        EXPECT_TRUE(fenetre.OK->isEnabled()) << f.cas;
    }
}

// A Latin-1 name and stray bytes are no UTF-8: the file clicked in the list
// is the one replaced, after the question, and a name typed in a folder of
// such a name is written there; nothing else is written beside.
TEST_F(Sauver_GifTest, NamesAndFoldersThatAreNotUtf8AreWrittenAsTheirOwnBytes)
{
    struct Cas {
        std::string dossier;   // a sub-folder entered from the folder list
        std::string existant;  // a file there, clicked in the file list
        QString tape;          // or a name typed
        std::string fichier;   // what is written
        std::string debut;
    } const cas[] = {
        {"", "\xE9t\xE9.gif", "", "\xE9t\xE9.gif", "GIF87a"},
        {"", "\xFF\xFE.bmp", "", "\xFF\xFE.bmp", "BM"},
        {"", "\xE9t\xE9.png", "", "\xE9t\xE9.png.gif", "GIF87a"},
        {"r\xE9pertoire", "", "plan", "plan.gif", "GIF87a"},
        {"\xFF", "", "plan.bmp", "plan.bmp", "BM"},
    };
    // Finds a list entry by the bytes kept under Qt::UserRole, not by its shown text.
    const auto item = [](QListWidget& liste, const std::string& octets) -> QListWidgetItem* {
        for (int i = 0; i < liste.count(); ++i)
            if (liste.item(i)->data(Qt::UserRole).toByteArray().toStdString() == octets)
                return liste.item(i);
        return nullptr;
    };
    int numero = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.dossier + "/" + c.fichier));
        // Each case gets its own numbered folder, so the listings below never see another case's
        // files.
        const fs::path racine = dossier.Chemin() / std::to_string(++numero);
        const fs::path lieu = c.dossier.empty() ? racine : racine / c.dossier;
        fs::create_directories(lieu);
        if (!c.existant.empty())
            std::ofstream(lieu / c.existant) << "ancien";
        boite.appels.clear();
        afficheur.reponse = [&](QDialog&) {
            CoteFichiers& cote = *fenetre.Cote;
            cote.OuvrirDossier(QString::fromStdString(racine.string()));
            cote.Filtre->setEditText("*.*");
            if (!c.dossier.empty()) {
                // Folder entries hold the full path's bytes, while file entries hold only the
                // name's bytes.
                QListWidgetItem* sousDossier = item(*cote.Dossier, lieu.native());
                ASSERT_TRUE(sousDossier);
                // Activating the entry enters the sub-folder, as a double click would.
                emit cote.Dossier->itemActivated(sousDossier);
            }
            if (c.existant.empty()) {
                cote.Nom->setText(c.tape);
            } else {
                QListWidgetItem* fichier = item(*cote.Fichier, c.existant);
                ASSERT_TRUE(fichier);
                cote.Fichier->setCurrentItem(fichier);
            }
            QTest::mouseClick(fenetre.OK, Qt::LeftButton);
        };
        fenetre.SFichier();

        EXPECT_FALSE(fenetre.isVisible());
        EXPECT_EQ(LireFichierEntier(lieu / c.fichier).value_or("").substr(0, c.debut.size()), c.debut);
        // What should be there is the written file plus any file that existed before; erasing ""
        // drops an empty existant, and when both names are the same the set holds one.
        std::set<std::string> attendus{c.fichier, c.existant};
        attendus.erase("");
        std::set<std::string> ecrits;
        for (const auto& entree : fs::directory_iterator(lieu))
            ecrits.insert(entree.path().filename().native());
        EXPECT_EQ(ecrits, attendus);
        if (!c.dossier.empty()) {
            // The root holds only the sub-folder, so nothing was written beside it under the raw
            // name.
            EXPECT_EQ(std::distance(fs::directory_iterator(racine), {}), 1) << "nothing beside the folder";
        }
        // The question is asked only when the clicked file is the one written; ".png" becomes
        // ".png.gif", so that case writes a new file and asks nothing.
        if (c.existant == c.fichier) {
            ASSERT_EQ(boite.appels.size(), 1u);
            EXPECT_EQ(boite.appels[0].texte,
                      "SFichierEcraserMsg1\n\n" + (lieu / c.fichier).string() + "\n\nSFichierEcraserMsg2");
        } else {
            EXPECT_TRUE(boite.appels.empty());
        }
    }
}

TEST_F(Sauver_GifTest, TheRootFolderIsJoinedWithoutADoubledSlash)
{
    fenetre.Cote->OuvrirDossier("/");
    // The separator is not doubled after "/".
    EXPECT_EQ(fenetre.Cote->CheminFichier("plan.gif"), "/plan.gif");
    fenetre.Cote->OuvrirDossier(QString::fromStdString(dossier.Chemin().string()));
    EXPECT_EQ(fenetre.Cote->CheminFichier("plan.gif"), dossier.Chemin() / "plan.gif");
}

TEST_F(Sauver_GifTest, PictureSizesFollowZoomRotationAndMode)
{
    struct Cas {
        const char* nom;
        std::function<void(Sauver_Gif&)> choix;
        QSize taille;
    };
    // Index 3 gives 804×570, index 1 half that, index 0 a quarter (570 / 4 rounds down to 142) and
    // index 4 double. Angles 1 and 3 swap width and height; angle 2 keeps them.
    const std::vector<Cas> cas{
        {"x1.bmp", [](Sauver_Gif& f) { Parametres(f, 3, 0); }, {804, 570}},
        {"demi.bmp", [](Sauver_Gif& f) { Parametres(f, 1, 0); }, {402, 285}},
        {"quart.gif", [](Sauver_Gif& f) { Parametres(f, 0, 2); }, {201, 142}},
        {"tourne.bmp", [](Sauver_Gif& f) { Parametres(f, 3, 1); }, {570, 804}},
        {"x2.gif", [](Sauver_Gif& f) { Parametres(f, 4, 3); }, {1140, 1608}},
        // The editor's zoom and no rotation, whatever the lists show.
        {"entier.bmp", [](Sauver_Gif& f) { QTest::mouseClick(f.ImageCircuit, Qt::LeftButton); }, {1608, 1140}},
        {"ecran.gif", [](Sauver_Gif& f) { QTest::mouseClick(f.ImageEcran, Qt::LeftButton); }, {300, 200}},
    };
    // The editor shows twice the base scale, which is why the whole-board mode gives the same
    // 1608×1140 as zoom index 4 with no rotation.
    etat.Vue.EchelleEcran = etat.Vue.EchelleBase * 2;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Exporter(c.nom, c.choix);
        EXPECT_EQ(Relire(c.nom).size(), c.taille);
    }
    EXPECT_EQ(circuit.redessins, 1) << "the board picture is redrawn after a screen copy only";
}

TEST_F(Sauver_GifTest, OptionsEnableAndStylesCheckTheirBoxes)
{
    // One character per widget, in this fixed order: copper 1, solder 1, solder 2, text reference,
    // text size, zoom, angle, Style2; '1' when enabled.
    const auto actifs = [this] {
        std::string s;
        for (QWidget* w : std::initializer_list<QWidget*>{fenetre.ChkCU1, fenetre.ChkSol1, fenetre.ChkSol2,
                                                          fenetre.ChkTxtRef, fenetre.LdTxt, fenetre.ChkZoom,
                                                          fenetre.ChkAngle, fenetre.Style2})
            s += w->isEnabled() ? '1' : '0';
        return s;
    };
    // One character per box, in the order CU1, CU2, SOL, Sol1, Sol2; '1' when checked.
    const auto coches = [this] {
        std::string s;
        for (QCheckBox* c : {fenetre.ChkCU1, fenetre.ChkCU2, fenetre.ChkSOL, fenetre.ChkSol1, fenetre.ChkSol2})
            s += c->isChecked() ? '1' : '0';
        return s;
    };
    // The window is only shown, so its state can be read once SFichier returns.
    afficheur.reponse = [](QDialog&) {};
    fenetre.SFichier();
    EXPECT_EQ(actifs(), "00000000") << "Circuit entier is the default";
    QTest::mouseClick(fenetre.ImageCircuitParams, Qt::LeftButton);
    EXPECT_EQ(actifs(), "11111111");
    QTest::mouseClick(fenetre.ChkSOL, Qt::LeftButton);
    // Clearing SOL disables the two solder boxes, the second and third characters.
    EXPECT_EQ(actifs(), "10011111") << "bodies follow Layer SOL";
    EXPECT_EQ(coches(), "11011") << "their values stay";
    QTest::mouseClick(fenetre.ChkTXT, Qt::LeftButton);
    EXPECT_EQ(actifs(), "10000111") << "texts follow Layer TXT";
    // Style2 sets CU1, SOL and Sol2, which enables the solder boxes again because SOL is now
    // checked.
    QTest::mouseClick(fenetre.Style2, Qt::LeftButton);
    EXPECT_EQ(coches(), "10101");
    EXPECT_EQ(actifs(), "11100111");
    EXPECT_EQ(fenetre.Options().VueReelle, 2);
    EXPECT_TRUE(fenetre.Options().PFlipY);
    QTest::mouseClick(fenetre.Style1, Qt::LeftButton);
    EXPECT_EQ(coches(), "01110");
    EXPECT_EQ(fenetre.Options().VueReelle, 1);
    EXPECT_FALSE(fenetre.Options().PFlipY);
    fenetre.StyleN->click();
    EXPECT_EQ(coches(), "01110") << "Normal changes no box";
    EXPECT_EQ(fenetre.Options().VueReelle, 0);

    QTest::mouseClick(fenetre.Style2, Qt::LeftButton);
    // Whole-board mode disables everything but keeps the boxes as they were, and the options then
    // come from the menu settings.
    QTest::mouseClick(fenetre.ImageCircuit, Qt::LeftButton);
    EXPECT_EQ(actifs(), "00000000");
    EXPECT_EQ(coches(), "10101") << "values are kept";
    EXPECT_TRUE(fenetre.Options().ReglagesMenus);
    EXPECT_EQ(fenetre.Options().VueReelle, 0) << "the whole board as the editor shows it";
}

TEST_F(Sauver_GifTest, OpeningPresetsTheTextSizeAndTheName)
{
    // The text size comes from the menu settings and appears both in the list and in the options.
    etat.Reglages.Menu_TexteT = 10;
    afficheur.reponse = [](QDialog&) {};
    fenetre.SFichier();
    EXPECT_EQ(fenetre.LdTxt->currentText(), "10");
    EXPECT_EQ(fenetre.Options().TailleTexte, 10.0f);
    EXPECT_EQ(fenetre.windowTitle(), "SFichierCas2");
}

TEST_F(Sauver_GifTest, BmpAndGifOfOnePictureMatchThroughThePalette)
{
    const auto choix = [](Sauver_Gif& f) { Parametres(f, 3, 1); };
    // Both exports use the same options, so both come from one picture.
    Exporter("image.bmp", choix);
    Exporter("image.gif", choix);
    const QImage bmp = Relire("image.bmp").convertToFormat(QImage::Format_RGB32);
    const QImage gif = Relire("image.gif").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bmp.size(), gif.size());
    int differents = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            differents += TablePaletteFixe()[IndexPaletteFixe(bmp.pixel(x, y))] != (gif.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differents, 0);
}

TEST_F(Sauver_GifTest, WhileASaveRunsTheWindowRefusesToCloseOrExportAgain)
{
    std::vector<int> etapes;
    // The slot runs during the save, so at value 10 it can check the busy state from inside it.
    QObject::connect(fenetre.Progression, &QProgressBar::valueChanged, [&](int valeur) {
        etapes.push_back(valeur);
        if (valeur != 10)
            return;
        EXPECT_FALSE(fenetre.OK->isEnabled());
        EXPECT_FALSE(fenetre.Annuler->isEnabled());
        EXPECT_EQ(fenetre.Pct->text(), "10 %");
        // While a save runs, close is refused, Escape is ignored and a second OK starts nothing.
        EXPECT_FALSE(fenetre.close()) << "close box";
        QTest::keyClick(&fenetre, Qt::Key_Escape);
        fenetre.OK_Click();  // as a double click in the file list does
        EXPECT_TRUE(fenetre.isVisible());
    });
    Exporter("long", [](Sauver_Gif& f) { Parametres(f, 3, 0); });
    // Row 10 of 570 is about 1.75 %, shown as 2.
    EXPECT_EQ(etapes.front(), 2) << "row 10 of 570";
    EXPECT_EQ(etapes.back(), 0) << "reset by Finish";
    EXPECT_EQ(fenetre.Pct->text(), "");
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.OK->isEnabled());
    // A save ending normally does not unload the window.
    EXPECT_FALSE(fenetre.Decharge());
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(Relire("long.gif").size(), QSize(804, 570));
}

TEST_F(Sauver_GifTest, FailuresAreToldAndTheWindowStaysReady)
{
    // Makes the base scale 1 for every case in this test.
    etat.Vue.EchelleBase = 1;
    fs::create_directories(dossier.Chemin() / "dossier.gif");
    fs::create_directories(dossier.Chemin() / "dossier.bmp");
    struct Cas {
        const char* nom;
        int zoom;
        const char* message;
        // A folder where nothing may be written, whoever asks.
        const char* ailleurs = nullptr;
    };
    // Zoom index 12 is too large to render, so the error comes before anything is written. A
    // folder of the target's name is refused as not a file, and /proc refuses a new file.
    for (const Cas& c : {Cas{"enorme.gif", 12, "RenduImageHorsLimites"}, Cas{"enorme.bmp", 12, "RenduImageHorsLimites"},
                         Cas{"dossier.gif", 0, "PasUnFichierEcritureMsg"},
                         Cas{"dossier.bmp", 0, "PasUnFichierEcritureMsg"},
                         Cas{"plan.gif", 0, "EcritureImpossibleNeufMsg", "/proc"},
                         Cas{"plan.bmp", 0, "EcritureImpossibleNeufMsg", "/proc"}}) {
        SCOPED_TRACE(c.nom);
        boite.appels.clear();
        Exporter(c.nom, [&](Sauver_Gif& f) {
            Parametres(f, c.zoom, 0);
            if (c.ailleurs)
                f.Cote->OuvrirDossier(c.ailleurs);
        });
        ASSERT_FALSE(boite.appels.empty());
        // Only the start is compared, since the full text adds the path and a reason.
        EXPECT_EQ(boite.appels.back().texte.substr(0, std::string(c.message).size()), c.message);
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_TRUE(fenetre.OK->isEnabled());
        EXPECT_TRUE(fenetre.Annuler->isEnabled());
        // After each failure the progress bar is back at 0, and OK and Cancel are enabled.
        EXPECT_EQ(fenetre.Progression->value(), 0);
    }
    // The reason comes with the message, in the language's words.
    for (const char* nom : {"plein.gif", "plein.bmp"}) {
        SCOPED_TRACE(nom);
        boite.appels.clear();
        {
            // A 100-byte limit is too small even for the smallest picture, so every write fails
            // partway through.
            DisquePlein disque(100);
            Exporter(nom, [](Sauver_Gif& f) { Parametres(f, 0, 0); });
        }
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte,
                  "EcritureImpossibleNeufMsg\n\n" + (dossier.Chemin() / nom).string() + "\n\nRaisonFichierTropGrand");
        // A failed new file leaves nothing behind.
        EXPECT_FALSE(fs::exists(dossier.Chemin() / nom));
    }
    EXPECT_FALSE(fs::exists(dossier.Chemin() / "enorme.gif"));
    EXPECT_FALSE(fs::exists(dossier.Chemin() / "enorme.bmp"));
    EXPECT_TRUE(fs::is_directory(dossier.Chemin() / "dossier.gif"));
    EXPECT_TRUE(fs::is_directory(dossier.Chemin() / "dossier.bmp"));
    // The failures left the window shown, so it is hidden here.
    fenetre.hide();
}

TEST_F(Sauver_GifTest, CancelKeepsTheOptionsAndTheCloseBoxUnloads)
{
    afficheur.reponse = [](QDialog& d) {
        // The dialog shown is the window itself, so it can be cast back to reach its controls.
        auto& f = static_cast<Sauver_Gif&>(d);
        Parametres(f, 5, 2);
        QTest::mouseClick(f.Annuler, Qt::LeftButton);
    };
    fenetre.SFichier();
    EXPECT_FALSE(fenetre.isVisible());
    // After Cancel the zoom index and the mode chosen in the dialog are still there.
    EXPECT_EQ(fenetre.ChkZoom->currentIndex(), 5);
    EXPECT_TRUE(fenetre.ImageCircuitParams->isChecked());
    // Cancel hides the window without unloading it.
    EXPECT_FALSE(fenetre.Decharge());
    EXPECT_TRUE(fs::is_empty(dossier.Chemin()));

    // Closing with the close box, unlike Cancel, unloads the window.
    afficheur.reponse = [](QDialog& d) { d.close(); };
    fenetre.SFichier();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.Decharge());
}

TEST_F(Sauver_GifTest, WithNoReadableDriveTheFolderStays)
{
    afficheur.reponse = [this](QDialog&) {
        CoteFichiers& cote = *fenetre.Cote;
        cote.OuvrirDossier(QString::fromStdString(dossier.Chemin().string()));
        cote.Lecteur->clear();
        for (const char* absent : {"/pas-de-lecteur-1", "/pas-de-lecteur-2"})
            cote.Lecteur->addItem(absent, QString(absent));
        cote.Lecteur->setCurrentIndex(1);
        EXPECT_EQ(cote.CheminDossier().toStdString(), dossier.Chemin().string());
        cote.Lecteur->addItem("/", QString("/"));
        // Choosing index 0 walks past both missing drives to "/", the first one that can be read.
        cote.Lecteur->setCurrentIndex(0);
        EXPECT_EQ(cote.Lecteur->currentIndex(), 2) << "the walk goes on to the first readable drive";
        EXPECT_EQ(cote.CheminDossier(), "/");
        // Hiding the window ends the modal display so that SFichier returns.
        fenetre.hide();
    };
    fenetre.SFichier();
}

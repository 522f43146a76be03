/*
 * Drives the editor's main window: opening a document from the command line, the layer, zoom and
 * grid controls, saving, and the settings file written on close. It also covers refusals while
 * opening or saving, the layout of two labels, and how opaque texts are drawn. The fixture puts
 * the program and a copy of carte.krb with its library essai.krt in separate temporary folders.
 * Message boxes, modal dialogs and the file chooser are recording objects whose answers the tests
 * queue in advance. Photographier snapshots the open document before a refused command, and the
 * tests compare a second snapshot with it.
 */
#include "core/common/Arrondi.h"
#include "core/common/FichierDisque.h"
#include "core/documents/FichierReglages.h"
#include "core/editor/DispositionTobrik.h"
#include "support/AccesTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "ui/common/Twips.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/LabelCliquable.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::string LireFixture(const char* nom)
{
    // A fixture that cannot be read gives an empty string, so the comparisons that use it fail
    // instead of stopping the test.
    return LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / nom).value_or(std::string());
}

// The lines of a file written with CR LF ends, numbered from 1.
std::vector<std::string> Lignes(const std::string& texte)
{
    // Starts with an empty entry so that lignes[n] is line n. For example, "a\r\nb\r\n" gives {"",
    // "a", "b"}: a final break adds no empty line. "a\r\nb" gives the same result, because find
    // returns npos and substr then takes the rest.
    std::vector<std::string> lignes{""};
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find("\r\n", debut);
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin == std::string::npos ? texte.size() : fin + 2;
    }
    return lignes;
}

// The program in a folder of its own, a document with its library in another
// folder, and every window answered: the language chooser is cancelled at the
// first start, any other dialog is closed at once.
class TobrikTest : public ::testing::Test {
protected:
    TobrikTest()
    {
        // carte keeps the path of the copied document; later tests remove it or put something else
        // in its place.
        carte = documents.Ecrire("carte.krb", LireFixture("carte.krb"));
        documents.Ecrire("essai.krt", LireFixture("essai.krt"));
        // The language chooser is cancelled with its own button; every other dialog is only
        // hidden, without an answer.
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* choix = qobject_cast<LNG_Choix*>(&dialogue))
                QTest::mouseClick(choix->Cmd_Annuler, Qt::LeftButton);
            else
                dialogue.hide();
        };
    }

    // Terminer is replaced by an empty function, so closing the window or leaving through Sortie
    // does not run the one the window had.
    Tobrik& Demarrer(const std::vector<std::string>& mots)
    {
        EXPECT_EQ(application.Demarrer(mots), SuiteProgramme::Continuer);
        Tobrik& tobrik = *application.FenetrePrincipale();
        tobrik.Sortie().Terminer = [] {};
        return tobrik;
    }

    // The state of the open document that a refused command must not touch.
    struct Photo {
        std::string nom;
        QString titre;
        // Components are compared by address, so a document reloaded with equal contents still
        // compares different.
        std::vector<const Composant*> composants;
        bool modifie;
        bool enregistrerActif;
        bool operator==(const Photo&) const = default;
    };
    Photo Photographier()
    {
        Photo photo{application.etat.NomFichierKRB, application.FenetrePrincipale()->windowTitle(), {},
                    application.etat.DocumentModifie,
                    Controles(*application.FenetrePrincipale()).Menu_FichierEnregistrer->isEnabled()};
        for (const auto& composant : application.etat.Circuit.Liste_Composant)
            photo.composants.push_back(composant.get());
        return photo;
    }

    DossierProgramme programme;
    DossierTemporaire documents;
    fs::path carte;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    // The file chooser is passed in here. Its answers come from choix.reponses, and the tests
    // treat an empty queue as a cancelled choice.
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
};

TEST_F(TobrikTest, ADocumentOfTheCommandLineIsShownChangedInViewSavedUnchangedAndTheSettingsKept)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    const EtatApplication& etat = application.etat;
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(tobrik.windowTitle().toStdString(), "Tobrik - " + carte.string());
    // Three components are read, their types taken from essai.krt in the document's folder.
    EXPECT_EQ(etat.Circuit.Liste_Composant.size(), 3u) << "types found in the library beside the document";
    ASSERT_EQ(tobrik.Bibliotheques().Liste_KRT.size(), 1u);
    EXPECT_EQ(fs::path(tobrik.Bibliotheques().Liste_KRT[0].Path).filename(), "essai.krt");
    EXPECT_FALSE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    // A left click on the CU1 label hides the layer and swaps its colours.
    QTest::mouseClick(Controles(tobrik).LabelLayer[0], Qt::LeftButton);
    EXPECT_FALSE(etat.Reglages.Menu_LayersNum[0]);
    EXPECT_FALSE(Controles(tobrik).Menu_LayersNum[0]->isChecked());
    EXPECT_EQ(Controles(tobrik).LabelLayer[0]->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(Controles(tobrik).LabelLayer[0]->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A right click with Shift on the TXT label steps back: value only.
    QTest::mouseClick(Controles(tobrik).LabelLayer[3], Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(etat.Reglages.Menu_Texte, ChoixTextes::Valeur);
    EXPECT_TRUE(Controles(tobrik).Menu_TexteValeur->isChecked());
    EXPECT_FALSE(Controles(tobrik).Menu_TexteRefValeur->isChecked());
    EXPECT_EQ(Controles(tobrik).LabelLayer[3]->text(), "Val");

    Controles(tobrik).Menu_ZoomPas[3]->trigger();
    // Zoom step 3 is X 10: the screen scale becomes ten times the base.
    EXPECT_EQ(Controles(tobrik).LabelZoom->text(), "Zoom X 10");
    EXPECT_FLOAT_EQ(etat.Vue.EchelleEcran, etat.Vue.EchelleBase * 10);
    EXPECT_TRUE(Controles(tobrik).BarreX->isEnabled());
    // The scroll range is the work area, 400 + 5900 + 400 = 6700 mil, less the picture's width in
    // mil rounded to an even number. LargeurImage is one more than the picture's pixel width.
    EXPECT_EQ(Controles(tobrik).BarreX->maximum(),
              6700 - ArrondiPair(static_cast<float>(Controles(tobrik).ImagePCB->width()) / etat.Vue.EchelleEcran));
    EXPECT_EQ(etat.Vue.LargeurImage, Controles(tobrik).ImagePCB->width() + 1);
    // Grid step 2 is 10 mil; after the trigger only that step is checked.
    Controles(tobrik).Menu_GrillePas[2]->trigger();
    EXPECT_FLOAT_EQ(etat.Vue.PasGrille, 10.0f);
    EXPECT_EQ(Controles(tobrik).LabelGrille->text(), "Grid 10 mil (0,254 mm)");
    EXPECT_TRUE(Controles(tobrik).Menu_GrillePas[2]->isChecked());
    EXPECT_FALSE(Controles(tobrik).Menu_GrillePas[1]->isChecked());

    const fs::path copie = documents.Chemin() / "copie.krb";
    // The queued path answers the Save as chooser, which must ask with kind 2 and the *.krb
    // filter. The file written must match the fixture byte for byte.
    choix.reponses.push_back(copie.string());
    Controles(tobrik).Menu_FichierEnregistrerSous->trigger();
    ASSERT_EQ(choix.questions.size(), 1u);
    EXPECT_EQ(choix.questions[0].Sorte, 2);
    EXPECT_EQ(choix.questions[0].Filtre, "*.krb");
    EXPECT_EQ(LireFichierEntier(copie), LireFixture("carte.krb")) << "read and saved again unchanged";
    EXPECT_EQ(tobrik.windowTitle().toStdString(), "Tobrik - " + copie.string());

    // Closing writes Tobrik.LND in the program folder, with the same bytes OctetsReglages produces
    // from the state.
    tobrik.close();
    EXPECT_FALSE(tobrik.isVisible());
    const std::string reglages = LireFichierEntier(programme.Chemin() / "Tobrik.LND").value_or("");
    EXPECT_EQ(reglages, OctetsReglages(etat));
    const std::vector<std::string> lignes = Lignes(reglages);
    // 49 entries mean 48 lines, since entry 0 is the empty one from Lignes; the indexes below are
    // line numbers.
    ASSERT_EQ(lignes.size(), 49u);
    EXPECT_EQ(lignes[2], "\"TobrikEN.LNG\"");
    EXPECT_EQ(lignes[6], "#FALSE#");  // CU1 hidden
    EXPECT_EQ(lignes[10], "2");       // value only
    EXPECT_EQ(lignes[13], "3");       // zoom X 10
    EXPECT_EQ(lignes[14], "2");       // grid 10 mil

    // The next start reads them back and asks no language.
    BoiteMessageEnregistree boite2;
    AfficheurModalProgramme afficheur2;
    ApplicationTobrik suivante{programme.Chemin(), boite2, afficheur2, &choix};
    ASSERT_EQ(suivante.Demarrer(), SuiteProgramme::Continuer);
    // The second application shares the program folder and reads the saved settings. No modal
    // dialog at all means no language was asked.
    EXPECT_EQ(afficheur2.appels, 0);
    EXPECT_EQ(Controles(*suivante.FenetrePrincipale()).LabelZoom->text(), "Zoom X 10");
    EXPECT_TRUE(Controles(*suivante.FenetrePrincipale()).Menu_GrillePas[2]->isChecked());
    EXPECT_FALSE(Controles(*suivante.FenetrePrincipale()).Menu_LayersNum[0]->isChecked());
}

TEST_F(TobrikTest, ARefusedOrDamagedDocumentLeavesTheOpenOneAsItWas)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    // The document is marked modified, so each Open first asks about the unsaved board.
    application.etat.DocumentModifie = true;
    Controles(tobrik).Menu_FichierEnregistrer->setEnabled(true);
    const Photo avant = Photographier();

    std::string recent = LireFixture("carte.krb");
    // Builds two files the reader must refuse: one whose "KRB",2 text becomes "KRB",3, and one cut
    // after its first 700 bytes.
    recent.replace(recent.find("\"KRB\",2"), 7, "\"KRB\",3");
    const std::string coupe = LireFixture("carte.krb").substr(0, 700);
    for (const std::string& octets : {recent, coupe}) {
        boite.appels.clear();
        // Each round writes autre.krb and queues its path for the Open chooser.
        choix.reponses.push_back(documents.Ecrire("autre.krb", octets).string());
        Controles(tobrik).Menu_FichierOuvrir->trigger();
        // The question about the modified board, then the reader's reason.
        ASSERT_EQ(boite.appels.size(), 2u);
        EXPECT_EQ(boite.appels[0].titre, application.langue.MessageLangue("Tobrik", "FichierOuvrirTitre"));
        EXPECT_EQ(boite.appels[1].titre, application.langue.MessageLangue("ModuleTobrik", "VF_T"));
        // Name, title, component addresses, modified mark and Save state must all be unchanged
        // after either refusal.
        EXPECT_EQ(Photographier(), avant);
    }
}

TEST_F(TobrikTest, ReplacingABoardOfCopperTextsAloneAsksFirst)
{
    Tobrik& tobrik = Demarrer({});
    // A board holding a single copper text and no component is still asked about before it is
    // replaced.
    application.etat.Circuit.Liste_TexteCuivre.push_back(std::make_shared<TexteCuivre>());
    application.etat.DocumentModifie = true;

    // Both questions are answered No, so Open asks for no file and New keeps the board.
    boite.reponses = {ReponseMessage::Non, ReponseMessage::Non};
    Controles(tobrik).Menu_FichierOuvrir->trigger();
    Controles(tobrik).Menu_FichierNouveau->trigger();
    ASSERT_EQ(boite.appels.size(), 2u);
    EXPECT_EQ(boite.appels[0].titre, application.langue.MessageLangue("Tobrik", "FichierOuvrirTitre"));
    EXPECT_EQ(boite.appels[1].titre, application.langue.MessageLangue("Tobrik", "FichierNouveauTitre"));
    for (const BoiteMessageEnregistree::Appel& appel : boite.appels)
        EXPECT_EQ(appel.boutons, BoutonsMessage::OuiNonDefautNon) << "Enter keeps the board";
    EXPECT_TRUE(choix.questions.empty());
    EXPECT_EQ(application.etat.Circuit.Liste_TexteCuivre.size(), 1u);

    // Yes to New: an empty, unnamed, modified document, and the circuit
    // information window opens.
    const int fenetres = afficheur.appels;
    // Nothing is queued for this question, and the expectations below are those of a Yes: an
    // emptied board and one more modal window.
    Controles(tobrik).Menu_FichierNouveau->trigger();
    EXPECT_TRUE(application.etat.Circuit.Liste_TexteCuivre.empty());
    EXPECT_TRUE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());
    EXPECT_EQ(afficheur.appels, fenetres + 1);
    // The title holds no file name, since the new document has none.
    EXPECT_EQ(tobrik.windowTitle(), "Tobrik - Dessin de circuits imprimés et typons - Pour les électroniciens");
}

TEST_F(TobrikTest, AFailedSaveKeepsThePreviousFileAndTheDocumentModified)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    application.etat.DocumentModifie = true;
    application.etat.InfosCircuit.Auteur = "Autre";
    Controles(tobrik).Menu_FichierEnregistrer->setEnabled(true);
    const Photo avant = Photographier();

    // A path under a folder that does not exist makes the write fail. The failure is told once,
    // and the snapshot shows the document untouched and still modified.
    choix.reponses.push_back((documents.Chemin() / "absent" / "carte.krb").string());
    Controles(tobrik).Menu_FichierEnregistrerSous->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].titre, application.langue.MessageLangue("Tobrik", "EnregistrerEchecTitre"));
    EXPECT_EQ(Photographier(), avant);

    // Save on a document whose file is gone says so, then asks for a path.
    fs::remove(carte);
    boite.appels.clear();
    Controles(tobrik).Menu_FichierEnregistrer->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].titre, application.langue.MessageLangue("Tobrik", "FichierEnregistrerTitre"));
    // The count includes the question asked by the earlier Save as, so Save asked exactly one more
    // path, which was cancelled.
    EXPECT_EQ(choix.questions.size(), 2u);
    EXPECT_TRUE(application.etat.DocumentModifie) << "the chooser was cancelled";

    // So it does when the file's folder went with it.
    fs::remove_all(carte.parent_path());
    // With the whole folder removed, Save shows the same FichierEnregistrer message, checked by
    // its text this time, and asks a third path.
    boite.appels.clear();
    Controles(tobrik).Menu_FichierEnregistrer->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Tobrik", "FichierEnregistrer"));
    EXPECT_EQ(choix.questions.size(), 3u);
}

// Something that no save may replace in place of the document's file is told
// with its reason in the loaded language, not as a file that is gone, and
// left as it is; Save then asks for a path.
TEST_F(TobrikTest, SaveOnAFolderALoopOrAPipeInPlaceOfTheFileTellsWhy)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    const struct {
        const char* cas;
        std::function<void()> remplacer;
        const char* raison;
        fs::file_type reste;
    } cas[] = {
        {"folder", [&] { fs::create_directory(carte); }, "RaisonPasUnFichier", fs::file_type::directory},
        {"loop of links", [&] { fs::create_symlink(carte.filename(), carte); }, "RaisonTropDeLiens",
         fs::file_type::symlink},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(carte.c_str(), 0644), 0); }, "RaisonFichierSpecial",
         fs::file_type::fifo},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // fs::remove clears what the previous round put at carte: the real file in the first
        // round, then an empty folder or a link.
        fs::remove(carte);
        // In the link case, carte becomes a symbolic link to its own file name, so following it
        // never ends.
        c.remplacer();
        application.etat.DocumentModifie = true;
        Controles(tobrik).Menu_FichierEnregistrer->setEnabled(true);
        const Photo avant = Photographier();
        boite.appels.clear();
        choix.questions.clear();

        Controles(tobrik).Menu_FichierEnregistrer->trigger();
        ASSERT_EQ(boite.appels.size(), 1u);
        const std::string raison = application.langue.MessageLangue("ModuleTobrik", c.raison);
        // The reason text must differ from its key c.raison. The message must end with it after a
        // blank line and must name carte's path.
        EXPECT_NE(raison, c.raison) << "a word of the language file";
        EXPECT_TRUE(boite.appels[0].texte.ends_with("\n\n" + raison)) << boite.appels[0].texte;
        EXPECT_NE(boite.appels[0].texte.find(carte.string()), std::string::npos);
        EXPECT_EQ(choix.questions.size(), 1u) << "Save goes on as Save as";
        EXPECT_EQ(Photographier(), avant) << "the chooser was cancelled";
        // symlink_status does not follow links, so it sees the folder, link or pipe itself and
        // shows that Save left it in place.
        EXPECT_EQ(fs::symlink_status(carte).type(), c.reste);
    }
}

TEST_F(TobrikTest, ThePositionLabelAndTheFaceListShowTheirLongestTextsWholeWhereTheLayoutPutsThem)
{
    Tobrik& tobrik = Demarrer({});
    const DispositionTobrik conception = DispositionConception();
    // After the grid's label, moved over by what its captions made it grow.
    const int surplusGrille =
        Controles(tobrik).LabelGrille->width() - RectanglePixels(conception.LabelGrille, tobrik).width();
    EXPECT_EQ(Controles(tobrik).LabelPosition->pos(),
              RectanglePixels(conception.LabelPosition, tobrik).topLeft() + QPoint(surplusGrille, 0));
    const QFontMetrics mesuresLabel = Controles(tobrik).LabelPosition->fontMetrics();
    // Sample texts, including negative coordinates in both forms, must each fit in the label's
    // content width.
    for (const char* texte : {"6300 * 4300 (160.02 * 109.22 mm)", "-29999 * -29999 (-761.97 * -761.97 mm)",
                              "-299.99 * -299.99 (-761.97 x -761.97 mm)"})
        EXPECT_LE(mesuresLabel.horizontalAdvance(texte), Controles(tobrik).LabelPosition->contentsRect().width()) << texte;

    // Mouse mode 2 shows the panel holding the face list; processEvents lets its layout settle
    // before measuring.
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[2], Qt::LeftButton);
    QCoreApplication::processEvents();
    const QComboBox& faces = *Controles(tobrik).MC_Face;
    ASSERT_EQ(faces.count(), 4);
    EXPECT_EQ(faces.itemText(0), "Face 1 (CU1 & CU2)");
    // The style's edit-field rectangle, without the arrow, is the room each face name must fit in.
    QStyleOptionComboBox option;
    option.initFrom(&faces);
    const QRect champ =
        faces.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &faces);
    for (int i = 0; i < faces.count(); ++i)
        EXPECT_LE(faces.fontMetrics().horizontalAdvance(faces.itemText(i)), champ.width()) << i;
    // The panel keeps its place and holds the list whole; the board picture
    // starts beyond it.
    const QFrame& panneau = *Controles(tobrik).OptionsMode[2];
    EXPECT_EQ(panneau.pos(), RectanglePixels(conception.OptionsMode, tobrik).topLeft());
    EXPECT_LE(faces.geometry().right(), panneau.contentsRect().right());
    EXPECT_LT(panneau.geometry().right(), Controles(tobrik).ImagePCB->x());
}

TEST_F(TobrikTest, OpaqueComponentTextsSitOnTheBoardsColour)
{
    // A board of a pale colour, equal as a colour and as a pixel, and texts
    // on an opaque background, kept in the settings file by a first run.
    const uint32_t fond = 0xE0FFE0;
    // In the first run the background colour is set and opaque texts are switched on. Closing
    // saves both in the program folder for the second run.
    Tobrik& premiere = Demarrer({});
    application.etat.Couleurs.CouleurFond = static_cast<int32_t>(fond);
    Controles(premiere).Menu_LayersTexteF->trigger();
    premiere.close();

    BoiteMessageEnregistree boite2;
    AfficheurModalProgramme afficheur2;
    ApplicationTobrik suivante{programme.Chemin(), boite2, afficheur2, &choix};
    // The second application reads those settings, and the picture buffer's background must equal
    // fond.
    ASSERT_EQ(suivante.Demarrer({carte.string()}), SuiteProgramme::Continuer);
    Tobrik& tobrik = *suivante.FenetrePrincipale();
    tobrik.Sortie().Terminer = [] {};
    ASSERT_TRUE(Controles(tobrik).Menu_LayersTexteF->isChecked());
    EXPECT_EQ(Controles(tobrik).ImagePCB->Tampon().BackColor(), fond);

    // Where the opaque cells differ from transparent texts, they show the
    // board's colour, never white.
    const std::vector<uint32_t> opaques = Controles(tobrik).ImagePCB->Tampon().LireLignesPixels();
    Controles(tobrik).Menu_LayersTexteF->trigger();
    const std::vector<uint32_t> transparents = Controles(tobrik).ImagePCB->Tampon().LireLignesPixels();
    ASSERT_EQ(opaques.size(), transparents.size());
    std::size_t cellules = 0;
    for (std::size_t i = 0; i < opaques.size(); ++i)
        if (opaques[i] != transparents[i]) {
            ++cellules;
            ASSERT_EQ(opaques[i], fond) << i;
        }
    // At least one pixel must differ; otherwise the loop above checked nothing.
    EXPECT_GT(cellules, 0u) << "some cells cover a pad or a track";
}

} // namespace

/*
 * Drives the main board window through mouse clicks, buttons and menu actions, starting from a
 * test document and its library. The fixture copies both files into a temporary folder and answers
 * each modal dialog: it cancels the language choice and collects the text of each Mess window. It
 * starts the application with the given command words at a fixed size and installs a clipboard
 * recorder. Helpers turn board points in mil into picture pixels and read back component
 * positions, track nodes and the number of objects held. The tests cover selecting, moving,
 * copying, pasting, inserting, undoing, reloading libraries, commands refused while a group
 * floats, the explanations, the captions and the board window's face for other windows.
 */
#include "core/common/FichierDisque.h"
#include "core/editor/CopieObjet.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/FenetreCircuit.h"
#include "support/AccesTobrik.h"
#include "ui/common/ServicesFenetres.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "support/FichiersIllisibles.h"
#include "ui/common/Mess.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/PressePapiers.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace {

namespace fs = std::filesystem;

using Point = std::pair<int16_t, int16_t>;

// An empty string stands for a fixture that cannot be read.
std::string LireFixture(const char* nom)
{
    return LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / nom).value_or(std::string());
}

// Keeps each copied picture so a test can compare it with the board picture.
class PressePapiersEnregistre : public PressePapiers {
public:
    std::vector<QImage> images;
    void CopierImage(const QImage& image) override { images.push_back(image); }
};

// The test document "carte.krb" (components R1 at (1000, 1200), the strap ST1
// from (2000, 2000) to (2600, 2000), U1 at (3000, 1500); a track through
// (1000, 1200), (1500, 1200), (1500, 2000); a track from (2600, 2000) to
// (3000, 1500); copper texts at (1000, 3000), (2000, 3000) and (-500, 3000))
// open with its library, at zoom
// 1 and scrolled to the origin, so that a board point (x, y) in mil is the
// pixel (x, y) x 0.12 of the picture.
class TobrikEditionTest : public ::testing::Test {
protected:
    TobrikEditionTest()
    {
        carte = documents.Ecrire("carte.krb", LireFixture("carte.krb"));
        bibliotheque = documents.Ecrire("essai.krt", LireFixture("essai.krt"));
        // Every modal dialog passes through here, and each one is hidden once it has been handled.
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* choixLangue = qobject_cast<LNG_Choix*>(&dialogue))
                QTest::mouseClick(choixLangue->Cmd_Annuler, Qt::LeftButton);
            else if (auto* mess = qobject_cast<Mess*>(&dialogue))
                textesMess.push_back(mess->Message->toPlainText().toStdString());
            dialogue.hide();
        };
    }

    Tobrik& Demarrer(const std::vector<std::string>& mots)
    {
        // With a document path among the words, that document opens at start-up; with no words,
        // neither the document nor its library is loaded.
        EXPECT_EQ(application.Demarrer(mots), SuiteProgramme::Continuer);
        Tobrik& tobrik = *application.FenetrePrincipale();
        tobrik.Sortie().Terminer = [] {};
        // The fixed size and one pass of the event loop let the layout settle before any pixel is
        // clicked.
        tobrik.resize(1200, 850);
        QCoreApplication::processEvents();
        tobrik.UtiliserPressePapiers(pressePapiers);
        return tobrik;
    }

    // At 0.12 pixel per mil, (1500, 1200) becomes (180, 144). Integer division truncates, so 1250
    // mil gives 150 pixels.
    static QPoint Pixel(int x, int y) { return QPoint(x * 12 / 100, y * 12 / 100); }
    void Cliquer(Tobrik& tobrik, int x, int y, Qt::MouseButton bouton = Qt::LeftButton)
    {
        // Clicks land on the picture widget with no keyboard modifiers.
        QTest::mouseClick(Controles(tobrik).ImagePCB, bouton, {}, Pixel(x, y));
    }
    void Bouger(Tobrik& tobrik, int x, int y) { QTest::mouseMove(Controles(tobrik).ImagePCB, Pixel(x, y)); }

    EtatCircuit& Circuit() { return application.etat.Circuit; }

    // A set ignores the order of the list, and two components at the same point count once.
    std::set<Point> Composants()
    {
        std::set<Point> points;
        for (const auto& compo : Circuit().Liste_Composant)
            points.insert({compo->X, compo->Y});
        return points;
    }
    // Unlike the components, the nodes keep their order, since the path of a track depends on it.
    static std::vector<Point> Noeuds(const Piste& piste)
    {
        std::vector<Point> points;
        for (const Noeud& noeud : piste.Liste_Noeud)
            points.push_back({noeud.X, noeud.Y});
        return points;
    }
    std::shared_ptr<Composant> ParRef(const std::string& ref)
    {
        for (const auto& compo : Circuit().Liste_Composant)
            if (compo->Ref == ref)
                return compo;
        // nullptr when no component carries that reference.
        return nullptr;
    }
    // Every object wherever the editor holds it: the board and the move sets.
    std::size_t ObjetsTenus()
    {
        const EtatCircuit& c = Circuit();
        // Counting the move sets with the board lets a test see that no object is lost while a
        // group floats.
        return c.Liste_Composant.size() + c.Liste_Piste.size() + c.Liste_TexteCuivre.size() +
               c.Liste_CompoDeplace.size() + c.Liste_PisteDeplace.size() + c.Liste_TxtCUDeplace.size();
    }

    DossierProgramme programme;
    DossierTemporaire documents;
    fs::path carte;
    fs::path bibliotheque;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    PressePapiersEnregistre pressePapiers;
    std::vector<std::string> textesMess;
    // Declared last, so every service it takes already exists.
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
};

TEST_F(TobrikEditionTest, ARectangleSelectionMovedWithTheMouseGoesBackWithUndo)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::SelectionUnParUn);
    QTest::mouseClick(Controles(tobrik).MM_SelectStyleRect, Qt::LeftButton);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::SelectionRectangle);

    // A rectangle around R1 and the first track, drawn as a not-xor ghost.
    Cliquer(tobrik, 900, 1100);
    const QImage avantFantome = Controles(tobrik).ImagePCB->Tampon().Image().copy();
    Bouger(tobrik, 1600, 2100);
    EXPECT_NE(Controles(tobrik).ImagePCB->Tampon().Image(), avantFantome) << "the rubber band is shown";
    Cliquer(tobrik, 1600, 2100);
    // This pixel lies on the top edge of the band drawn from (900, 1100). After the second click
    // it matches the picture from before the band again.
    EXPECT_EQ(Controles(tobrik).ImagePCB->Tampon().Image().pixel(Pixel(1250, 1100)),
              avantFantome.pixel(Pixel(1250, 1100)))
        << "the rubber band is gone";
    const auto r1 = ParRef("R1");
    const auto piste = Circuit().Liste_Piste[0];
    EXPECT_TRUE(r1->Selected);
    EXPECT_TRUE(piste->Selected);
    EXPECT_FALSE(ParRef("U1")->Selected);
    EXPECT_FALSE(Circuit().Liste_Piste[1]->Selected);

    // Move: the group's centre (1167, 1333) is held by the 100-mil grid point
    // (1200, 1300); the mouse carries it by (+500, +500) and drops it there.
    QTest::mouseClick(Controles(tobrik).MM_Deplacer, Qt::LeftButton);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Deplacer);
    // Only two components remain on the board while R1 is lifted to be moved.
    EXPECT_EQ(Circuit().Liste_Composant.size(), 2u);
    // Moving from (1400, 1500) to (1700, 1800) carries the grid point (1200, 1300) by (+500,
    // +500), so R1 goes from (1000, 1200) to (1500, 1700).
    Bouger(tobrik, 1400, 1500);
    Bouger(tobrik, 1700, 1800);
    Cliquer(tobrik, 1700, 1800);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::SelectionRectangle);
    EXPECT_EQ(Point(r1->X, r1->Y), Point(1500, 1700));
    EXPECT_EQ(Noeuds(*piste), (std::vector<Point>{{1500, 1700}, {2000, 1700}, {2000, 2500}}));
    EXPECT_EQ(Circuit().Liste_Composant.back(), r1) << "dropped objects come at the end";
    EXPECT_TRUE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    // The first Undo restores the copies recorded before the move; the restored track comes at the
    // end of the list.
    Controles(tobrik).M_EditionUndo->trigger();
    EXPECT_EQ(Composants(), (std::set<Point>{{1000, 1200}, {2000, 2000}, {3000, 1500}}));
    ASSERT_EQ(Circuit().Liste_Piste.size(), 2u);
    EXPECT_EQ(Noeuds(*Circuit().Liste_Piste.back()), (std::vector<Point>{{1000, 1200}, {1500, 1200}, {1500, 2000}}));
    EXPECT_EQ(ParRef("R1") == r1, false) << "the copy recorded before the move is back";
    // A second Undo acts as redo and swaps the moved objects back in.
    Controles(tobrik).M_EditionUndo->trigger();
    EXPECT_EQ(ParRef("R1"), r1) << "redo puts the moved object itself back";
    EXPECT_EQ(Point(r1->X, r1->Y), Point(1500, 1700));
}

TEST_F(TobrikEditionTest, ACopyPastedTwiceThenOneDeletedAndUndone)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    // A right click picks the component even where a track ends on it.
    Cliquer(tobrik, 3000, 1500, Qt::RightButton);
    ASSERT_TRUE(ParRef("U1")->Selected);
    Controles(tobrik).M_EditionCopier->trigger();
    // Copying fills the component clipboard with one unselected copy and leaves U1 on the board.
    ASSERT_EQ(Circuit().Liste_CompoPP.size(), 1u);
    EXPECT_FALSE(Circuit().Liste_CompoPP[0]->Selected);

    // The menu Paste floats the copy, which is dropped at (4000, 1500). The Paste button then
    // pastes the clipboard again, and that copy is dropped at (4000, 2500).
    Controles(tobrik).M_EditionColler->trigger();
    Bouger(tobrik, 4000, 1500);
    Cliquer(tobrik, 4000, 1500);
    QTest::mouseClick(Controles(tobrik).MM_Coller, Qt::LeftButton);
    Bouger(tobrik, 4000, 2500);
    Cliquer(tobrik, 4000, 2500);
    EXPECT_EQ(Composants(), (std::set<Point>{{1000, 1200}, {2000, 2000}, {3000, 1500}, {4000, 1500}, {4000, 2500}}));
    ASSERT_EQ(Circuit().Liste_Composant.size(), 5u);
    const auto copie = Circuit().Liste_Composant.back();
    EXPECT_EQ(copie->typec, ParRef("U1")->typec) << "copies share the loaded type";

    // With nothing selected, the right click selects the second copy alone, so Delete removes only
    // that copy.
    QTest::mouseClick(Controles(tobrik).MM_SelectRien, Qt::LeftButton);
    Cliquer(tobrik, 4000, 2500, Qt::RightButton);
    ASSERT_TRUE(copie->Selected);
    QTest::mouseClick(Controles(tobrik).MM_Supprimer, Qt::LeftButton);
    EXPECT_EQ(Composants(), (std::set<Point>{{1000, 1200}, {2000, 2000}, {3000, 1500}, {4000, 1500}}));
    Controles(tobrik).M_EditionUndo->trigger();
    EXPECT_EQ(Composants(), (std::set<Point>{{1000, 1200}, {2000, 2000}, {3000, 1500}, {4000, 1500}, {4000, 2500}}));
    EXPECT_EQ(Circuit().Liste_Piste.size(), 2u);
    EXPECT_EQ(Circuit().Liste_TexteCuivre.size(), 3u);
    EXPECT_EQ(Circuit().Liste_CompoPP.size(), 1u) << "the clipboard is kept";
}

TEST_F(TobrikEditionTest, ADocumentInsertedIntoItselfIsPlacedWithTheMouseAndSaved)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    // The file chooser answers with the open document itself.
    choix.reponses.push_back(carte.string());
    Controles(tobrik).M_EditionInserer->trigger();
    ASSERT_EQ(choix.questions.size(), 1u);
    EXPECT_EQ(choix.questions[0].Sorte, 1);
    EXPECT_EQ(choix.questions[0].Filtre, "*.krb");
    EXPECT_TRUE(textesMess.empty()) << "every type is loaded";
    // Insertion leaves the objects floating in paste mode until a click drops them.
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
    EXPECT_EQ(Circuit().Liste_CompoPP.size(), 3u);
    EXPECT_EQ(Circuit().Liste_CompoAncien.size(), 3u) << "each inserted object recorded as an undo copy";

    // The group's reference point (1600, 2100) is dropped at (1600, 4100).
    Bouger(tobrik, 1600, 4100);
    // The drop shifts the group by (0, +2000). R1 goes from (1000, 1200) to (1000, 3200), U1 from
    // (3000, 1500) to (3000, 3500), and the texts from y 3000 to y 5000.
    Cliquer(tobrik, 1600, 4100);
    EXPECT_EQ(Circuit().Liste_Composant.size(), 6u);
    EXPECT_EQ(Circuit().Liste_Piste.size(), 4u);
    EXPECT_EQ(Circuit().Liste_TexteCuivre.size(), 6u);

    const fs::path resultat = documents.Chemin() / "resultat.krb";
    choix.reponses.push_back(resultat.string());
    Controles(tobrik).Menu_FichierEnregistrerSous->trigger();
    // Reading back the saved file checks what was written rather than what is in memory.
    ASSERT_TRUE(tobrik.Lecture_KRB(resultat));
    EXPECT_EQ(Composants(), (std::set<Point>{{1000, 1200},
                                             {2000, 2000},
                                             {3000, 1500},
                                             {1000, 3200},
                                             {2000, 4000},
                                             {3000, 3500}}));
    ASSERT_EQ(Circuit().Liste_Piste.size(), 4u);
    // The fourth track is the inserted copy of the second one, shifted by 2000: (2600, 2000)
    // becomes (2600, 4000).
    EXPECT_EQ(Noeuds(*Circuit().Liste_Piste[3]), (std::vector<Point>{{2600, 4000}, {3000, 3500}}));
    ASSERT_EQ(Circuit().Liste_TexteCuivre.size(), 6u);
    // The copy of the text at (-500, 3000) keeps its negative x.
    EXPECT_EQ(Point(Circuit().Liste_TexteCuivre[5]->X, Circuit().Liste_TexteCuivre[5]->Y), Point(-500, 5000));
}

TEST_F(TobrikEditionTest, InsertingWithoutTheTypesReportsThemAndARefusedFileChangesNothing)
{
    // The library is not loaded: the three components are reported and left
    // out, the tracks and the copper text float.
    Tobrik& tobrik = Demarrer({});
    choix.reponses.push_back(carte.string());
    Controles(tobrik).M_EditionInserer->trigger();
    ASSERT_EQ(textesMess.size(), 1u);
    EXPECT_NE(textesMess[0].find("\"U1\""), std::string::npos);
    EXPECT_NE(textesMess[0].find("\"Essai\" -> \"_DIL\""), std::string::npos);
    EXPECT_TRUE(Circuit().Liste_CompoPP.empty());
    EXPECT_EQ(Circuit().Liste_PistePP.size(), 2u);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
    // The click drops the two floating tracks onto the empty board.
    Cliquer(tobrik, 2000, 2000);
    ASSERT_EQ(Circuit().Liste_Piste.size(), 2u);

    // A document of a newer version is refused by its header check before
    // the clipboard or the undo sets are touched.
    std::string recent = LireFixture("carte.krb");
    // The 7 characters of the header are swapped to name version 3 instead of 2.
    recent.replace(recent.find("\"KRB\",2"), 7, "\"KRB\",3");
    choix.reponses.push_back(documents.Ecrire("recent.krb", recent).string());
    boite.appels.clear();
    Controles(tobrik).M_EditionInserer->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].titre, application.langue.MessageLangue("ModuleTobrik", "VF_T"));
    EXPECT_EQ(Circuit().Liste_PistePP.size(), 2u);
    // The sets from the earlier paste are still there, so that paste can still be undone.
    EXPECT_EQ(Circuit().Liste_PisteNouveau.size(), 2u) << "the paste can still be undone";
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::SelectionUnParUn);
}

// The library is not loaded and the first track is cut short: nothing of the
// document can be kept, so the clipboard stays, but the components left out
// are still listed.
TEST_F(TobrikEditionTest, ADamagedDocumentThatGivesNothingListsTheUnknownTypesAndPastesNothing)
{
    Tobrik& tobrik = Demarrer({});
    // A placeholder track put in the clipboard beforehand shows whether the clipboard survives the
    // failed insertion.
    Circuit().Liste_PistePP.push_back(std::make_shared<Piste>());
    const std::string complet = LireFixture("carte.krb");
    // The document is cut just before the second node of the first track.
    choix.reponses.push_back(documents.Ecrire("abime.krb", complet.substr(0, complet.find("1500,1200"))).string());
    Controles(tobrik).M_EditionInserer->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte,
              "This document is damaged and nothing could be kept from it. The clipboard is unchanged.");
    ASSERT_EQ(textesMess.size(), 1u);
    EXPECT_NE(textesMess[0].find("\"U1\""), std::string::npos);
    EXPECT_EQ(Circuit().Liste_PistePP.size(), 1u) << "the clipboard is kept";
}

TEST_F(TobrikEditionTest, OpeningSomethingThatIsNoFileSaysSoAndKeepsTheOpenDocument)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    const fs::path tube = documents.Chemin() / "tube.krb";
    // The second entry of FichiersIllisibles creates, at that path, something that is not a
    // readable file.
    FichiersIllisibles()[1].Creer(tube);
    choix.reponses.push_back(tube.string());
    Controles(tobrik).Menu_FichierOuvrir->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte,
              "This is not a file that can be read (it is a folder, a device or a pipe):\n\n" + tube.string());
    // The document that was open keeps its name and its three components.
    EXPECT_EQ(application.etat.NomFichierKRB, carte.string());
    EXPECT_EQ(Circuit().Liste_Composant.size(), 3u);
}

TEST_F(TobrikEditionTest, CtrlNReadsTheLibrariesAgainAndUpdatesTheTypesInPlace)
{
    // A library of the program's folder, of types of its own: the same names
    // in other categories.
    std::string locale = LireFixture("essai.krt");
    // Each quoted category name is replaced, skipping the opening quote at i. The loop runs until
    // no quoted name is left, so the same type names now sit under the category Locale.
    for (const std::string categorie : {"Essai", "Test"})
        for (std::size_t i; (i = locale.find('"' + categorie + '"')) != std::string::npos;)
            locale.replace(i + 1, categorie.size(), "Locale");
    programme.Ecrire("Locale.KRT", locale);
    Tobrik& tobrik = Demarrer({carte.string()});
    // A library added since start-up whose file is gone is neither read nor
    // listed.
    const fs::path disparue = documents.Ecrire("disparue.krt", LireFixture("essai.krt"));
    // This library is added and then deleted before the reload.
    tobrik.AjouterFichierKRT(disparue);
    fs::remove(disparue);
    // Holding the type object lets the test see that it is updated in place rather than replaced.
    const std::shared_ptr<TypeCompo> typeR = ParRef("R1")->typec;
    ASSERT_TRUE(typeR->Liste_Pastille.empty());

    // R gains a pad in the library beside the document.
    std::string modifiee = LireFixture("essai.krt");
    const std::string typeAvant = "\"R\",\"Essai\",\"R\",\"Test\",#FALSE#\r\n0\r\n0\r\n";
    ASSERT_NE(modifiee.find(typeAvant), std::string::npos);
    // The pad count of R goes from 0 to 1, followed by one pad line whose X is -200.
    modifiee.replace(modifiee.find(typeAvant), typeAvant.size(),
                     "\"R\",\"Essai\",\"R\",\"Test\",#FALSE#\r\n0\r\n1\r\n1,80,26,-200,0\r\n");
    // The library beside the document is overwritten at the same path as bibliotheque.
    documents.Ecrire("essai.krt", modifiee);

    // The last category chosen in the place-component panel.
    Controles(tobrik).MC_ListeCateg->setCurrentRow(Controles(tobrik).MC_ListeCateg->count() - 1);
    const QString dernierType = Controles(tobrik).MC_ListeID->item(0)->text();

    boite.appels.clear();
    ASSERT_EQ(Controles(tobrik).Menu_FichierActuKRT->shortcut(), QKeySequence("Ctrl+N"));
    Controles(tobrik).Menu_FichierActuKRT->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].titre, "Tobrik");
    // The message lists the libraries read, one per line ending in CR LF. The library of the
    // program's folder comes first and the document's library second; the deleted library is not
    // listed.
    EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Tobrik", "ActuKRT") + "Locale.KRT\r\n" +
                                         bibliotheque.string() + "\r\n");
    EXPECT_EQ(ParRef("R1")->typec, typeR) << "the very type object is updated";
    ASSERT_EQ(typeR->Liste_Pastille.size(), 1u);
    EXPECT_EQ(typeR->Liste_Pastille[0].X, -200);
    EXPECT_TRUE(application.etat.Vue.ImageFraiche) << "the board is drawn again";
    EXPECT_EQ(Controles(tobrik).MC_ListeCateg->currentRow(), 0) << "the first category highlighted";
    EXPECT_EQ(Controles(tobrik).MC_ListeID->item(0)->text(), dernierType) << "the type list keeps its lines";
}

TEST_F(TobrikEditionTest, NoCommandWhileAGroupFloatsLosesAnObject)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    QTest::mouseClick(Controles(tobrik).MM_SelectTout, Qt::LeftButton);
    const std::size_t objets = ObjetsTenus();
    // Eight objects: three components, two tracks and three copper texts.
    ASSERT_EQ(objets, 8u);

    // The group floats once through Move, and once through Copy followed by Paste.
    for (QPushButton* lancer : {Controles(tobrik).MM_Deplacer, Controles(tobrik).MM_Copier}) {
        QTest::mouseClick(lancer, Qt::LeftButton);
        if (lancer == Controles(tobrik).MM_Copier)
            QTest::mouseClick(Controles(tobrik).MM_Coller, Qt::LeftButton);
        const std::string action = Aiguillage(tobrik).Souris.ActionEnCours;
        ASSERT_TRUE(action == ActionsSouris::Deplacer || action == ActionsSouris::Coller);
        Bouger(tobrik, 1500, 1500);
        const std::size_t flottants = Circuit().Liste_CompoDeplace.size();
        // The clipboard pointers are copied so the test can check that no refused command replaces
        // them.
        const auto pp = Circuit().Liste_CompoPP;

        boite.appels.clear();
        const std::size_t questions = choix.questions.size();
        const ControlesTobrik& controles = Controles(tobrik);
        // These five buttons, then the style, Insert, Undo, New and Open, make the ten refused
        // commands.
        for (QPushButton* bouton : {controles.MM_Deplacer, controles.MM_Couper, controles.MM_Copier,
                                    controles.MM_Coller, controles.MM_Supprimer})
            QTest::mouseClick(bouton, Qt::LeftButton);
        QTest::mouseClick(Controles(tobrik).MM_SelectStyleRect, Qt::LeftButton);
        Controles(tobrik).M_EditionInserer->trigger();
        Controles(tobrik).M_EditionUndo->trigger();
        // Replacing the board would drop the lifted objects into the next one.
        Controles(tobrik).Menu_FichierNouveau->trigger();
        Controles(tobrik).Menu_FichierOuvrir->trigger();
        EXPECT_EQ(boite.appels.size(), 10u) << "each command says why it is refused";
        EXPECT_EQ(choix.questions.size(), questions) << "no file is asked for";
        // The refused style change leaves the one-by-one style checked.
        EXPECT_FALSE(Controles(tobrik).MM_SelectStyleRect->isChecked());
        EXPECT_TRUE(Controles(tobrik).MM_SelectStyleUn->isChecked());
        EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, action);
        EXPECT_EQ(Circuit().Liste_CompoDeplace.size(), flottants);
        EXPECT_EQ(Circuit().Liste_CompoPP, pp);
        EXPECT_EQ(ObjetsTenus(), objets);

        // The click drops the group and ends the action.
        Cliquer(tobrik, 1500, 1500);
        EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::SelectionUnParUn);
    }
    // Dropping the moved group leaves eight objects, and the pasted copy adds eight more, making
    // sixteen.
    EXPECT_EQ(ObjetsTenus(), 2 * objets) << "the moved objects dropped, then a pasted copy of them";
}

TEST_F(TobrikEditionTest, TheExplanationChangesOnlyWithTheActionAndAnEmptyPasteIsAnInformationBox)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    const auto message = [this](const char* cle) {
        return QString::fromStdString(application.langue.MessageLangue("Tobrik", cle));
    };
    // The explanation that was shown when the mode was entered.
    ASSERT_EQ(Controles(tobrik).MM_Explications->text(), message("ModeSourisAdj2")) << "as the mode was entered";

    QTest::mouseClick(Controles(tobrik).MM_Coller, Qt::LeftButton);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Tobrik", "ErreurCollerMsg"));
    EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OK);
    EXPECT_EQ(boite.appels[0].icone, IconeMessage::Information);
    EXPECT_EQ(Controles(tobrik).MM_Explications->text(), message("ModeSourisAdj2"));

    // Commands that leave the action as it was leave its explanation too.
    for (QPushButton* commande : {Controles(tobrik).MM_SelectTout, Controles(tobrik).MM_Copier, Controles(tobrik).MM_Couper, Controles(tobrik).MM_SelectTout,
                                  Controles(tobrik).MM_Supprimer, Controles(tobrik).MM_SelectRien})
        QTest::mouseClick(commande, Qt::LeftButton);
    ASSERT_EQ(Circuit().Liste_CompoPP.size(), 3u) << "the cut components";
    EXPECT_EQ(Controles(tobrik).MM_Explications->text(), message("ModeSourisAdj2"));
    EXPECT_TRUE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled()) << "Cut and Delete modify the document";

    // The style buttons, Move and Paste say what they now wait for.
    QTest::mouseClick(Controles(tobrik).MM_SelectStyleRect, Qt::LeftButton);
    // The rectangle style shows its own explanation, and Move shows the paste explanation while
    // the group floats.
    EXPECT_EQ(Controles(tobrik).MM_Explications->text(), message("SelectRectExplications"));
    QTest::mouseClick(Controles(tobrik).MM_Deplacer, Qt::LeftButton);
    EXPECT_EQ(Controles(tobrik).MM_Explications->text(), message("CollerExplications"));
    Bouger(tobrik, 2000, 2500);
    Cliquer(tobrik, 2000, 2500);
    // After the drop, the one-by-one style shows its explanation, and Paste of the cut components
    // brings back the paste explanation.
    QTest::mouseClick(Controles(tobrik).MM_SelectStyleUn, Qt::LeftButton);
    EXPECT_EQ(Controles(tobrik).MM_Explications->text(), message("SelectUnExplications"));
    QTest::mouseClick(Controles(tobrik).MM_Coller, Qt::LeftButton);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
    EXPECT_EQ(Controles(tobrik).MM_Explications->text(), message("CollerExplications"));
}

TEST_F(TobrikEditionTest, TheColoursAndCopperTextEntriesWorkUnderTheirCaptions)
{
    // A pointer to a member lets one table name the same action in both windows.
    struct Entree {
        QAction* ControlesTobrik::*action;
        const char* francais;
        const char* anglais;
        const char* raccourci;
    };
    const Entree entrees[] = {
        {&ControlesTobrik::M_EditionTexteCU, "Insérer un texte cuivre...", "Insert a copper text...", "Ctrl+W"},
        {&ControlesTobrik::Menu_AffichageCouleurs, "Couleurs...", "Colours...", "Ctrl+Y"},
    };
    Tobrik& anglais = Demarrer({});
    // A window of its own, made after the start-up has translated the first:
    // it keeps the captions of its design.
    EtatApplication etatFrancais;
    // Built straight from its services, this window skips the start-up and keeps its design's
    // French captions.
    Tobrik francais(ServicesFenetres{etatFrancais, programme.Chemin(), boite, afficheur, &choix});
    for (const Entree& entree : entrees) {
        EXPECT_EQ((Controles(francais).*entree.action)->text(), QString(entree.francais));
        EXPECT_EQ((Controles(anglais).*entree.action)->text(), QString(entree.anglais));
        for (Tobrik* tobrik : {&francais, &anglais}) {
            // The shortcuts and the enabled state are the same whichever language the window
            // shows.
            EXPECT_EQ((Controles(*tobrik).*entree.action)->shortcut(), QKeySequence(entree.raccourci)) << entree.francais;
            EXPECT_TRUE((Controles(*tobrik).*entree.action)->isEnabled()) << entree.francais;
        }
    }
}

TEST_F(TobrikEditionTest, CopyThePictureGivesTheBoardPictureAndTheEditEntriesFollowTheMode)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    // Copy the picture gives exactly the image held in the board's buffer.
    Controles(tobrik).Menu_EditionCopierImage->trigger();
    ASSERT_EQ(pressePapiers.images.size(), 1u);
    EXPECT_EQ(pressePapiers.images[0], Controles(tobrik).ImagePCB->Tampon().Image());
    EXPECT_TRUE(Controles(tobrik).M_EditionCouper->isEnabled());
    EXPECT_TRUE(Controles(tobrik).M_EditionInfos->isEnabled());
    EXPECT_TRUE(Controles(tobrik).M_EditionTexteCU->isEnabled());
    EXPECT_TRUE(Controles(tobrik).M_EditionEditeurTypeCompo->isEnabled());
}

} // namespace

// What the track macros and the property windows do through the board
// window's face: fill the clipboard sets and paste them, mark the document
// changed, redraw, and ask whether an edit holds the mouse.
TEST_F(TobrikEditionTest, OtherWindowsPasteMarkAndRedrawThroughTheBoardWindowsFace)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    // The board window is used through the FenetreCircuit face, as the other windows use it.
    FenetreCircuit& fenetre = tobrik;
    // In track drawing mode no track has been started yet, so no edit holds the mouse.
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[ModesSouris::TracerPiste], Qt::LeftButton);
    ASSERT_FALSE(fenetre.EditionEnCours());

    ASSERT_FALSE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());
    fenetre.MarquerDocumentModifie();
    EXPECT_TRUE(application.etat.DocumentModifie);
    EXPECT_TRUE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    const QImage circuit = Controles(tobrik).ImagePCB->Tampon().Image();
    // Clearing the screen picture and the freshness flag shows that the redraw rebuilds the same
    // picture and sets the flag again.
    fenetre.ImageEcran().Cls();
    application.etat.Vue.ImageFraiche = false;
    fenetre.RedessinerCircuit();
    EXPECT_EQ(Controles(tobrik).ImagePCB->Tampon().Image(), circuit);
    EXPECT_TRUE(application.etat.Vue.ImageFraiche);

    // The window's redraw brings linked texts up to date on the board, which
    // drawing itself no longer does, so a save writes the current field.
    auto lie = std::make_shared<TexteCuivre>();
    lie->Lien = 4;
    Circuit().Liste_TexteCuivre.push_back(lie);
    application.etat.InfosCircuit.Projet = "Projet X";
    fenetre.RedessinerCircuit();
    EXPECT_EQ(lie->Valeur, "Projet X");
    // The linked text is removed again so that it does not change the paste below.
    Circuit().Liste_TexteCuivre.pop_back();

    Circuit().Liste_PistePP.clear();
    // The clipboard holds only a copy of the first track. Pasting it switches to multiple
    // selection and floats the copy.
    Circuit().Liste_PistePP.push_back(CopierPiste(*Circuit().Liste_Piste.front()));
    fenetre.CollerGroupe();
    EXPECT_EQ(Aiguillage(tobrik).Souris.ModeSouris, ModesSouris::SelectionMultiple);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
    EXPECT_TRUE(fenetre.EditionEnCours()) << "the pasted group floats until it is dropped";
    // The click drops the copy, which gives a third track and ends the edit.
    Cliquer(tobrik, 2000, 2500);
    EXPECT_EQ(Circuit().Liste_Piste.size(), 3u);
    EXPECT_FALSE(fenetre.EditionEnCours());
}

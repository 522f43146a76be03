#include "core/common/FichierDisque.h"
#include "core/documents/LecteurDocument.h"
#include "core/editor/EtatSouris.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "ui/common/Mess.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/ChoixCoefPast.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/LabelCliquable.h"
#include "ui/editor/PanneauxPrev.h"
#include "ui/editor/CadreCoefPast.h"
#include "ui/editor/Props.h"
#include "ui/common/BoiteImage.h"
#include "ui/editor/TexteCuEdit.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Pixels of the board picture at zoom 1 (0.12 pixel per mil, no scrolling)
// and the grid points of 50 mil from (400, 400) that they snap to.
const QPoint A(120, 96);   // (1000, 800)
const QPoint B(180, 96);   // (1500, 800)
const QPoint C(180, 150);  // (1500, 1250)
const QPoint D(240, 96);   // (2000, 800)

// The program started without a document in a folder of its own, in English
// (the language chooser is cancelled at the first start); the coefficient
// popup, when it opens, is raised twice by its "+10" button and accepted.
class TobrikSourisTest : public ::testing::Test {
protected:
    Tobrik& Demarrer()
    {
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* choix = qobject_cast<LNG_Choix*>(&dialogue)) {
                QTest::mouseClick(choix->Cmd_Annuler, Qt::LeftButton);
            } else if (auto* editeur = qobject_cast<TexteCuEdit*>(&dialogue)) {
                repondreTexte(*editeur);
            } else if (auto* props = qobject_cast<Props*>(&dialogue)) {
                repondreProps(*props);
            } else if (auto* coef = qobject_cast<ChoixCoefPast*>(&dialogue)) {
                QTest::mouseClick(coef->ButP[1], Qt::LeftButton);
                QTest::mouseClick(coef->ButP[1], Qt::LeftButton);
                QTest::mouseClick(coef->BoutonOK, Qt::LeftButton);
            } else {
                dialogue.hide();
            }
        };
        EXPECT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
        application.FenetrePrincipale()->Sortie().Terminer = [] {};
        return *application.FenetrePrincipale();
    }

    void Mode(int index)
    {
        QTest::mouseClick((*Controles(tobrik).ImModeSouris)[static_cast<std::size_t>(index)], Qt::LeftButton);
    }
    void Bouger(QPoint point) { QTest::mouseMove(Controles(tobrik).ImagePCB, point); }
    void Cliquer(QPoint point, Qt::MouseButton bouton = Qt::LeftButton, Qt::KeyboardModifiers touches = {})
    {
        QTest::mouseClick(Controles(tobrik).ImagePCB, bouton, touches, point);
    }
    void Choisir(QListWidget& liste, const QString& texte)
    {
        const QList<QListWidgetItem*> trouves = liste.findItems(texte, Qt::MatchExactly);
        ASSERT_FALSE(trouves.empty()) << texte.toStdString();
        liste.setCurrentItem(trouves.front());
    }
    void ChoisirType(const char* categorie, const char* type)
    {
        Choisir(*Controles(tobrik).MC_ListeCateg, categorie);
        Choisir(*Controles(tobrik).MC_ListeID, type);
    }
    QImage Tampon() const { return Controles(tobrik).ImagePCB->Tampon().Image().copy(); }

    // How the property dialog is answered; cancelled unless a test says.
    std::function<void(Props&)> repondreProps = [](Props& props) {
        QTest::mouseClick(props.BoutonAnnuler, Qt::LeftButton);
    };

    // How the copper-text editor is answered; cancelled unless a test says.
    std::function<void(TexteCuEdit&)> repondreTexte = [](TexteCuEdit& editeur) {
        QTest::mouseClick(editeur.BtAnnuler, Qt::LeftButton);
    };

    DossierProgramme programme;
    DossierTemporaire documents;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
    EtatApplication& etat = application.etat;
    Tobrik& tobrik = Demarrer();
};

struct Attendu {
    const char* type;
    int16_t X, Y, angle, Face;
    const char* Ref;
    int16_t CoefPast;
};

void VerifierComposants(const Liste<Composant>& composants, const std::vector<Attendu>& attendus)
{
    ASSERT_EQ(composants.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        const Composant& c = *composants[i];
        const Attendu& a = attendus[i];
        EXPECT_EQ(c.typec->ID_Alias, a.type) << i;
        EXPECT_EQ(c.X, a.X) << i;
        EXPECT_EQ(c.Y, a.Y) << i;
        EXPECT_EQ(c.angle, a.angle) << i;
        EXPECT_EQ(c.Face, a.Face) << i;
        EXPECT_EQ(c.Ref, a.Ref) << i;
        EXPECT_EQ(c.CoefPast, a.CoefPast) << i;
    }
}

std::vector<std::pair<int16_t, int16_t>> Noeuds(const Piste& piste)
{
    std::vector<std::pair<int16_t, int16_t>> noeuds;
    for (const auto& noeud : piste.Liste_Noeud)
        noeuds.emplace_back(noeud.X, noeud.Y);
    return noeuds;
}

TEST_F(TobrikSourisTest, PlacesTwoComponentsAndATrackUndoesRedoesAndSavesTheirCoordinates)
{
    ASSERT_GE(Controles(tobrik).ImagePCB->width(), 250);
    ASSERT_GE(Controles(tobrik).ImagePCB->height(), 160);
    ASSERT_FLOAT_EQ(etat.Vue.EchelleEcran, 0.12f);

    Mode(2);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ModeSouris, ModesSouris::PlacerComposant);
    EXPECT_TRUE(Controles(tobrik).OptionsMode[2]->isVisible());
    EXPECT_FALSE(Controles(tobrik).OptionsMode[0]->isVisible());
    EXPECT_FALSE(Controles(tobrik).M_EditionColler->isEnabled());
    ChoisirType("Integrated circuits", "DIP 8");
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::CompoNonEtirable);
    Controles(tobrik).MC_Ref->setText("IC1");
    Controles(tobrik).MC_Valeur->setText("NE555");

    Bouger(A);
    EXPECT_EQ(Controles(tobrik).LabelPosition->text(), "600 * 400 (15.24 * 10.16 mm)");
    EXPECT_EQ(Controles(tobrik).ImagePCB->GuideV().x1(), 120);
    EXPECT_EQ(Controles(tobrik).ImagePCB->GuideH().y1(), 96);
    Cliquer(A);
    EXPECT_EQ(Controles(tobrik).LabelPosition->text(), "6 * 4 (15.24 x 10.16 mm)");
    EXPECT_EQ(Controles(tobrik).MC_Ref->text(), "IC2") << "automatic numbering";
    EXPECT_TRUE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    // A resistor on face 2, turned a quarter by the right button, then
    // back and forth by Shift and Alt, with a larger pad coefficient.
    ChoisirType("Resistors", "Resistor 400 mil");
    Controles(tobrik).MC_Ref->setText("R1");
    Controles(tobrik).MC_Face->setCurrentIndex(1);
    QTest::mouseClick(Controles(tobrik).MC_CoefPast, Qt::LeftButton);
    EXPECT_EQ(Controles(tobrik).MC_CoefPastTag, 1200);
    EXPECT_EQ(Controles(tobrik).MC_CoefPast->text(), "120.0%");
    Bouger(D);
    Cliquer(D, Qt::RightButton);
    EXPECT_EQ(Controles(tobrik).MC_Angle->text(), "90");
    EXPECT_EQ(Controles(tobrik).LabelPosition->text(), "1600 * 400 (40.64 * 10.16 mm)") << "a turn is shown as a move";
    Cliquer(D, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(Controles(tobrik).MC_Angle->text(), "89");
    Cliquer(D, Qt::RightButton, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(Controles(tobrik).MC_Angle->text(), "90");
    Cliquer(D);
    VerifierComposants(etat.Circuit.Liste_Composant,
                       {{"DIP 8", 1000, 800, 0, 1, "IC1", 1000}, {"Resistor 400 mil", 2000, 800, 90, 2, "R1", 1200}});

    // A track between them on CU2, 30 mil wide: two corners, then the right
    // button ends it where the mouse is.
    Mode(3);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Piste);
    Controles(tobrik).MP_Largeur->setText("30");
    Controles(tobrik).MP_Face->setCurrentIndex(1);
    Cliquer(A);
    Bouger(B);
    // Undo is refused between two nodes of a track.
    Controles(tobrik).M_EditionUndo->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Tobrik", "UndoCommande"));
    Cliquer(B);
    Bouger(C);
    Cliquer(C, Qt::RightButton);
    ASSERT_EQ(etat.Circuit.Liste_Piste.size(), 1u);
    const Piste* piste = etat.Circuit.Liste_Piste[0].get();
    using Noeud = std::pair<int16_t, int16_t>;
    const std::vector<Noeud> noeuds{{1000, 800}, {1500, 800}, {1500, 1250}};
    EXPECT_EQ(Noeuds(*piste), noeuds);
    EXPECT_EQ(piste->Largeur, 30);
    EXPECT_EQ(piste->Face, 2);

    // Undo takes the track off and the next toggle puts the very same back.
    Controles(tobrik).M_EditionUndo->trigger();
    EXPECT_TRUE(etat.Circuit.Liste_Piste.empty());
    EXPECT_EQ(etat.Circuit.Liste_Composant.size(), 2u);
    Controles(tobrik).M_EditionUndo->trigger();
    ASSERT_EQ(etat.Circuit.Liste_Piste.size(), 1u);
    EXPECT_EQ(etat.Circuit.Liste_Piste[0].get(), piste);
    EXPECT_EQ(boite.appels.size(), 1u);

    const fs::path fichier = documents.Chemin() / "deux.krb";
    choix.reponses.push_back(fichier.string());
    Controles(tobrik).Menu_FichierEnregistrer->trigger();
    EXPECT_FALSE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());
    const LectureDocument lu = LireDocument(LireFichierEntier(fichier).value_or(""), etat.Circuit.Liste_TypeCompo,
                                            application.langue, boite);
    ASSERT_EQ(lu.Issue, IssueLecture::Lu);
    VerifierComposants(lu.Document.Liste_Composant,
                       {{"DIP 8", 1000, 800, 0, 1, "IC1", 1000}, {"Resistor 400 mil", 2000, 800, 90, 2, "R1", 1200}});
    ASSERT_EQ(lu.Document.Liste_Piste.size(), 1u);
    EXPECT_EQ(Noeuds(*lu.Document.Liste_Piste[0]), noeuds);
    EXPECT_EQ(lu.Document.Liste_Piste[0]->Largeur, 30);

    // Reopened, the board is the same; nothing is left to undo.
    choix.reponses.push_back(fichier.string());
    Controles(tobrik).Menu_FichierOuvrir->trigger();
    VerifierComposants(etat.Circuit.Liste_Composant,
                       {{"DIP 8", 1000, 800, 0, 1, "IC1", 1000}, {"Resistor 400 mil", 2000, 800, 90, 2, "R1", 1200}});
    ASSERT_EQ(etat.Circuit.Liste_Piste.size(), 1u);
    EXPECT_EQ(Noeuds(*etat.Circuit.Liste_Piste[0]), noeuds);
    Controles(tobrik).M_EditionUndo->trigger();
    EXPECT_EQ(boite.appels.back().texte, application.langue.MessageLangue("Tobrik", "Undo"));
}

TEST_F(TobrikSourisTest, GhostsLeaveTheBackBufferAsItWasWhenTheirModeIsLeft)
{
    Mode(2);
    ChoisirType("Integrated circuits", "DIP 8");
    const QImage propre = Tampon();
    Bouger(A);
    Bouger(B);
    EXPECT_NE(Tampon(), propre);
    EXPECT_FALSE(etat.Vue.ImageFraiche);
    Mode(3);
    EXPECT_EQ(Tampon(), propre);
    EXPECT_TRUE(etat.Vue.ImageFraiche);

    // A track left half drawn is dropped with its rubber band: the next
    // track starts from no nodes.
    Cliquer(A);
    Bouger(B);
    Cliquer(B);
    Bouger(C);
    EXPECT_NE(Tampon(), propre);
    Mode(2);
    EXPECT_EQ(Tampon(), propre);
    EXPECT_TRUE(Aiguillage(tobrik).Trace.Trace.PisteFlottante->Liste_Noeud.empty());
    EXPECT_TRUE(etat.Circuit.Liste_Piste.empty());
    Mode(3);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Piste);
}

TEST_F(TobrikSourisTest, TheGridOriginTakesTheNextClickAndHoldsTheModeUntilThen)
{
    Mode(3);
    Controles(tobrik).Menu_GrilleOrigine->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Tobrik", "GrilleOrigineMsg"));

    // Pending, it refuses a mode change and a second one-shot command.
    Mode(2);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ModeSouris, ModesSouris::TracerPiste);
    EXPECT_EQ(boite.appels.back().texte, application.langue.MessageLangue("Tobrik", "ImModeSourisChangeMsg"));
    Controles(tobrik).Menu_GrilleOrigine->trigger();
    EXPECT_EQ(boite.appels.back().texte, application.langue.MessageLangue("Tobrik", "ActionPonctuelleMsg"));
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Origine);

    // The right button sets it too; the click's label still counts from the
    // old origin, the next move from the new one. No track was started.
    Cliquer(B, Qt::RightButton);
    EXPECT_EQ(etat.Vue.OrigineX, 1500);
    EXPECT_EQ(etat.Vue.OrigineY, 800);
    EXPECT_EQ(Controles(tobrik).LabelPosition->text(), "11 * 4 (27.94 x 10.16 mm)");
    Bouger(B);
    EXPECT_EQ(Controles(tobrik).LabelPosition->text(), "0 * 0 (0 * 0 mm)");
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Piste);
    EXPECT_FALSE(Aiguillage(tobrik).Souris.ActionPonctuelle);
    EXPECT_TRUE(Aiguillage(tobrik).Trace.Trace.PisteFlottante->Liste_Noeud.empty());
    EXPECT_FALSE(etat.DocumentModifie);
}

TEST_F(TobrikSourisTest, AddingALibraryListsItsNewCategoriesRecordsItsPathAndReportsClashes)
{
    const QKeySequence ctrlL("Ctrl+L");
    ASSERT_EQ(Controles(tobrik).Menu_FichierOuvrirKRT->shortcut(), ctrlL);
    ASSERT_TRUE(Controles(tobrik).Menu_FichierOuvrirKRT->isEnabled());
    const int categories = Controles(tobrik).MC_ListeCateg->count();

    // Cancelled: nothing changes.
    Controles(tobrik).Menu_FichierOuvrirKRT->trigger();
    ASSERT_EQ(choix.questions.size(), 1u);
    EXPECT_EQ(choix.questions[0].Sorte, 1);
    EXPECT_EQ(choix.questions[0].Filtre, "*.krt");
    EXPECT_TRUE(tobrik.Bibliotheques().Liste_KRT.empty());

    const fs::path audio = documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "bibliotheques" / "anglais1.krt",
                                            "audio.krt");
    const fs::path doublon = documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "bibliotheques" / "doublon.krt",
                                              "doublon.krt");
    const int fenetres = afficheur.appels;
    choix.reponses = {audio.string(), doublon.string()};
    Controles(tobrik).Menu_FichierOuvrirKRT->trigger();
    ASSERT_EQ(Controles(tobrik).MC_ListeCateg->count(), categories + 1);
    EXPECT_EQ(Controles(tobrik).MC_ListeCateg->item(categories)->text(), "Audio");
    EXPECT_EQ(Controles(tobrik).MC_ListeCateg->currentRow(), 0);
    ASSERT_EQ(tobrik.Bibliotheques().Liste_KRT.size(), 1u);
    EXPECT_EQ(tobrik.Bibliotheques().Liste_KRT[0].Path, audio.string());
    EXPECT_EQ(afficheur.appels, fenetres);

    // Its category leads to its type, named with the prefix.
    Mode(2);
    ChoisirType("Audio", "_Amp");
    ASSERT_TRUE(Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi);
    EXPECT_EQ(Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi->ID, "_Ampli");

    // Two types of one name: both loaded, the clash shown in the long-message
    // window; their category is listed already.
    Controles(tobrik).Menu_FichierOuvrirKRT->trigger();
    EXPECT_EQ(Controles(tobrik).MC_ListeCateg->count(), categories + 1);
    ASSERT_EQ(tobrik.Bibliotheques().Liste_KRT.size(), 2u);
    EXPECT_EQ(afficheur.appels, fenetres + 1);
    const Mess* mess = tobrik.findChild<Mess*>();
    ASSERT_NE(mess, nullptr);
    const std::string texte = mess->Message->toPlainText().toStdString();
    EXPECT_EQ(texte.rfind(application.langue.MessageLangue("Tobrik", "OuvrirKrtPb1"), 0), 0u);
    EXPECT_NE(texte.find(doublon.string()), std::string::npos);
}

TEST_F(TobrikSourisTest, ALibraryOfTheCommandLineStillLetsStartUpFillTheTypeList)
{
    // The library's categories are listed, and the first one selected, before
    // start-up fills the lists: the type list is filled all the same.
    const fs::path audio = documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "bibliotheques" / "anglais1.krt",
                                            "audio.krt");
    BoiteMessageEnregistree boite2;
    AfficheurModalProgramme afficheur2;
    ApplicationTobrik suivante{programme.Chemin(), boite2, afficheur2, &choix};
    ASSERT_EQ(suivante.Demarrer({audio.string()}), SuiteProgramme::Continuer);
    Tobrik& autre = *suivante.FenetrePrincipale();
    autre.Sortie().Terminer = [] {};
    EXPECT_EQ(Controles(autre).MC_ListeCateg->currentRow(), 0);
    EXPECT_GT(Controles(autre).MC_ListeID->count(), 0);
    EXPECT_FALSE(Aiguillage(autre).Placer.Placement.TypeCompoChoisi) << "no type is chosen before the mode is entered";
    QTest::mouseClick((*Controles(autre).ImModeSouris)[2], Qt::LeftButton);
    ASSERT_TRUE(Aiguillage(autre).Placer.Placement.TypeCompoChoisi);
    EXPECT_EQ(Aiguillage(autre).Placer.Placement.TypeCompoChoisi->ID_Alias,
              Controles(autre).MC_ListeID->item(0)->text().toStdString());
}

TEST_F(TobrikSourisTest, TheListsShowThePreviewsTheBoardHidesThemAndAStretchableTypeTakesTwoClicks)
{
    Mode(2);
    EXPECT_FALSE(Controles(tobrik).Prev->Visibles()) << "entering the mode shows nothing yet";
    QTest::mouseMove(Controles(tobrik).MC_ListeID->viewport(), QPoint(5, 5));
    EXPECT_TRUE(Controles(tobrik).Prev->Visibles());
    // The panes lie over the board picture: the mouse on its way to the
    // board passes over them, which dismisses them, then reaches the board,
    // which stops the previews.
    Bouger(A);
    EXPECT_FALSE(Controles(tobrik).Prev->Visibles());
    EXPECT_TRUE(Controles(tobrik).Prev->PrevDemarree);
    QTest::mouseMove(Controles(tobrik).MC_ListeID->viewport(), QPoint(5, 5));
    EXPECT_FALSE(Controles(tobrik).Prev->Visibles()) << "dismissed, the lists do not bring them back";
    Bouger(A);
    EXPECT_FALSE(Controles(tobrik).Prev->PrevDemarree);

    Choisir(*Controles(tobrik).MC_ListeCateg, "Miscellaneous");
    Choisir(*Controles(tobrik).MC_ListeID, "Wire strap");
    EXPECT_TRUE(Controles(tobrik).Label5->isVisible());
    EXPECT_FALSE(Controles(tobrik).MC_Angle->isVisible());
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::CompoEtirable);
    Bouger(A);
    Cliquer(A);
    Bouger(C);
    // Turned end for end: the fixed end is now the second one.
    Cliquer(C, Qt::RightButton);
    Cliquer(C);
    ASSERT_EQ(etat.Circuit.Liste_Composant.size(), 1u);
    const Composant& strap = *etat.Circuit.Liste_Composant[0];
    EXPECT_EQ(std::tie(strap.X, strap.Y, strap.X2, strap.Y2),
              std::make_tuple(int16_t{1500}, int16_t{1250}, int16_t{1000}, int16_t{800}));
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::CompoEtirable);
}

} // namespace

// A user's session: a copper text written in the editor, turned twice
// backwards and placed; then the pointer takes a component, which takes a new
// reference from the panel, moves, turns and goes down. The saved document
// holds both as they were placed.
TEST_F(TobrikSourisTest, ACopperTextAndADraggedComponentAreSavedAsPlaced)
{
    Mode(2);
    ChoisirType("Integrated circuits", "DIP 8");
    Controles(tobrik).MC_Ref->setText("IC1");
    Bouger(A);
    Cliquer(A);

    repondreTexte = [](TexteCuEdit& editeur) {
        QTest::keyClicks(editeur.FValeur, "GND");
        editeur.FFace->setCurrentIndex(1);
        QTest::mouseClick(editeur.BtOK, Qt::LeftButton);
    };
    QTest::keyClick(Controles(tobrik).ImagePCB, Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::TexteCu);
    EXPECT_TRUE(Controles(tobrik).OptionsModeTxtCu->isVisible());
    EXPECT_EQ(Controles(tobrik).MT_Face->currentIndex(), 1);
    Bouger(C);
    Cliquer(C, Qt::RightButton, Qt::ShiftModifier);
    Cliquer(C, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(Controles(tobrik).MT_Angle->text(), "-180");
    Cliquer(B);
    EXPECT_FALSE(Controles(tobrik).OptionsModeTxtCu->isVisible());
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::CompoNonEtirable);
    ASSERT_EQ(etat.Circuit.Liste_TexteCuivre.size(), 1u);

    Mode(1);
    EXPECT_EQ(Controles(tobrik).MR_Explications->text(),
              QString::fromStdString(application.langue.MessageLangue("Tobrik", "EP_Rien")));
    Cliquer(A);
    ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::DeplacerComposant);
    EXPECT_TRUE(Controles(tobrik).MR_Ref->isVisible());
    EXPECT_TRUE(Controles(tobrik).MR_Angle->isVisible());
    EXPECT_FALSE(Controles(tobrik).MR_Largeur->isVisible());
    EXPECT_EQ(Controles(tobrik).MR_Ref->text(), "IC1");
    EXPECT_EQ(Controles(tobrik).MR_Face->count(), 4);
    EXPECT_TRUE(etat.Circuit.Liste_Composant.empty());
    Controles(tobrik).MR_Ref->setText("U1");
    QTest::mouseClick(Controles(tobrik).MR_CoefPast, Qt::RightButton);
    EXPECT_EQ(Controles(tobrik).MR_CoefPastTag, 1200);
    EXPECT_EQ(Controles(tobrik).MR_CoefPast->text(), "120.0%");
    Bouger(D);
    Cliquer(D, Qt::RightButton);
    EXPECT_EQ(Controles(tobrik).MR_Angle->text(), "90");
    Cliquer(D);
    EXPECT_FALSE(Controles(tobrik).MR_Ref->isVisible());
    EXPECT_FALSE(Controles(tobrik).MR_Face->isVisible());
    VerifierComposants(etat.Circuit.Liste_Composant, {{"DIP 8", 2000, 800, 90, 1, "U1", 1200}});

    const fs::path fichier = documents.Chemin() / "texte.krb";
    choix.reponses.push_back(fichier.string());
    Controles(tobrik).Menu_FichierEnregistrer->trigger();
    const LectureDocument lu = LireDocument(LireFichierEntier(fichier).value_or(""), etat.Circuit.Liste_TypeCompo,
                                            application.langue, boite);
    ASSERT_EQ(lu.Issue, IssueLecture::Lu);
    VerifierComposants(lu.Document.Liste_Composant, {{"DIP 8", 2000, 800, 90, 1, "U1", 1200}});
    ASSERT_EQ(lu.Document.Liste_TexteCuivre.size(), 1u);
    const TexteCuivre& texte = *lu.Document.Liste_TexteCuivre[0];
    EXPECT_EQ(std::tie(texte.X, texte.Y, texte.angle, texte.Face), std::tuple(1500, 800, -180, 2));
    EXPECT_EQ(texte.Valeur, "GND");
    EXPECT_EQ(texte.FName, "Arial");
    EXPECT_EQ(texte.FSize, 8.0f);
    EXPECT_EQ(texte.Lien, 8);
}

namespace {

// Any sequence of moves and right clicks of every drag, then the drop, leaves
// the picture as a full redraw of the resulting board draws it (the object
// alone on the board, so that the drop drawing it on top changes nothing).
TEST_F(TobrikSourisTest, EveryDragLeavesThePictureAsAFullRedrawWouldDrawIt)
{
    const auto type = [&](const char* id) {
        for (const auto& t : etat.Circuit.Liste_TypeCompo)
            if (t->ID_Alias == id)
                return t;
        return std::shared_ptr<TypeCompo>();
    };
    const auto piste = [&] {
        auto p = std::make_shared<Piste>();
        for (auto [x, y] : {std::pair{1000, 800}, {1500, 800}, {2000, 800}, {2000, 1250}})
            p->AddNoeud(static_cast<int16_t>(x), static_cast<int16_t>(y));
        etat.Circuit.Liste_Piste.push_back(p);
    };
    const auto compo = [&](const char* id, int16_t x, int16_t y, int16_t x2, int16_t y2) {
        auto c = std::make_shared<Composant>();
        c->typec = type(id), c->X = x, c->Y = y, c->X2 = x2, c->Y2 = y2, c->Ref = "R";
        ASSERT_TRUE(c->typec) << id;
        etat.Circuit.Liste_Composant.push_back(c);
    };
    const auto texte = [&] {
        auto t = std::make_shared<TexteCuivre>();
        t->X = 1500, t->Y = 1000, t->Valeur = "T1", t->FTransparent = true;
        etat.Circuit.Liste_TexteCuivre.push_back(t);
    };
    const struct {
        const char* nom;
        QPoint prise;
        std::string_view action;
    } cas[] = {
        {"track", QPoint(150, 96), ActionsSouris::DeplacerPiste},
        {"node", B, ActionsSouris::BougerNoeud},
        {"component", C, ActionsSouris::DeplacerComposant},
        {"end 1", A, ActionsSouris::BougerPastille1},
        {"end 2", C, ActionsSouris::BougerPastille2},
        {"text", QPoint(180, 120), ActionsSouris::DeplacerTexteCuivre},
    };
    const std::vector<std::vector<std::pair<QPoint, Qt::KeyboardModifiers>>> suites = {
        {{QPoint(140, 110), Qt::NoModifier}, {QPoint(170, 120), Qt::ControlModifier},
         {QPoint(150, 100), Qt::ShiftModifier | Qt::AltModifier}},
        {{QPoint(200, 130), Qt::ShiftModifier}, {QPoint(130, 90), Qt::AltModifier}},
        {},
    };
    Mode(1);
    for (const auto& c : cas)
        for (std::size_t n = 0; n < suites.size(); ++n) {
            const std::string nom = std::string(c.nom) + " " + std::to_string(n);
            etat.Circuit.Liste_Piste.clear();
            etat.Circuit.Liste_Composant.clear();
            etat.Circuit.Liste_TexteCuivre.clear();
            const std::string_view quoi = c.nom;
            if (quoi == "track" || quoi == "node")
                piste();
            else if (quoi == "component")
                compo("DIP 8", 1500, 1250, 0, 0);
            else if (quoi == "text")
                texte();
            else
                compo("Wire strap", 1000, 800, 1500, 1250);
            tobrik.RedessinerCircuit();
            Cliquer(c.prise);
            ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, c.action) << nom;
            for (const auto& [point, touches] : suites[n]) {
                Bouger(point);
                Cliquer(point, Qt::RightButton, touches);
            }
            Bouger(QPoint(160, 115));
            Cliquer(QPoint(160, 115));
            EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Pointeur) << nom;
            const QImage apres = Tampon();
            tobrik.RedessinerCircuit();
            EXPECT_EQ(apres, Tampon()) << nom;
        }
}

// A copper text placed while a track is drawn or a pasted group floats: once
// the track is ended or the group pasted, the picture is the full redraw's.
TEST_F(TobrikSourisTest, ACopperTextPlacedInTheMiddleOfAnotherActionLeavesNoStrayGhost)
{
    repondreTexte = [](TexteCuEdit& editeur) {
        editeur.FValeur->setText("T");
        QTest::mouseClick(editeur.BtOK, Qt::LeftButton);
    };
    const auto inserer = [&] {
        Controles(tobrik).M_EditionTexteCU->trigger();
        ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::TexteCu);
        Bouger(QPoint(200, 60));
        Cliquer(QPoint(200, 60), Qt::RightButton);
        Bouger(QPoint(210, 50));
        Cliquer(QPoint(210, 50));
    };

    Mode(3);
    Cliquer(A);
    Bouger(B);
    inserer();
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Piste2);
    Bouger(C);
    Cliquer(C, Qt::RightButton);
    ASSERT_EQ(etat.Circuit.Liste_Piste.size(), 1u);
    QImage apres = Tampon();
    tobrik.RedessinerCircuit();
    EXPECT_EQ(apres, Tampon()) << "track";

    Mode(0);
    Controles(tobrik).MM_SelectTout->click();
    Controles(tobrik).MM_Copier->click();
    Controles(tobrik).MM_Coller->click();
    ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
    Bouger(QPoint(100, 200));
    inserer();
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
    Bouger(QPoint(110, 230));
    Cliquer(QPoint(110, 230));
    EXPECT_EQ(etat.Circuit.Liste_TexteCuivre.size(), 3u);
    apres = Tampon();
    tobrik.RedessinerCircuit();
    EXPECT_EQ(apres, Tampon()) << "pasted group";
}

} // namespace

// Editing a copper text fills the editor from it; Annuler leaves the text as
// it was, OK copies the editor's values back (place and angle kept) and
// modifies the document. After the close box the next use starts afresh.
TEST_F(TobrikSourisTest, EditingACopperTextChangesItOnlyOnOk)
{
    TexteCuivre texte;
    texte.Lien = 5, texte.FName = "Police inconnue", texte.FSize = 12, texte.X = 700, texte.angle = 90;
    AccesTobrik::EditerTexteCuivre(tobrik, texte);
    EXPECT_EQ(texte.Lien, 5);
    EXPECT_EQ(texte.FName, "Police inconnue");
    EXPECT_FALSE(etat.DocumentModifie);

    repondreTexte = [](TexteCuEdit& editeur) {
        EXPECT_FALSE(editeur.FValeur->isEnabled());
        EXPECT_EQ(editeur.FSize->text(), "12");
        editeur.FLien[TexteCuEdit::LienLibre]->click();
        editeur.FValeur->setText("VCC");
        QTest::mouseClick(editeur.BtOK, Qt::LeftButton);
    };
    AccesTobrik::EditerTexteCuivre(tobrik, texte);
    EXPECT_EQ(texte.Lien, 8);
    EXPECT_EQ(texte.Valeur, "VCC");
    EXPECT_EQ(texte.FName, "Arial");
    EXPECT_EQ(texte.FSize, 12.0f);
    EXPECT_EQ(std::tie(texte.X, texte.angle), std::tuple(700, 90));
    EXPECT_TRUE(etat.DocumentModifie);

    TexteCuEdit* premier = nullptr;
    repondreTexte = [&premier](TexteCuEdit& editeur) {
        premier = &editeur;
        editeur.close();
    };
    AccesTobrik::EditerTexteCuivre(tobrik, texte);
    EXPECT_EQ(texte.Valeur, "VCC");
    repondreTexte = [&premier](TexteCuEdit& editeur) {
        EXPECT_EQ(editeur.FSize->text(), "8") << "a fresh load";
        EXPECT_TRUE(editeur.FValeur->text().isEmpty());
        QTest::mouseClick(editeur.BtAnnuler, Qt::LeftButton);
    };
    Controles(tobrik).M_EditionTexteCU->trigger();
    EXPECT_TRUE(etat.Circuit.Liste_TexteCuivre.empty());
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::SelectionUnParUn);
}

namespace {

// A drag with the left button over a wheel, `pixels` upward, the pointer
// first resting where the press comes as it does before a press.
void TirerMolette(BoiteImage& roue, int pixels)
{
    const QPoint depart(5, 100);
    QMouseEvent survol(QEvent::MouseMove, QPointF(depart), roue.mapToGlobal(QPointF(depart)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&roue, &survol);
    QTest::mousePress(&roue, Qt::LeftButton, {}, depart);
    QTest::mouseMove(&roue, depart - QPoint(0, pixels));
    QTest::mouseRelease(&roue, Qt::LeftButton, {}, depart - QPoint(0, pixels));
}

} // namespace

// A Shift-click in pointer mode opens the component's dialog: the board
// follows the reference and the hundreds wheel at once, OK keeps them, and
// the saved document holds them; the component never leaves its place.
TEST_F(TobrikSourisTest, AShiftClickEditsAComponentLiveAndTheDocumentSavesIt)
{
    Mode(2);
    ChoisirType("Integrated circuits", "DIP 8");
    Controles(tobrik).MC_Ref->setText("IC1");
    Bouger(A);
    Cliquer(A);
    Mode(1);
    ASSERT_EQ(etat.Circuit.Liste_Composant.size(), 1u);
    const auto compo = etat.Circuit.Liste_Composant[0];

    bool vu = false;
    repondreProps = [&](Props& props) {
        vu = true;
        EXPECT_TRUE(compo->Selected);
        EXPECT_TRUE(props.Ref->isVisible());
        EXPECT_TRUE(props.CoefPast->isVisible());
        EXPECT_FALSE(props.Largeur->isVisible());
        EXPECT_FALSE(props.Largeur->isEnabled());
        EXPECT_EQ(props.Ref->text(), "IC1");
        EXPECT_EQ(props.Face->count(), 4);
        EXPECT_EQ(props.Face->currentIndex(), 0);
        EXPECT_EQ(props.Face->itemText(3), "Face 2 cms (CU1)");
        EXPECT_EQ(props.Molettes->Valeur->text(), "100.0%");
        props.Ref->setText("U7");
        EXPECT_EQ(compo->Ref, "U7") << "the board follows each keystroke";
        TirerMolette(*props.Molettes->Img[1], 16);
        EXPECT_EQ(compo->CoefPast, 1200);
        EXPECT_EQ(props.Molettes->Valeur->text(), "120.0%");
        QTest::mouseClick(props.BoutonOK, Qt::LeftButton);
    };
    Cliquer(A, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_TRUE(vu);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Pointeur);
    EXPECT_FALSE(compo->Selected);
    EXPECT_EQ(etat.Circuit.Liste_Composant, (Liste<Composant>{compo}));
    EXPECT_EQ(etat.Circuit.Liste_CompoNouveau, (Liste<Composant>{compo}));
    ASSERT_EQ(etat.Circuit.Liste_CompoAncien.size(), 1u);
    EXPECT_EQ(etat.Circuit.Liste_CompoAncien[0]->Ref, "IC1");
    EXPECT_TRUE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    const fs::path fichier = documents.Chemin() / "proprietes.krb";
    choix.reponses.push_back(fichier.string());
    Controles(tobrik).Menu_FichierEnregistrer->trigger();
    const LectureDocument lu = LireDocument(LireFichierEntier(fichier).value_or(""), etat.Circuit.Liste_TypeCompo,
                                            application.langue, boite);
    ASSERT_EQ(lu.Issue, IssueLecture::Lu);
    VerifierComposants(lu.Document.Liste_Composant, {{"DIP 8", 1000, 800, 0, 1, "U7", 1200}});
}

// Annuler after changing the reference, the value, the face and the
// coefficient puts all four back, and the caller's redraw leaves the picture
// as it was; face 2 shows at once, mirrored, while the dialog is open. OK
// without a change still marks the document modified. The dialog opens at the
// main window's corner, raised to 0 when that lies off the screen.
TEST_F(TobrikSourisTest, ThePropertyDialogCancelsEveryChangeAndOkAloneMarksTheDocument)
{
    Mode(2);
    ChoisirType("Integrated circuits", "DIP 8");
    Controles(tobrik).MC_Ref->setText("IC1");
    Bouger(A);
    Cliquer(A);
    Mode(1);
    const auto compo = etat.Circuit.Liste_Composant.at(0);
    compo->Valeur = "555";
    tobrik.RedessinerCircuit();
    const QImage avant = Tampon();
    tobrik.move(-400, -300);

    repondreProps = [&](Props& props) {
        EXPECT_EQ(props.pos(), QPoint(0, 0));
        props.Ref->setText("U9");
        props.TxtValeur->setText("NE556");
        const QImage face1 = Tampon();
        props.Face->setCurrentIndex(1);
        EXPECT_EQ(compo->Face, 2);
        EXPECT_NE(Tampon(), face1) << "the mirrored component is drawn at once";
        QTest::mouseClick(props.Molettes->ButM[0], Qt::LeftButton);
        EXPECT_EQ(compo->CoefPast, 1000) << "below 10.0 % nothing happens";
        QTest::mouseClick(props.Molettes->ButP[0], Qt::LeftButton);
        EXPECT_EQ(compo->CoefPast, 2000);
        QTest::mouseClick(props.BoutonAnnuler, Qt::LeftButton);
    };
    etat.DocumentModifie = false;
    Cliquer(A, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(std::tie(compo->Ref, compo->Valeur, compo->Face, compo->CoefPast),
              std::tuple("IC1", "555", 1, 1000));
    EXPECT_EQ(Tampon(), avant);
    EXPECT_FALSE(etat.DocumentModifie);

    repondreProps = [](Props& props) { props.close(); };
    Cliquer(A, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(etat.DocumentModifie) << "the close box counts as Annuler";

    repondreProps = [](Props& props) { QTest::mouseClick(props.BoutonOK, Qt::LeftButton); };
    Cliquer(A, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_TRUE(etat.DocumentModifie);
    EXPECT_EQ(compo->Ref, "IC1");
}

// The width box brings any width into 9..1000 as it is typed, and a stored
// width outside the range shows normalised: OK stores it so, Annuler keeps the
// stored one. The track's dialog hides the component's controls.
TEST_F(TobrikSourisTest, TheTrackDialogNormalisesTheWidthAsTyped)
{
    const struct {
        const char* nom;
        int16_t stocke;
        const char* tape;  // nullptr: nothing typed
        bool ok;
        int16_t pendant, apres;
    } cas[] = {
        {"\"5\" gives 9", 50, "5", true, 9, 9},
        {"\"1500\" gives 1500 mod 1001", 50, "1500", true, 499, 499},
        {"a stored 2000 kept by Annuler", 2000, nullptr, false, 999, 2000},
        {"a stored 2000 normalised by OK", 2000, nullptr, true, 999, 999},
        {"a stored 3 kept by Annuler", 3, nullptr, false, 9, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Piste piste;
        piste.AddNoeud(1000, 1000);
        piste.AddNoeud(2000, 1000);
        piste.Largeur = c.stocke;
        repondreProps = [&](Props& props) {
            EXPECT_FALSE(props.Ref->isVisible());
            EXPECT_FALSE(props.CoefPast->isVisible());
            EXPECT_FALSE(props.Molettes->ButP[0]->isEnabled());
            EXPECT_TRUE(props.Largeur->isVisible());
            EXPECT_EQ(props.Face->count(), 2);
            if (c.tape)
                props.Largeur->setText(c.tape);
            EXPECT_EQ(props.Largeur->text(), c.tape ? QString(c.tape) : QString::number(c.stocke));
            EXPECT_EQ(piste.Largeur, c.pendant);
            props.Face->setCurrentIndex(1);
            EXPECT_EQ(piste.Face, 2);
            QTest::mouseClick(c.ok ? props.BoutonOK : props.BoutonAnnuler, Qt::LeftButton);
        };
        AccesTobrik::ProprietesPiste(tobrik, piste);
        EXPECT_EQ(piste.Largeur, c.apres);
        EXPECT_EQ(piste.Face, c.ok ? 2 : 1);
    }
}

namespace {

// The two roads out of the program: File > Quit and the main window's close
// box.
std::vector<std::pair<const char*, std::function<void(Tobrik&)>>> Sorties()
{
    return {{"File > Quit", [](Tobrik& tobrik) { Controles(tobrik).Menu_FichierQuitter->trigger(); }},
            {"close box", [](Tobrik& tobrik) { tobrik.close(); }}};
}

// A component lifted off the board by the pointer, by Move or pasted floats
// on no board list: both roads out refuse with the word New and Open give,
// and the object is still there to be put down. The one component was put
// down unsaved, and the board lists are empty while it floats.
TEST_F(TobrikSourisTest, QuitWaitsWhileADraggedMovedOrPastedObjectFloats)
{
    int terminaisons = 0;
    tobrik.Sortie().Terminer = [&terminaisons] { ++terminaisons; };
    tobrik.show();
    Mode(2);
    ChoisirType("Integrated circuits", "DIP 8");
    // A move to where the cursor already is makes no event: B first.
    Bouger(B);
    Bouger(A);
    Cliquer(A);
    ASSERT_EQ(etat.Circuit.Liste_Composant.size(), 1u);
    const ControlesTobrik& controles = Controles(tobrik);
    const struct {
        const char* nom;
        std::function<void()> lever;
        std::string_view action;
    } cas[] = {
        {"pointer drag",
         [&] {
             Mode(1);
             Cliquer(A);
         },
         ActionsSouris::DeplacerComposant},
        {"Move",
         [&] {
             Mode(0);
             QTest::mouseClick(controles.MM_SelectTout, Qt::LeftButton);
             QTest::mouseClick(controles.MM_Deplacer, Qt::LeftButton);
         },
         ActionsSouris::Deplacer},
        {"Paste",
         [&] {
             QTest::mouseClick(controles.MM_SelectTout, Qt::LeftButton);
             QTest::mouseClick(controles.MM_Copier, Qt::LeftButton);
             QTest::mouseClick(controles.MM_Coller, Qt::LeftButton);
         },
         ActionsSouris::Coller},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.lever();
        ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, c.action);
        Bouger(B);
        for (const auto& [road, quitter] : Sorties()) {
            SCOPED_TRACE(road);
            boite.appels.clear();
            quitter(tobrik);
            ASSERT_EQ(boite.appels.size(), 1u);
            EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Tobrik", "CommandeRefuseeMsg"));
            EXPECT_EQ(terminaisons, 0);
            EXPECT_TRUE(tobrik.isVisible());
            EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, c.action);
        }
        Cliquer(B);
        EXPECT_NE(Aiguillage(tobrik).Souris.ActionEnCours, c.action);
    }
    EXPECT_EQ(etat.Circuit.Liste_Composant.size(), 2u) << "the one put down again, and its pasted copy";
    EXPECT_TRUE(etat.Circuit.Liste_CompoDeplace.empty());
}

// A track between two nodes, or a wire strap with one end fixed, is the
// user's work on no board list yet: both roads out ask about it as about a
// modified board, even on an empty and unchanged one, and No keeps it. A
// component that only follows the mouse is no work yet: the empty board then
// ends without a question, as before.
TEST_F(TobrikSourisTest, QuitAsksAboutAHalfBuiltTrackOrStrapButNotAboutAComponentFollowingTheMouse)
{
    int terminaisons = 0;
    tobrik.Sortie().Terminer = [&terminaisons] { ++terminaisons; };
    tobrik.show();
    ASSERT_FALSE(etat.DocumentModifie);
    const struct {
        const char* nom;
        std::function<void()> commencer;
        std::string_view action;
    } cas[] = {
        {"track",
         [&] {
             Mode(3);
             Cliquer(A);
             Bouger(B);
         },
         ActionsSouris::Piste2},
        {"wire strap",
         [&] {
             Mode(2);
             ChoisirType("Miscellaneous", "Wire strap");
             Bouger(A);
             Cliquer(A);
             Bouger(C);
         },
         ActionsSouris::CompoEtirable2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.commencer();
        ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, c.action);
        for (const auto& [road, quitter] : Sorties()) {
            SCOPED_TRACE(road);
            boite.appels.clear();
            boite.reponses = {ReponseMessage::Non};
            quitter(tobrik);
            ASSERT_EQ(boite.appels.size(), 1u);
            EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Tobrik", "QuitterMsg"));
            EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OuiNonDefautNon);
            EXPECT_EQ(terminaisons, 0);
            EXPECT_TRUE(tobrik.isVisible());
            EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, c.action);
        }
        // Leaving the mode drops the half-built object.
        Mode(0);
    }
    ASSERT_TRUE(etat.Circuit.Liste_Piste.empty());
    ASSERT_TRUE(etat.Circuit.Liste_Composant.empty());

    Mode(2);
    ChoisirType("Integrated circuits", "DIP 8");
    Bouger(D);
    ASSERT_EQ(Aiguillage(tobrik).Placer.Placement.CompoFlottant->X, 2000) << "it follows the mouse";
    boite.appels.clear();
    Controles(tobrik).Menu_FichierQuitter->trigger();
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(terminaisons, 1);
}

} // namespace

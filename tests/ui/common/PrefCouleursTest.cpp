/*
 * Tests the colour and view preferences dialog PrefCouleurs, which works on a shared
 * EtatApplication and refreshes a board window. FenetreEnregistree stands in for that window: it
 * logs each refresh asked of it and the background in force at each redraw. Ouvrir shows the
 * dialog and clears those logs, so a test sees only the calls its own actions cause. The tests
 * cover the values shown on opening, the scale slider, the slider labels, the two grid-step rows
 * with their mil and mm boxes and limits, Preview then Cancel, the close box, and a full program
 * run where choices confirmed with OK are read back from the settings file after exit.
 */
#include "core/documents/FichierReglages.h"
#include "core/editor/FenetreCircuit.h"
#include "core/editor/ListesBibliotheques.h"
#include "core/editor/PrefAffichage.h"
#include "core/language/Couleur.h"
#include "core/model/EtatApplication.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "ui/common/PrefCouleurs.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The board window's face, recording the refreshes asked of it.
class FenetreEnregistree : public FenetreCircuit {
public:
    // Names of the refresh calls, in the order they were made.
    std::vector<std::string> appels;
    // The background the board had when it was last redrawn.
    std::vector<int32_t> fondsRedessines;
    // Read by RedessinerCircuit, so it must be set before any redraw; the fixture sets it in its
    // constructor.
    const EtatApplication* etat = nullptr;

    void RedessinerCircuit() override
    {
        appels.push_back("RedessinerCircuit");
        fondsRedessines.push_back(etat->Couleurs.CouleurFond);
    }
    // These tests never draw, so a call to this would abort the run.
    ImageDessin& ImageEcran() override { std::abort(); }
    void ImageADJ() override { appels.push_back("ImageADJ"); }
    void LabelZoomADJ() override { appels.push_back("LabelZoomADJ"); }
    void LabelGrilleADJ() override { appels.push_back("LabelGrilleADJ"); }
    void LabelGrilleADJ2() override { appels.push_back("LabelGrilleADJ2"); }
    void LabelLayerADJCoul() override { appels.push_back("LabelLayerADJCoul"); }
    void ActualiserListesTypes() override {}
    // No test uses the libraries, so a call to this would abort the run as well.
    ListesBibliotheques& Bibliotheques() override { std::abort(); }
    void CollerGroupe() override {}
    void MarquerDocumentModifie() override {}
    bool EditionEnCours() const override { return false; }
    bool Lecture_KRB(const std::filesystem::path&) override { return false; }
    void ResetUndo() override {}
};

// Takes every shade through CouleurNuance, so two colour sets can be compared as whole arrays.
std::array<int32_t, NombreNuances> Couleurs(EtatApplication& etat)
{
    std::array<int32_t, NombreNuances> couleurs{};
    for (int i = 0; i < NombreNuances; ++i)
        couleurs[static_cast<size_t>(i)] = CouleurNuance(etat.Couleurs, i);
    return couleurs;
}

// The colour a control paints for a role: Window for the swatches, Base for the text boxes.
QColor Fond(const QWidget& controle, QPalette::ColorRole role) { return controle.palette().color(role); }

class PrefCouleursTest : public ::testing::Test {
protected:
    PrefCouleursTest()
    {
        fenetre.etat = &etat;
        // The window stays open for the test to drive it.
        afficheur.reponse = [](QDialog&) {};
    }

    void Ouvrir()
    {
        pref.Show1();
        // Cleared after Show1, so refreshes caused by opening are not counted.
        fenetre.appels.clear();
        fenetre.fondsRedessines.clear();
    }

    EtatApplication etat;
    DossierTemporaire dossier;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    FenetreEnregistree fenetre;
    // Declared last because members are built in declaration order, and pref needs etat, boite,
    // afficheur and fenetre built first.
    PrefCouleurs pref{ServicesFenetres{etat, dossier.Chemin(), boite, afficheur}, fenetre};
};

TEST_F(PrefCouleursTest, OpeningShowsTheValuesAndOKWithoutATouchKeepsThem)
{
    Ouvrir();
    // The default scale 0.12 shows as 12, that is scale × 100.
    EXPECT_EQ(pref.Scroll_CoefZoom1->value(), 12);
    EXPECT_EQ(pref.Lbl_CoefZoom1->text(), "12");
    EXPECT_EQ(pref.TxtPGPmil->text(), "100");
    // 100 mil equals 2.54 mm, since one mil is 0.0254 mm.
    EXPECT_EQ(pref.TxtPGPmm->text(), "2.54");
    EXPECT_EQ(pref.TxtPGAmil->text(), "100");
    EXPECT_EQ(Fond(*pref.ImageCouleur[20], QPalette::Window), QColor(255, 255, 255));
    // Swatch 0 is selected: black, the sliders at 0.
    EXPECT_EQ(pref.Scroll_R->value(), 0);
    EXPECT_EQ(pref.Label_Nom->text().toStdString(), NomCouleur(0, etat.Langue));

    const EtatApplication avant = etat;
    QTest::mouseClick(pref.CD_OK, Qt::LeftButton);
    EXPECT_EQ(pref.Tag, "OK");
    EXPECT_FALSE(pref.isVisible());
    // Couleurs takes a non-const reference, so the const copy needs the cast.
    EXPECT_EQ(Couleurs(etat), Couleurs(const_cast<EtatApplication&>(avant)));
    EXPECT_EQ(etat.Vue.EchelleBase, avant.Vue.EchelleBase);
    EXPECT_EQ(etat.Vue.PasGrillePerso, 100.0f);
    // OK with nothing changed still refreshes every label and the image, and ends with one redraw.
    EXPECT_EQ(fenetre.appels, (std::vector<std::string>{"LabelLayerADJCoul", "LabelZoomADJ", "ImageADJ",
                                                        "LabelGrilleADJ", "LabelGrilleADJ2", "RedessinerCircuit"}));
}

TEST_F(PrefCouleursTest, TheScaleSliderOpensAtTheTruncatedScale)
{
    struct Cas {
        float echelle;
        int coef;
    };
    // The coefficient is scale × 100 with the fraction dropped, so 0.155 gives 15. 0.0999 gives
    // 10, not 9, so a value just under a whole hundredth counts as that hundredth.
    for (const Cas cas : {Cas{0.12f, 12}, Cas{0.06f, 6}, Cas{0.2f, 20}, Cas{0.155f, 15}, Cas{0.0999f, 10}}) {
        etat.Vue.EchelleBase = cas.echelle;
        Ouvrir();
        EXPECT_EQ(pref.Scroll_CoefZoom1->value(), cas.coef) << cas.echelle;
        EXPECT_EQ(pref.Lbl_CoefZoom1->text(), QString::number(cas.coef));
        // Hidden so that the next Ouvrir shows it again.
        pref.hide();
    }
}

TEST_F(PrefCouleursTest, SlidersShowTheirValueInDecimalAndHexadecimalWhileDragged)
{
    Ouvrir();
    struct Cas {
        int valeur;
        const char* hexadecimal;
    };
    // Hexadecimal is upper case without a leading zero: 171 gives "AB" and 9 gives "9".
    for (const Cas cas : {Cas{255, "FF"}, Cas{0, "0"}, Cas{16, "10"}, Cas{171, "AB"}, Cas{9, "9"}}) {
        // A drag moves the value through the slider's own action.
        pref.Scroll_G->setSliderDown(true);
        pref.Scroll_G->setSliderPosition(cas.valeur);
        EXPECT_EQ(pref.Label_GD->text(), QString::number(cas.valeur));
        EXPECT_EQ(pref.Label_GH->text(), cas.hexadecimal);
        pref.Scroll_G->setSliderDown(false);
        // A value set directly, not dragged, updates the hexadecimal label too.
        pref.Scroll_B->setValue(cas.valeur);
        EXPECT_EQ(pref.Label_BH->text(), cas.hexadecimal);
    }
}

// One grid-step row case. accepte tells whether the button stores the step; pas is the stored step
// in mil; autreTexte is the converted value expected in the other box.
struct CasLigne {
    const char* cas;
    bool persoRow;     // the custom-step row, else the displayed-grid row
    int boite;         // 0 mil, 1 mm, -1 none marked
    const char* texte;
    bool accepte;
    float pas;
    const char* autreTexte;  // the other box after the button
};

class PrefCouleursLignesTest : public PrefCouleursTest, public ::testing::WithParamInterface<CasLigne> {};

TEST_P(PrefCouleursLignesTest, TheButtonStoresOnlyAStepInRangeFromTheMarkedBox)
{
    const CasLigne& cas = GetParam();
    Ouvrir();
    QLineEdit* mil = cas.persoRow ? pref.TxtPGPmil : pref.TxtPGAmil;
    QLineEdit* mm = cas.persoRow ? pref.TxtPGPmm : pref.TxtPGAmm;
    QPushButton* bouton = cas.persoRow ? pref.ButPGP : pref.ButPGA;
    // A reference, so the check after the click reads the step the button may have changed.
    float& pas = cas.persoRow ? etat.Vue.PasGrillePerso : etat.Vue.PasGrilleAff;
    const float autrePas = cas.persoRow ? etat.Vue.PasGrilleAff : etat.Vue.PasGrillePerso;
    // With boite at -1 nothing is typed; lue and autre only serve the checks that are then
    // skipped.
    QLineEdit* lue = cas.boite == 1 ? mm : mil;
    QLineEdit* autre = cas.boite == 1 ? mil : mm;
    if (cas.boite >= 0) {
        // Typing marks the box as a click does.
        QTest::mouseClick(lue, Qt::LeftButton);
        lue->selectAll();
        QTest::keyClicks(lue, cas.texte);
        // The marked box turns pink and the other stays white, and the row's button grows to 15
        // points until it is pressed.
        EXPECT_EQ(Fond(*lue, QPalette::Base), QColor(255, 192, 192));
        EXPECT_EQ(Fond(*autre, QPalette::Base), QColor(255, 255, 255));
        EXPECT_EQ(bouton->font().pointSize(), 15);
    }
    const QString autreAvant = autre->text();
    QTest::mouseClick(bouton, Qt::LeftButton);

    // A refused value leaves the step at its default of 100 mil.
    EXPECT_FLOAT_EQ(pas, cas.accepte ? cas.pas : 100.0f);
    EXPECT_EQ(cas.persoRow ? etat.Vue.PasGrilleAff : etat.Vue.PasGrillePerso, autrePas);
    EXPECT_EQ(bouton->font().pointSize(), 12);
    if (cas.boite < 0)
        return;
    EXPECT_EQ(lue->text(), cas.texte);
    // An accepted value is converted into the other box: 1 mil becomes "0.0254" mm, and 1 mm
    // becomes "39.37008" mil.
    EXPECT_EQ(autre->text(), cas.accepte ? QString(cas.autreTexte) : autreAvant);
    // After a refusal the box stays pink.
    EXPECT_EQ(Fond(*lue, QPalette::Base), cas.accepte ? QColor(255, 255, 255) : QColor(255, 192, 192));
    EXPECT_TRUE(fenetre.appels.empty()) << "a confirmed step is stored, not applied";
}

// The limits these cases show: the custom step refuses 0.5 mil and accepts 1. The grid step
// refuses 5, accepts 10 and 9999.5, and refuses 10000, which is also why 254 mm (254 / 0.0254 =
// 10000 mil) is refused.
INSTANTIATE_TEST_SUITE_P(
    Lignes, PrefCouleursLignesTest,
    ::testing::Values(CasLigne{"CustomMm", true, 1, "2.54", true, 100.0f, "100"},
                      CasLigne{"CustomMilHalf", true, 0, "0.5", false, 0, ""},
                      CasLigne{"CustomMilOne", true, 0, "1", true, 1.0f, "0.0254"},
                      CasLigne{"CustomMmOneMillimetre", true, 1, "1", true, 39.37008f, "39.37008"},
                      CasLigne{"CustomNotANumber", true, 0, "douze", false, 0, ""},
                      CasLigne{"CustomNothingMarked", true, -1, "", false, 0, ""},
                      CasLigne{"GridMilFive", false, 0, "5", false, 0, ""},
                      CasLigne{"GridMilTen", false, 0, "10", true, 10.0f, "0.254"},
                      CasLigne{"GridJustBelowTheTop", false, 0, "9999.5", true, 9999.5f, "253.9873"},
                      CasLigne{"GridTheTop", false, 0, "10000", false, 0, ""},
                      CasLigne{"GridMmTooLarge", false, 1, "254", false, 0, ""},
                      CasLigne{"GridNothingMarked", false, -1, "", false, 0, ""}),
    [](const ::testing::TestParamInfo<CasLigne>& info) { return std::string(info.param.cas); });

TEST_F(PrefCouleursTest, PreviewThenCancelRestoresEverythingAndRedrawsTheBoard)
{
    // A shade away from its default, so the restore after Cancel is checked on a value the user
    // had chosen.
    etat.Couleurs.CouleursSelection[3] = CouleurRGB(1, 2, 3);
    const auto initiales = Couleurs(etat);
    Ouvrir();

    // Selecting a swatch moves the sliders but keeps its colour.
    pref.ImageCouleur_Click(20);
    // Swatch 20 is white, so the red slider reads 255.
    EXPECT_EQ(pref.Scroll_R->value(), 255);
    EXPECT_EQ(Fond(*pref.ImageCouleur[20], QPalette::Window), QColor(255, 255, 255));
    QTest::mouseClick(pref.ImageCouleur[8], Qt::LeftButton);
    EXPECT_EQ(pref.Scroll_G->value(), 2);
    // CarreSelect, the selection frame, moves to be centred on the clicked swatch.
    EXPECT_EQ(pref.CarreSelect->geometry().center(), pref.ImageCouleur[8]->geometry().center());
    pref.ImageCouleur_Click(20);
    pref.Scroll_B->setValue(192);
    EXPECT_EQ(Fond(*pref.ImageCouleur[20], QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(pref.Label_Nom->text().toStdString(), NomCouleur(CouleurRGB(255, 255, 192), etat.Langue));
    // 18 becomes a scale of 0.18 once applied.
    pref.Scroll_CoefZoom1->setValue(18);
    // A step typed but not confirmed is never applied.
    QTest::mouseClick(pref.TxtPGAmil, Qt::LeftButton);
    pref.TxtPGAmil->setText("20");

    // Preview applies the colours and the scale and redraws once, but not the grid step typed
    // without its button.
    QTest::mouseClick(pref.CmdApercu, Qt::LeftButton);
    EXPECT_EQ(etat.Couleurs.CouleurFond, CouleurRGB(255, 255, 192));
    EXPECT_FLOAT_EQ(etat.Vue.EchelleBase, 0.18f);
    EXPECT_EQ(etat.Vue.PasGrilleAff, 100.0f);
    EXPECT_EQ(fenetre.fondsRedessines, std::vector<int32_t>{CouleurRGB(255, 255, 192)});

    QTest::mouseClick(pref.TxtPGPmm, Qt::LeftButton);
    // 1.27 mm is 50 mil, the value checked after the button.
    pref.TxtPGPmm->setText("1.27");
    QTest::mouseClick(pref.ButPGP, Qt::LeftButton);
    EXPECT_FLOAT_EQ(etat.Vue.PasGrillePerso, 50.0f);
    // Confirms the "20" typed earlier into the grid-step row.
    pref.ButPGA->click();
    EXPECT_EQ(etat.Vue.PasGrilleAff, 20.0f);

    // Escape is Cancel.
    QTest::keyClick(&pref, Qt::Key_Escape);
    EXPECT_FALSE(pref.isVisible());
    // Cancel leaves Tag empty, where OK sets "OK".
    EXPECT_EQ(pref.Tag, "");
    EXPECT_EQ(Couleurs(etat), initiales);
    EXPECT_FLOAT_EQ(etat.Vue.EchelleBase, 0.12f);
    EXPECT_EQ(etat.Vue.PasGrillePerso, 100.0f);
    EXPECT_EQ(etat.Vue.PasGrilleAff, 100.0f);
    // Cancel redraws a second time, with the white background restored.
    EXPECT_EQ(fenetre.fondsRedessines,
              (std::vector<int32_t>{CouleurRGB(255, 255, 192), CouleurRGB(255, 255, 255)}));
}

TEST_F(PrefCouleursTest, TheCloseBoxKeepsWhatWasAppliedAndLosesTheRest)
{
    Ouvrir();
    // Swatch 25 is the grid colour, as the check below shows.
    pref.ImageCouleur_Click(25);
    pref.Scroll_R->setValue(10);
    pref.CmdApercu->click();
    pref.Scroll_G->setValue(20);
    // The red of 10 was applied by Preview and stays; the green of 20 was never applied and is
    // lost.
    pref.close();
    EXPECT_FALSE(pref.isVisible());
    EXPECT_EQ(etat.Couleurs.CouleurGrille, CouleurRGB(10, 0, 0));
    // The next opening starts from the shared values.
    Ouvrir();
    pref.ImageCouleur_Click(25);
    // Green reads 0 again, not the 20 lost at closing.
    EXPECT_EQ(pref.Scroll_G->value(), 0);
}

TEST(PrefCouleursSortieTest, ColoursAndStepsChosenWithOKAreWrittenAtExit)
{
    // A full program start with a settings file copied into its folder; each modal dialog is
    // driven by the reply below.
    DossierProgramme programme;
    std::filesystem::copy_file(std::filesystem::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND",
                               programme.Chemin() / "Tobrik.LND");
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    afficheur.reponse = [](QDialog& dialogue) {
        auto* pref = qobject_cast<PrefCouleurs*>(&dialogue);
        if (!pref) {
            // Any other dialog shown during start-up is closed at once.
            dialogue.hide();
            return;
        }
        pref->ImageCouleur_Click(20);
        pref->Scroll_B->setValue(160);
        pref->Scroll_CoefZoom1->setValue(9);
        // The custom step is set to 2.54 mm, which is 100 mil and replaces the 75 set before
        // opening.
        pref->TxtPGPmm_Click();
        pref->TxtPGPmm->setText("2.54");
        pref->ButPGP_Click();
        pref->TxtPGAmil_Click();
        pref->TxtPGAmil->setText("25");
        pref->ButPGA_Click();
        // Return presses OK, so the choices are kept for writing at exit.
        QTest::keyClick(pref, Qt::Key_Return);
    };
    ASSERT_EQ(application.Demarrer(), SuiteProgramme::Continuer);
    Tobrik& tobrik = *application.FenetrePrincipale();
    // Terminer is emptied so that the exit path can run inside the test.
    tobrik.Sortie().Terminer = [] {};
    application.etat.Vue.PasGrillePerso = 75;
    Controles(tobrik).Menu_AffichageCouleurs->trigger();
    EXPECT_EQ(application.etat.Couleurs.CouleurFond, CouleurRGB(255, 255, 160));

    ASSERT_TRUE(tobrik.Sortie().QuitterTobrik());
    EtatApplication relu;
    // The settings are read back from the file into a fresh state.
    ASSERT_TRUE(LireReglages(programme.Chemin(), relu));
    EXPECT_EQ(relu.Couleurs.CouleurFond, CouleurRGB(255, 255, 160));
    // The slider at 9 gives a scale of 0.09.
    EXPECT_FLOAT_EQ(relu.Vue.EchelleBase, 0.09f);
    EXPECT_FLOAT_EQ(relu.Vue.PasGrillePerso, 100.0f);
    EXPECT_FLOAT_EQ(relu.Vue.PasGrilleAff, 25.0f);
}

} // namespace

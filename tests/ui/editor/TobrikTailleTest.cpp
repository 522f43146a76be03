/*
 * Checks the board size dialog under two locales, one writing decimals with a point and one with a
 * comma. Each test starts the application on a copy of carte.krb and opens the dialog through
 * Edit's Ctrl+T action. The modal display hook answers the dialog: it records the fields as first
 * shown, then runs the test's own reply. Once the dialog has closed, the tests compare the
 * margins, size, object coordinates, view origin, modified mark and scroll bar range with their
 * earlier values.
 */
#include "core/common/FichierDisque.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/ChoixTaille.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Point = std::pair<int16_t, int16_t>;

// The test document "carte.krb" (R1 at (1000, 1200), ST1 at (2000, 2000), U1
// at (3000, 1500), two tracks, copper texts
// at (1000, 3000), (2000, 3000) and (-500, 3000)) open in English, with the
// default work area: 400-mil margins around a board of 5900 by 3950 mil.
class TobrikTailleTest : public ::testing::TestWithParam<std::pair<QLocale::Language, char>> {
protected:
    TobrikTailleTest()
    {
        // The member systeme is built before this body runs, so it holds the locale in force
        // before the parameter's language replaces it. The destructor puts that locale back.
        QLocale::setDefault(QLocale(GetParam().first));
        for (const char* nom : {"carte.krb", "essai.krt"})
            documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / nom, nom);
        // Every modal dialog passes through this hook and is hidden once answered. A size dialog's
        // fields are recorded before reponseTaille can change them, so champsMontres keeps what
        // the dialog opened with.
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* choix = qobject_cast<ChoixTaille*>(&dialogue)) {
                champsMontres.push_back(Textes(*choix));
                reponseTaille(*choix);
            } else if (auto* choixLangue = qobject_cast<LNG_Choix*>(&dialogue)) {
                QTest::mouseClick(choixLangue->Cmd_Annuler, Qt::LeftButton);
            }
            dialogue.hide();
        };
    }

    ~TobrikTailleTest() override { QLocale::setDefault(systeme); }

    // A typed number with the system's separator.
    static QString Saisi(const char* texte) { return QString(texte).replace('.', GetParam().second); }

    // Starts on the copied carte.krb and gives the window a fixed 1200 by 850 size. processEvents
    // lets the resize settle, so the scroll bar ranges measured later rest on that size.
    Tobrik& Demarrer()
    {
        EXPECT_EQ(application.Demarrer({(documents.Chemin() / "carte.krb").string()}), SuiteProgramme::Continuer);
        Tobrik& tobrik = *application.FenetrePrincipale();
        tobrik.Sortie().Terminer = [] {};
        tobrik.resize(1200, 850);
        QCoreApplication::processEvents();
        return tobrik;
    }

    static std::vector<std::string> Textes(const ChoixTaille& choix)
    {
        std::vector<std::string> textes;
        for (const QLineEdit* texte : choix.Textes)
            textes.push_back(texte->text().toStdString());
        return textes;
    }

    // Edit > "Taille du circuit...", answered by `reponse`.
    void Taille(Tobrik& tobrik, std::function<void(ChoixTaille&)> reponse)
    {
        // The reply is stored before the trigger because the dialog runs modally inside trigger()
        // and the hook calls the reply from there. When trigger() returns, the dialog is already
        // closed and champsMontres is filled.
        reponseTaille = std::move(reponse);
        EXPECT_EQ(Controles(tobrik).Menu_EditionTaille->shortcut(), QKeySequence("Ctrl+T"));
        Controles(tobrik).Menu_EditionTaille->trigger();
    }

    // Gathers coordinates in a fixed order: components, then each track's nodes, then copper
    // texts. Two calls on an unchanged board therefore compare equal element by element.
    std::vector<Point> Points()
    {
        const EtatCircuit& c = application.etat.Circuit;
        std::vector<Point> points;
        for (const auto& compo : c.Liste_Composant)
            points.push_back({compo->X, compo->Y});
        for (const auto& piste : c.Liste_Piste)
            for (const Noeud& noeud : piste->Liste_Noeud)
                points.push_back({noeud.X, noeud.Y});
        for (const auto& texte : c.Liste_TexteCuivre)
            points.push_back({texte->X, texte->Y});
        return points;
    }

    const QLocale systeme;
    DossierProgramme programme;
    DossierTemporaire documents;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    std::function<void(ChoixTaille&)> reponseTaille;
    // One entry per opening of a size dialog, in order; each holds the text of every field as
    // first shown.
    std::vector<std::vector<std::string>> champsMontres;
};

} // namespace

TEST_P(TobrikTailleTest, MillimetresTypedWithTheSystemsSeparatorMoveTheBoardWithTheLeftMargin)
{
    Tobrik& tobrik = Demarrer();
    const std::vector<Point> avant = Points();
    EtatApplication& etat = application.etat;
    // The fixture's left margin is 400 mil, which is 400 × 0.0254 = 10.16 mm, and the 5900 mil
    // board is 149.86 mm. These are the values the fields must read after switching to
    // millimetres.
    ASSERT_EQ(etat.Circuit.MargeX1, 400);

    Taille(tobrik, [](ChoixTaille& choix) {
        QTest::mouseClick(choix.UniteMM, Qt::LeftButton);
        EXPECT_EQ(choix.Textes[MargeGauche]->text(), Saisi("10.16"));
        EXPECT_EQ(choix.Textes[Longueur]->text(), Saisi("149.86"));
        // 12.7 mm is 500 mil, 100 more than the old margin. The work area goes from 400 + 5900 +
        // 400 = 6700 to 500 + 5900 + 400 = 6800, and every object shifts 100 mil right.
        choix.Textes[MargeGauche]->setText(Saisi("12.7"));
        QTest::mouseClick(choix.BoutonOK, Qt::LeftButton);
    });

    EXPECT_EQ(champsMontres.back(), (std::vector<std::string>{"5900", "3950", "400", "400", "400", "400"}));
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(etat.Circuit.MargeX1, 500) << "12.7 mm";
    EXPECT_EQ(etat.Circuit.TailleX, 6800);
    std::vector<Point> attendus = avant;
    for (Point& point : attendus)
        point.first = static_cast<int16_t>(point.first + 100);
    EXPECT_EQ(Points(), attendus);
    // The view origin is expected at (500, 400), its X following the new left margin.
    EXPECT_EQ((Point{etat.Vue.OrigineX, etat.Vue.OrigineY}), (Point{500, 400}));
    EXPECT_TRUE(etat.DocumentModifie);
    EXPECT_TRUE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    // The next opening is back in mil, from the stored size.
    Taille(tobrik, [](ChoixTaille& choix) {
        // The millimetre choice is not kept: the dialog reopens in mil with Unite 1. Its third
        // field reads the stored left margin, now 500.
        EXPECT_TRUE(choix.UniteIN->isChecked());
        EXPECT_EQ(choix.Unite, 1);
        QTest::mouseClick(choix.BoutonAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(champsMontres.back(), (std::vector<std::string>{"5900", "3950", "500", "400", "400", "400"}));
}

TEST_P(TobrikTailleTest, ARefusedEntryKeepsTheMarkAndChangesNothingWhileAnnulerStillRefits)
{
    Tobrik& tobrik = Demarrer();
    EtatApplication& etat = application.etat;
    ASSERT_FALSE(etat.DocumentModifie);
    const std::vector<Point> avant = Points();
    QScrollBar& barre = *Controles(tobrik).BarreX;

    // A work area widened behind the window's back: only a refit shows it.
    const int largeurAvant = barre.maximum();
    // 400 + 5900 + 13700 = 20000, so the widened area agrees with its margins. The scroll bar is
    // not refitted here and still matches the older area.
    etat.Circuit.TailleX = 20000;
    etat.Circuit.MargeX2 = 13700;
    etat.Vue.OrigineX = 0;
    struct Cas {
        const char* champ;
        int index;
        const char* message;
    };
    // Each case puts one field out of range. The right margin is set to 400 in every case, so only
    // the named field changes from case to case.
    const Cas refus[] = {
        {"29201", Longueur, "The work area (margins and board together) may not exceed"},
        {"99.6", Longueur, "The board must be at least 100 mil"},
        {"", Hauteur, "Every field must hold a number."},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.champ);
        boite.appels.clear();
        Taille(tobrik, [&c](ChoixTaille& choix) {
            choix.Textes[MargeDroite]->setText("400");
            choix.Textes[c.index]->setText(Saisi(c.champ));
            QTest::mouseClick(choix.BoutonOK, Qt::LeftButton);
        });
        ASSERT_EQ(boite.appels.size(), 1u);
        // rfind with position 0 tests for a prefix: the message only has to start with the
        // expected text, and the limit figures may follow it.
        EXPECT_EQ(boite.appels[0].texte.rfind(c.message, 0), 0u) << boite.appels[0].texte;
        EXPECT_EQ(boite.appels[0].titre, "Board size");
        // The document was unmarked at the start, yet it is expected marked after each refusal,
        // while size, origin and scroll range stay as they were.
        EXPECT_TRUE(etat.DocumentModifie) << "marked before the test";
        EXPECT_EQ(etat.Circuit.TailleX, 20000);
        EXPECT_EQ(etat.Vue.OrigineX, 0);
        EXPECT_EQ(barre.maximum(), largeurAvant) << "nothing is refitted after a refusal";
    }

    // Annuler and Escape (the close box's road) both leave the size and
    // refit the scroll bars to the work area.
    const std::function<void(ChoixTaille&)> annulations[] = {
        [](ChoixTaille& choix) { QTest::mouseClick(choix.BoutonAnnuler, Qt::LeftButton); },
        [](ChoixTaille& choix) { QTest::keyClick(&choix, Qt::Key_Escape); },
    };
    for (const auto& annuler : annulations) {
        // Each round clears the mark and refits the bars to a 20000-mil area with ImageADJ. It
        // then enlarges the area to 30000 without a refit, so only a refit on closing the dialog
        // can raise the maximum.
        etat.DocumentModifie = false;
        etat.Circuit.TailleX = 20000;
        tobrik.ImageADJ();
        const int largeurRefaite = barre.maximum();
        etat.Circuit.TailleX = 30000;
        Taille(tobrik, [&annuler](ChoixTaille& choix) {
            choix.Textes[Longueur]->setText("100");
            annuler(choix);
            EXPECT_EQ(choix.Tag, "");
        });
        // The length field opened with the area minus both margins: 30000 − 400 − 13700 = 15900.
        // The 100 typed afterwards is dropped by cancelling.
        EXPECT_EQ(champsMontres.back()[Longueur], "15900");
        EXPECT_FALSE(etat.DocumentModifie);
        EXPECT_EQ(etat.Circuit.TailleX, 30000);
        EXPECT_EQ(etat.Vue.OrigineX, 0);
        EXPECT_GT(barre.maximum(), largeurRefaite) << "the scroll bars are refitted to the work area";
        EXPECT_EQ(Points(), avant);
    }
}

// The pointer's drag and a moved group each record the first half of their
// undo when the object is lifted: Ctrl+T, whose shift of the margins would
// empty the undo sets between the lift and the drop, waits with the word New
// and Open give. After the drop, one undo puts the board back as it was.
TEST_P(TobrikTailleTest, TheBoardSizeWaitsForADragOrAMoveAndOneUndoPutsTheBoardBack)
{
    Tobrik& tobrik = Demarrer();
    const ControlesTobrik& controles = Controles(tobrik);
    // Turns board coordinates into picture pixels at 12 per 100. For example, R1 at (1000, 1200)
    // is clicked at pixel (120, 144), and the drop point (1500, 1500) is at (180, 180).
    const auto pixel = [](int x, int y) { return QPoint(x * 12 / 100, y * 12 / 100); };
    // Clicks the mouse mode button at the given index: index 1 is used for the pointer drag, and 0
    // before Select all and Move.
    const auto mode = [&](std::size_t index) { QTest::mouseClick((*controles.ImModeSouris)[index], Qt::LeftButton); };
    const struct {
        const char* nom;
        std::function<void()> lever;
    } cas[] = {
        {"pointer drag of R1",
         [&] {
             mode(1);
             QTest::mouseClick(controles.ImagePCB, Qt::LeftButton, {}, pixel(1000, 1200));
         }},
        {"Move of everything",
         [&] {
             mode(0);
             QTest::mouseClick(controles.MM_SelectTout, Qt::LeftButton);
             QTest::mouseClick(controles.MM_Deplacer, Qt::LeftButton);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<Point> avant = Points();
        // Points are sorted here and after the undo, so the check holds whatever order the lists
        // keep objects in once undone.
        std::sort(avant.begin(), avant.end());
        c.lever();
        QTest::mouseMove(controles.ImagePCB, pixel(1500, 1500));
        boite.appels.clear();
        champsMontres.clear();
        Taille(tobrik, [](ChoixTaille& choix) {
            choix.Textes[MargeGauche]->setText("500");
            QTest::mouseClick(choix.BoutonOK, Qt::LeftButton);
        });
        // The dialog never opens, one refusal message is shown, and the left margin stays 400.
        EXPECT_TRUE(champsMontres.empty()) << "the dialog did not open";
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Tobrik", "CommandeRefuseeMsg"));
        EXPECT_EQ(application.etat.Circuit.MargeX1, 400);

        // Clicking where the object was carried drops it; one undo is then expected to take back
        // the whole move.
        QTest::mouseClick(controles.ImagePCB, Qt::LeftButton, {}, pixel(1500, 1500));
        ASSERT_NE(Points().size(), 0u);
        controles.M_EditionUndo->trigger();
        std::vector<Point> apres = Points();
        std::sort(apres.begin(), apres.end());
        EXPECT_EQ(apres, avant);
    }
    // Each round cleared boite before its Ctrl+T, so this single message is the last round's
    // refusal and the undo added none.
    EXPECT_EQ(boite.appels.size(), 1u) << "no undo was refused";
}

// Runs every test twice, under the C locale with '.' and under French with ','. The names Point
// and Virgule tell which run is which.
INSTANTIATE_TEST_SUITE_P(Separateurs, TobrikTailleTest,
                         ::testing::Values(std::pair{QLocale::C, '.'}, std::pair{QLocale::French, ','}),
                         [](const auto& info) { return info.param.second == '.' ? "Point" : "Virgule"; });

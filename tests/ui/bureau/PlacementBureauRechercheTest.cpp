// Where the two search windows stand and how they come back, under a window
// manager that frames them. CTest runs these checks through
// tests/bureau/lancer.sh; elsewhere they are skipped.
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/CadreBureau.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"
#include "support/DossierTemporaire.h"
#include "support/GestionnaireFenetresX.h"
#include "core/common/FichierDisque.h"
#include "ui/common/FenetreRecherche.h"
#include "ui/common/Twips.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program started without a document in the language whose file the
// parameter names; a folder holds a document and a library to find.
class PlacementBureauRecherche : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs a display with a window manager (tests/bureau/lancer.sh)";
        std::string reglages =
            LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND").value_or("");
        const std::string anglais = "TobrikEN.LNG";
        reglages.replace(reglages.find(anglais), anglais.size(), GetParam());
        programme.Ecrire("Tobrik.LND", reglages);
        for (const char* nom : {"carte.krb", "essai.krt"})
            fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / nom, trouves.Chemin() / nom);
        afficheur.reponse = [](QDialog& dialogue) { dialogue.hide(); };
        tobrik = &DemarrerTobrik(application, {});
        espace = QGuiApplication::primaryScreen()->availableGeometry();
        CadreFinal(*tobrik);
    }

    FenetreRecherche* Montrer(QAction* entree, const char* nom)
    {
        entree->trigger();
        auto* fenetre = qobject_cast<FenetreRecherche*>(FenetreVisible(nom));
        EXPECT_NE(fenetre, nullptr) << nom << " not shown";
        return fenetre;
    }

    void Chercher(FenetreRecherche& fenetre)
    {
        fenetre.RechPath->setText(QString::fromStdString(trouves.Chemin().string()));
        QTest::mouseClick(fenetre.CdRech, Qt::LeftButton);
        ASSERT_TRUE(fenetre.CadreRes->isVisible());
        ASSERT_EQ(fenetre.Grille->rowCount(), 2) << "the header row and the file found";
    }

    DossierProgramme programme;
    DossierTemporaire trouves;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    Tobrik* tobrik = nullptr;
    QRect espace;
};

struct Recherche {
    const char* nom;
    QAction* LanceursFichier::*entree;
    Qt::Key touche;
};

const Recherche Recherches[] = {
    {"Gestionnaire", &LanceursFichier::Menu_FichierGestionnaire, Qt::Key_F},
    {"GestionnaireKRT", &LanceursFichier::Menu_FichierGestionnaireKRT, Qt::Key_M},
};

} // namespace

// Given the whole area and brought back to its criteria page's size, a
// search window has its frame at the area's corner at that size, each time
// it is made; hidden by "Fermer" and shown again, it stands where it was.
TEST_P(PlacementBureauRecherche, TheSearchWindowsOpenAtTheAreasCornerAtTheirCriteriaPagesSize)
{
    for (const Recherche& recherche : Recherches) {
        QAction* entree = Controles(*tobrik).Lanceurs.*recherche.entree;
        for (int fois = 0; fois < 2; ++fois) {
            SCOPED_TRACE(std::string(recherche.nom) + (fois ? ", made again" : ", made first"));
            FenetreRecherche* fenetre = Montrer(entree, recherche.nom);
            ASSERT_NE(fenetre, nullptr);
            const QRect cadre = CadreFinal(*fenetre);
            EXPECT_EQ(cadre.topLeft(), espace.topLeft()) << "frame " << Texte(cadre) << ", area " << Texte(espace);
            EXPECT_EQ(cadre.size(), QSize(PixelsX(7950, *fenetre), PixelsY(6630, *fenetre))) << Texte(cadre);

            QTest::mouseClick(fenetre->CdFermer, Qt::LeftButton);
            QTest::qWait(100);
            ASSERT_EQ(Montrer(entree, recherche.nom), fenetre) << "hidden, it is still loaded";
            EXPECT_EQ(CadreFinal(*fenetre), cadre) << "shown again after Fermer";
            fenetre->close();
            QTest::qWait(100);
        }
    }
}

// Minimised through the window manager, a search window shown again by its
// key or its menu entry comes back on screen, active, in the state it had:
// its page, its results, normal or maximised, and its frame.
TEST_P(PlacementBureauRecherche, AMinimisedSearchWindowShownAgainComesBackAsItWas)
{
    enum class Etat { Criteres, Resultats, ResultatsMaximises };
    const struct {
        const Recherche& recherche;
        Etat etat;
        bool parTouche;
    } cas[] = {
        {Recherches[0], Etat::Criteres, true},           {Recherches[0], Etat::Resultats, false},
        {Recherches[0], Etat::ResultatsMaximises, true}, {Recherches[1], Etat::Criteres, false},
        {Recherches[1], Etat::Resultats, true},          {Recherches[1], Etat::ResultatsMaximises, false},
    };
    for (const auto& [recherche, etat, parTouche] : cas) {
        SCOPED_TRACE(std::string(recherche.nom) + " state " + std::to_string(static_cast<int>(etat)) +
                     (parTouche ? " by its key" : " by its menu entry"));
        QAction* entree = Controles(*tobrik).Lanceurs.*recherche.entree;
        FenetreRecherche* fenetre = Montrer(entree, recherche.nom);
        ASSERT_NE(fenetre, nullptr);
        CadreFinal(*fenetre);
        if (etat != Etat::Criteres)
            Chercher(*fenetre);
        if (etat == Etat::ResultatsMaximises) {
            fenetre->showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->isMaximized(); }, 5000));
        }
        const QRect avant = CadreFinal(*fenetre);
        const int lignes = fenetre->Grille->rowCount();

        // A request that the window manager leaves unanswered is made again,
        // as a user clicks again.
        for (int essai = 0; essai < 5 && !fenetre->isMinimized(); ++essai) {
            Reduire(*fenetre);
            static_cast<void>(QTest::qWaitFor([&] { return fenetre->isMinimized(); }, 1000));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return EtatGestionnaire(*fenetre) == EtatIcone; }, 5000))
            << "the window manager never minimised the window";
        Activer(*tobrik);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == tobrik; }, 5000));

        if (parTouche)
            QTest::keyClick(tobrik, recherche.touche, Qt::ControlModifier);
        else
            entree->trigger();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Normale(*fenetre) && QApplication::activeWindow() == fenetre; }, 5000))
            << "state " << EtatGestionnaire(*fenetre) << (Affichee(*fenetre) ? ", shown" : ", not shown");
        EXPECT_EQ(CadreFinal(*fenetre), avant) << "back at " << Texte(AttenteCadre::Cadre(*fenetre)) << ", was "
                                               << Texte(avant);
        EXPECT_EQ(fenetre->isMaximized(), etat == Etat::ResultatsMaximises);
        EXPECT_EQ(fenetre->CadreRes->isVisible(), etat != Etat::Criteres);
        EXPECT_EQ(fenetre->Grille->rowCount(), lignes);
        fenetre->close();
        QTest::qWait(100);
    }
}

INSTANTIATE_TEST_SUITE_P(PlacementBureau, PlacementBureauRecherche, ::testing::Values("TobrikEN.LNG", "TobrikFR.LNG"),
                         [](const auto& langue) { return std::string(langue.param).substr(6, 2); });

#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/ChoixCoefPast.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

namespace fs = std::filesystem;

// The program started in English by its settings file, as on any start but
// the first: the dialogs are made by the main window's constructor, before
// the screen area is read and the language loaded. Every dialog shown is
// kept, then closed as its Annuler would.
class TobrikFenetresTest : public ::testing::Test {
protected:
    TobrikFenetresTest()
    {
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND", programme.Chemin() / "Tobrik.LND");
        afficheur.reponse = [this](QDialog& dialogue) {
            montres.push_back(&dialogue);
            dialogue.hide();
        };
    }

    Tobrik& Demarrer(const std::vector<std::string>& mots = {})
    {
        EXPECT_EQ(application.Demarrer(mots), SuiteProgramme::Continuer);
        application.FenetrePrincipale()->Sortie().Terminer = [] {};
        return *application.FenetrePrincipale();
    }

    DossierProgramme programme;
    DossierTemporaire documents;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    std::vector<QDialog*> montres;
};

TEST_F(TobrikFenetresTest, TheDialogsShowInTheLanguageOfTheStartAndInsideTheScreenArea)
{
    // A library whose two types clash: the long-message window opens during
    // the start.
    const fs::path doublon =
        documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "bibliotheques" / "doublon.krt", "doublon.krt");
    Tobrik& tobrik = Demarrer({doublon.string()});
    ASSERT_EQ(application.langue.NomLangue(), "English");
    Controles(tobrik).M_EditionInfos->trigger();
    Controles(tobrik).Menu_FichierOuvrir->trigger();
    Controles(tobrik).Menu_AffichageEcran->trigger();
    Controles(tobrik).Menu_EditionTaille->trigger();
    Controles(tobrik).Lanceurs.Menu_FichierEnregistrerGIF->trigger();
    Controles(tobrik).Lanceurs.Menu_FichierEnregistrerTyponGIF->trigger();
    Controles(tobrik).Lanceurs.Menu_FichierImprimerInfos->trigger();

    struct Attendu {
        const char* fenetre;
        QString titre;
        const char* controle;
        const char* texte;
    };
    const Attendu attendus[] = {
        {"Mess", "Message", "Copier", "Copy"},
        {"InfoProjet", "Circuit information", "CD_Annuler", "Cancel"},
        {"Select_File", QString::fromStdString(application.langue.MessageLangue("ModuleTobrik", "SFichierCas1")),
         "Label1", "Filter:"},
        {"EspaceEcran", "Screen area used", "BtAnnuler", "Cancel"},
        {"ChoixTaille", "Board size:", "LabelMX1", "Left margin:"},
        {"Sauver_Gif", QString::fromStdString(application.langue.MessageLangue("ModuleTobrik", "SFichierCas2")),
         "ImageCircuitParams", "Whole board with:"},
        {"Sauver_TyponGif", QString::fromStdString(application.langue.MessageLangue("ModuleTobrik", "SFichierCas2")),
         "GravureAnglaise", "English style"},
        {"InfosImpr", "Print information about the board...", "Chk_Nom", "Include the list of components"},
    };
    ASSERT_EQ(montres.size(), std::size(attendus));
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    for (std::size_t i = 0; i < montres.size(); ++i) {
        const QDialog& dialogue = *montres[i];
        const Attendu& attendu = attendus[i];
        SCOPED_TRACE(attendu.fenetre);
        EXPECT_EQ(dialogue.objectName(), attendu.fenetre);
        EXPECT_EQ(dialogue.windowTitle(), attendu.titre);
        const QObject* controle = dialogue.findChild<QObject*>(attendu.controle);
        ASSERT_NE(controle, nullptr);
        EXPECT_EQ(controle->property("text").toString(), attendu.texte);
        EXPECT_TRUE(ecran.contains(dialogue.frameGeometry()))
            << dialogue.frameGeometry().x() << ", " << dialogue.frameGeometry().y();
    }
}

// The popup is centred on the point where the button was released over the
// coefficient box, but never passes the left or top edge of the screen: with
// the main window against the screen's left edge, as when it fills the
// screen, it stands at left 0.
TEST_F(TobrikFenetresTest, TheCoefficientPopupOpensCentredOnThePointerUnlessThatPassesTheScreensEdge)
{
    Tobrik& tobrik = Demarrer();
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[2], Qt::LeftButton);
    const QPoint relache(Controles(tobrik).MC_CoefPast->width() / 3, Controles(tobrik).MC_CoefPast->height() / 2);

    for (const int gauche : {250, 0}) {
        SCOPED_TRACE(gauche);
        tobrik.setGeometry(gauche, 150, 500, 400);
        montres.clear();
        QTest::mouseClick(Controles(tobrik).MC_CoefPast, Qt::LeftButton, {}, relache);
        ASSERT_EQ(montres.size(), 1u);
        const auto* popup = qobject_cast<ChoixCoefPast*>(montres[0]);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->windowTitle(), "Pad size coefficient");

        // Its place is that of its frame, centred by its design size.
        const QPoint pointeur = Controles(tobrik).MC_CoefPast->mapToGlobal(relache);
        const QPoint coin = popup->frameGeometry().topLeft();
        ASSERT_GT(pointeur.y(), popup->height());
        EXPECT_NEAR(coin.y() + popup->height() / 2.0, pointeur.y(), 1.0);
        if (pointeur.x() > popup->width())
            EXPECT_NEAR(coin.x() + popup->width() / 2.0, pointeur.x(), 1.0);
        else
            EXPECT_EQ(coin.x(), 0);
    }
}

} // namespace

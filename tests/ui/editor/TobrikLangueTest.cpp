#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "ui/common/BoiteMessageQt.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A first start, whose language chooser is cancelled: the program runs in
// English until the Language menu's chooser is answered with `choisie`.
class TobrikLangueTest : public ::testing::Test {
protected:
    Tobrik& Demarrer()
    {
        afficheur.reponse = [this](QDialog& dialogue) {
            auto& liste = *static_cast<LNG_Choix&>(dialogue).Liste_LNG;
            const QList<QListWidgetItem*> trouves = liste.findItems(choisie, Qt::MatchExactly);
            if (trouves.isEmpty()) {
                QTest::mouseClick(static_cast<LNG_Choix&>(dialogue).Cmd_Annuler, Qt::LeftButton);
                return;
            }
            liste.setCurrentItem(trouves.first());
            QTest::mouseClick(static_cast<LNG_Choix&>(dialogue).Cmd_OK, Qt::LeftButton);
        };
        EXPECT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
        application.FenetrePrincipale()->Sortie().Terminer = [] {};
        return *application.FenetrePrincipale();
    }

    void ChangerLangue(const QString& langue)
    {
        choisie = langue;
        Controles(tobrik).Menu_LangueChanger->trigger();
        ASSERT_EQ(application.langue.NomLangue(), langue.toStdString());
    }

    static void Choisir(QListWidget& liste, const QString& texte)
    {
        const QList<QListWidgetItem*> trouves = liste.findItems(texte, Qt::MatchExactly);
        ASSERT_FALSE(trouves.empty()) << texte.toStdString();
        liste.setCurrentItem(trouves.front());
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
    QString choisie;
    Tobrik& tobrik = Demarrer();
};

TEST_F(TobrikLangueTest, TheStandardButtonsOfTheMessageBoxesSpeakTheLanguageChosen)
{
    const BoiteMessageQt boites;
    const auto textes = [&boites] {
        const std::unique_ptr<QMessageBox> question = boites.Preparer("?", "?", BoutonsMessage::OuiNon);
        return question->button(QMessageBox::Yes)->text() + "/" + question->button(QMessageBox::No)->text();
    };
    EXPECT_EQ(textes(), "&Yes/&No");
    ChangerLangue("Français");
    EXPECT_EQ(textes(), "&Oui/&Non");
    ChangerLangue("English");
    EXPECT_EQ(textes(), "&Yes/&No");
}

TEST_F(TobrikLangueTest, TheReferenceAndValueBoxesStartInTheLanguageAndKeepWhatWasTyped)
{
    EXPECT_EQ(Controles(tobrik).MC_Ref->text(), "Reference");
    EXPECT_EQ(Controles(tobrik).MC_Valeur->text(), "Value");

    // Placed without a word typed: numbered from the English text.
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[2], Qt::LeftButton);
    Choisir(*Controles(tobrik).MC_ListeCateg, "Integrated circuits");
    Choisir(*Controles(tobrik).MC_ListeID, "DIP 8");
    QTest::mouseMove(Controles(tobrik).ImagePCB, QPoint(120, 96));
    QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::LeftButton, {}, QPoint(120, 96));
    ASSERT_EQ(application.etat.Circuit.Liste_Composant.size(), 1u);
    EXPECT_EQ(application.etat.Circuit.Liste_Composant[0]->Ref, "Reference");
    EXPECT_EQ(application.etat.Circuit.Liste_Composant[0]->Valeur, "Value");
    EXPECT_EQ(Controles(tobrik).MC_Ref->text(), "Reference2");

    // In French the value box, untouched, follows; the reference, which the
    // numbering has changed, stays.
    ChangerLangue("Français");
    EXPECT_EQ(Controles(tobrik).MC_Valeur->text(), "Valeur");
    EXPECT_EQ(Controles(tobrik).MC_Ref->text(), "Reference2");
}

} // namespace

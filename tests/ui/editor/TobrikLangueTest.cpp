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
#include "core/common/CasseCp1252.h"
#include "core/model/EtatApplication.h"
#include "ui/common/Gestionnaire.h"
#include "ui/common/GestionnaireKRT.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QComboBox>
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

// The categories of the loaded types in the naming asked, each once without
// regard to case, in the order of their first type.
std::vector<QString> CategoriesAttendues(const EtatApplication& etat, bool alias)
{
    std::vector<std::string> noms;
    for (const auto& type : etat.Circuit.Liste_TypeCompo) {
        const std::string& nom = alias ? type->Categ_Alias : type->Categ;
        if (std::none_of(noms.begin(), noms.end(), [&](const std::string& vu) { return EgalSansCasse(vu, nom); }))
            noms.push_back(nom);
    }
    std::vector<QString> textes;
    for (const std::string& nom : noms)
        textes.push_back(QString::fromStdString(nom));
    return textes;
}

std::vector<QString> Entrees(const QListWidget& liste)
{
    std::vector<QString> textes;
    for (int i = 0; i < liste.count(); ++i)
        textes.push_back(liste.item(i)->text());
    return textes;
}

TEST_F(TobrikLangueTest, TheListsSwitchNamingAndKeepTheirPlacesAndTheChosenType)
{
    ChangerLangue("Français");
    auto& categories = *Controles(tobrik).MC_ListeCateg;
    auto& types = *Controles(tobrik).MC_ListeID;
    ASSERT_EQ(Entrees(categories), CategoriesAttendues(application.etat, false));
    ASSERT_GE(categories.count(), 4);
    categories.setCurrentRow(3);
    ASSERT_GE(types.count(), 2);
    types.setCurrentRow(1);
    const TypeCompo* choisi = Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi.get();

    for (const QString langue : {"English", "Français"}) {
        ChangerLangue(langue);
        const bool anglais = langue == "English";
        EXPECT_EQ(application.etat.NomsAlias, anglais);
        EXPECT_EQ(Controles(tobrik).Menu_LangueAnglais->isChecked(), anglais);
        EXPECT_EQ(Controles(tobrik).Menu_LangueFrancais->isChecked(), !anglais);
        EXPECT_EQ(Entrees(categories), CategoriesAttendues(application.etat, anglais));
        EXPECT_EQ(categories.currentRow(), 3);
        EXPECT_EQ(types.currentRow(), 1);
        const std::string categorie = categories.currentItem()->text().toStdString();
        const std::string type = types.currentItem()->text().toStdString();
        const bool trouve = std::any_of(
            application.etat.Circuit.Liste_TypeCompo.begin(), application.etat.Circuit.Liste_TypeCompo.end(),
            [&](const auto& t) {
                return EgalSansCasse(anglais ? t->Categ_Alias : t->Categ, categorie) &&
                       (anglais ? t->ID_Alias : t->ID) == type;
            });
        EXPECT_TRUE(trouve) << categorie << " / " << type;
        EXPECT_EQ(Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi.get(), choisi);
    }
}

TEST_F(TobrikLangueTest, ACancelledChooserStillDerivesTheNamingFromTheLanguageLoaded)
{
    ChangerLangue("Français");
    Controles(tobrik).Menu_LangueAnglais->trigger();
    EXPECT_TRUE(application.etat.NomsAlias);
    EXPECT_EQ(Entrees(*Controles(tobrik).MC_ListeCateg), CategoriesAttendues(application.etat, true));

    choisie = "aucune";
    Controles(tobrik).Menu_LangueChanger->trigger();
    EXPECT_EQ(application.langue.NomLangue(), "Français");
    EXPECT_FALSE(application.etat.NomsAlias);
    EXPECT_TRUE(Controles(tobrik).Menu_LangueFrancais->isChecked());
    EXPECT_EQ(Entrees(*Controles(tobrik).MC_ListeCateg), CategoriesAttendues(application.etat, false));
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(TobrikLangueTest, APlaceBeyondTheShortenedCategoryListFallsOnItsLastEntry)
{
    ChangerLangue("Français");
    auto& categories = *Controles(tobrik).MC_ListeCateg;
    const int derniere = categories.count() - 1;
    ASSERT_GE(derniere, 1);
    // The last French category takes the English name of the first one.
    auto& liste = application.etat.Circuit.Liste_TypeCompo;
    const std::string derniereCategorie = categories.item(derniere)->text().toStdString();
    for (auto& type : liste)
        if (EgalSansCasse(type->Categ, derniereCategorie))
            type->Categ_Alias = liste.front()->Categ_Alias;
    categories.setCurrentRow(derniere);

    ChangerLangue("English");
    ASSERT_EQ(categories.count(), derniere);
    EXPECT_EQ(categories.currentRow(), derniere - 1);
    EXPECT_EQ(Controles(tobrik).MC_ListeID->currentRow(), 0);

    application.etat.Circuit.Liste_TypeCompo.clear();
    ChangerLangue("Français");
    EXPECT_EQ(categories.count(), 0);
    EXPECT_EQ(categories.currentRow(), -1);
}

TEST_F(TobrikLangueTest, TheOpenSearchWindowsSpeakTheNewLanguage)
{
    Controles(tobrik).Lanceurs.Menu_FichierGestionnaire->trigger();
    Controles(tobrik).Lanceurs.Menu_FichierGestionnaireKRT->trigger();
    auto* documents = tobrik.findChild<Gestionnaire*>();
    auto* bibliotheques = tobrik.findChild<GestionnaireKRT*>();
    ASSERT_TRUE(documents && documents->isVisible());
    ASSERT_TRUE(bibliotheques && bibliotheques->isVisible());
    for (const QString langue : {"Français", "English"}) {
        ChangerLangue(langue);
        const QString apres = QString::fromStdString(application.langue.MessageLangue("Gestionnaire", "MotApres"));
        EXPECT_EQ(documents->ComboDate->itemText(0), apres) << langue.toStdString();
        EXPECT_EQ(bibliotheques->ComboDate->itemText(0), apres) << langue.toStdString();
    }
}

} // namespace

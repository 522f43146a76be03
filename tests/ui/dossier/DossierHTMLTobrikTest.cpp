#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"

#include "core/common/FichierDisque.h"
#include "core/model/EtatApplication.h"
#include "ui/dossier/DossierHTML.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

// The test document "carte.krb" open in the program, its dossier wizard
// answered by `reponse`.
class DossierHTMLTobrikTest : public ::testing::Test {
protected:
    DossierHTMLTobrikTest()
    {
        documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "carte.krb", "carte.krb");
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* assistant = qobject_cast<DossierHTML*>(&dialogue))
                reponse(*assistant);
            else if (AnnulerChoixLangue(dialogue))
                dialogue.hide();
        };
    }

    Tobrik& Demarrer() { return DemarrerTobrik(application, {(documents.Chemin() / "carte.krb").string()}); }

    static void Suivant(DossierHTML& f, int16_t etape)
    {
        while (f.Etape < etape)
            f.BtSuiv->click();
    }

    std::string Message(const char* cle) { return application.etat.Langue.MessageLangue("DossierHTML", cle); }

    DossierProgramme programme;
    DossierTemporaire documents;
    DossierTemporaire destination;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme fichiers;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &fichiers};
    std::function<void(DossierHTML&)> reponse;
};

} // namespace

TEST_F(DossierHTMLTobrikTest, ASchematicMissingAtNextThenFinishWritesTheDossierAndKeepsTheSettings)
{
    const fs::path schema = documents.Ecrire("schema.gif", "GIF89a schema");
    Tobrik& tobrik = Demarrer();
    EtatApplication& etat = application.etat;
    QAction* entree = Controles(tobrik).Lanceurs.Menu_FichierEnregistrerHTML;
    ASSERT_TRUE(entree->isEnabled());
    EXPECT_EQ(entree->shortcut(), QKeySequence("Ctrl+H"));
    ASSERT_FALSE(etat.DocumentModifie);

    bool masque = false;
    reponse = [&](DossierHTML& f) {
        Suivant(f, 2);
        f.Chk2_Schema->click();
        f.Chk2_ImSchema->click();
        f.Txt2_FApercu->setText(QString::fromStdString((documents.Chemin() / "absent.gif").string()));
        f.BtSuiv->click();
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, Message("ErrSuiv1") + "\r\n\r\n" + Message("ErrSuiv2"));
        EXPECT_EQ(boite.appels[0].titre, Message("ErrSuivT"));
        EXPECT_EQ(f.Etape, 2);

        f.Txt2_FApercu->setText(QString::fromStdString(schema.string()));
        Suivant(f, 7);
        EXPECT_EQ(f.Txt6_Racine->text(), "ampli") << "the root kept with the document";
        f.Txt6_Racine->setText("projet");
        f.Txt6_Emplacement->setText(QString::fromStdString(destination.Chemin().string()));
        f.BtTerm->click();
        masque = f.isHidden();
        EXPECT_EQ(f.Pb6_General->value(), f.Pb6_General->maximum()) << "the steps fill the bar";
        EXPECT_TRUE(f.BtAnnuler->isEnabled());
    };
    entree->trigger();
    EXPECT_TRUE(masque);
    EXPECT_EQ(boite.appels.size(), 1u) << "nothing asked or reported after Next";

    const fs::path dossier = destination.Chemin() / "projet";
    const std::string page = LireFichierEntier(dossier / "projet.html").value_or("");
    EXPECT_TRUE(page.starts_with("<HTML>\r\n"));
    EXPECT_TRUE(page.ends_with("</BODY></HTML>\r\n"));
    EXPECT_NE(page.find("\"schema.gif\""), std::string::npos);
    EXPECT_NE(page.find("\"projet.krb\""), std::string::npos);
    EXPECT_EQ(LireFichierEntier(dossier / "schema.gif"), "GIF89a schema");
    EXPECT_TRUE(fs::is_regular_file(dossier / "projet.krb"));

    EXPECT_EQ(etat.HtmlData.Chk2_Schema, 1);
    EXPECT_EQ(etat.HtmlData.Chk2_ImSchema, 0);
    EXPECT_EQ(etat.HtmlData.Txt2_FApercu, schema.string());
    EXPECT_EQ(etat.HtmlData.Txt6_Racine, "projet");
    EXPECT_EQ(etat.HtmlData.Txt6_Emplacement, destination.Chemin().string());
    EXPECT_EQ(etat.HtmlData.Chk4_Typon, 1) << "the picture sections as the document kept them";
    EXPECT_EQ(etat.HtmlData.Chk3_Implantation, 1);
    EXPECT_FALSE(etat.DocumentModifie);
    EXPECT_FALSE(Controles(tobrik).Menu_FichierEnregistrer->isEnabled());

    // The next opening shows what the finished dossier kept.
    reponse = [&](DossierHTML& f) {
        EXPECT_EQ(f.Txt6_Racine->text(), "projet");
        EXPECT_EQ(f.Txt2_FApercu->text().toStdString(), schema.string());
        f.BtAnnuler->click();
    };
    entree->trigger();
}

TEST_F(DossierHTMLTobrikTest, ARefusedRunLeavesTheWizardOnPageSevenAndTheSettingsAsTheyWere)
{
    Tobrik& tobrik = Demarrer();
    const Html_Data avant = application.etat.HtmlData;
    reponse = [&](DossierHTML& f) {
        Suivant(f, 7);
        f.Txt6_Emplacement->setText(QString::fromStdString((destination.Chemin() / "absent").string()));
        f.Chk1_Projet->setChecked(false);
        f.BtTerm->click();
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].titre, Message("TermErrT"));
        EXPECT_FALSE(f.isHidden());
        EXPECT_EQ(f.Etape, 7);
        for (QWidget* w : std::initializer_list<QWidget*>{f.BtAnnuler, f.BtPrec, f.BtTerm, f.Bt6_P, f.Txt6_Racine,
                                                          f.Txt6_Emplacement, f.Chk6_SsDossier})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(f.Lbl6_ATache->text().toStdString(), Message("TermTache1"));
        f.BtAnnuler->click();
    };
    Controles(tobrik).Lanceurs.Menu_FichierEnregistrerHTML->trigger();
    EXPECT_EQ(application.etat.HtmlData, avant);
    EXPECT_TRUE(fs::is_empty(destination.Chemin()));
}

TEST_F(DossierHTMLTobrikTest, WhileARunYieldsTheCloseBoxAndEscapeAreRefused)
{
    // A library of the program's folder makes the run read it and yield.
    programme.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "essai.krt", "essai.krt");
    Tobrik& tobrik = Demarrer();
    bool essaye = false;
    bool resteOuvert = false;
    reponse = [&](DossierHTML& f) {
        Suivant(f, 7);
        f.Txt6_Emplacement->setText(QString::fromStdString(destination.Chemin().string()));
        QTimer::singleShot(0, &f, [&] {
            essaye = true;
            f.close();
            QTest::keyClick(&f, Qt::Key_Escape);
            resteOuvert = f.isVisible() && !f.Decharge();
        });
        f.BtTerm->click();
        EXPECT_FALSE(f.Decharge());
    };
    Controles(tobrik).Lanceurs.Menu_FichierEnregistrerHTML->trigger();
    ASSERT_TRUE(essaye) << "the run yielded";
    EXPECT_TRUE(resteOuvert);
    EXPECT_TRUE(fs::is_regular_file(destination.Chemin() / "ampli" / "ampli.html")) << "the run went to its end";
}

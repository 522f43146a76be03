// Pastes into the program's text boxes under a real X11 display, where a
// clipboard or a selection that nobody owns still hands Qt a set of data,
// one without any format: Debian 12's Qt 6.4.2 ends the program when a
// multi-line box pastes it. CTest runs these checks through
// tests/bureau/lancer.sh, on a display of their own; elsewhere they are
// skipped.
#include "support/AccesTobrik.h"
#include "support/BoitesCollageProgramme.h"
#include "support/CadreBureau.h"
#include "support/CollageProprietaireBref.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierTemporaire.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"
#include "ui/common/ImagePCB.h"
#include "ui/dossier/DossierHTML.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using CasProgramme = CasCollage<BoiteProgramme>;

// Runs the case in the program as a user would, and tells what went wrong,
// nothing when all went right; it writes each step on the error output
// first, so that a step that ends the process is known.
std::string CollerDansLeProgramme(const CasProgramme& cas)
{
    const std::string quoi = Nom(cas.boite) + ", " + Nom(cas.geste) + ", " + cas.langue;
    ProgrammeEnLangue programme(cas.langue);
    DossierTemporaire documents;
    QWidget* boite = OuvrirBoite(programme, documents, cas.boite);
    if (!boite)
        return quoi + ": the box is not shown\n";

    std::string ecarts;
    const std::string sansEntree = quoi + ": the menu has no entry " + cas.libelleColler + "\n";
    std::fprintf(stderr, "%s: pasting nothing\n", quoi.c_str());
    ToutSelectionner(*boite);
    const QString avant = Texte(*boite);
    if (!Coller(*boite, cas.geste, {}, cas.libelleColler))
        ecarts += sansEntree;
    if (!SansProprietaire(ModeLu(cas.geste)))
        ecarts += quoi + ": the clipboard was owned\n";
    if (Texte(*boite) != avant)
        ecarts += quoi + ": nothing pasted turned \"" + avant.toStdString() + "\" into \"" +
                  Texte(*boite).toStdString() + "\"\n";

    std::fprintf(stderr, "%s: pasting a text\n", quoi.c_str());
    ToutSelectionner(*boite);
    if (!Coller(*boite, cas.geste, "R1 10k", cas.libelleColler))
        ecarts += sansEntree;
    if (!Texte(*boite).contains("R1 10k"))
        ecarts += quoi + ": the text was not pasted, the box shows \"" + Texte(*boite).toStdString() + "\"\n";
    return ecarts;
}

class CollageBureau : public EssaiCollageX<::testing::TestWithParam<CasProgramme>> {};

TEST_P(CollageBureau, PastingNothingLeavesTheProgramRunningAndTheBoxAsItWasAndATextIsPasted)
{
    // Nothing that this process holds reaches the new one.
    PressePapiersSansProprietaire();
    EXPECT_EXIT(FinirProcessus(CollerDansLeProgramme(GetParam())), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(, CollageBureau,
                         ::testing::ValuesIn(CasCollages({BoiteProgramme::MessageManquants,
                                                          BoiteProgramme::CommentaireInfos,
                                                          BoiteProgramme::AuteurInfos})),
                         NomCas<BoiteProgramme>);

// The main window's Paste pastes the board's own objects, not the system's
// clipboard: an empty clipboard leaves it alone.
TEST(CollageBureauCircuit, CtrlVOnTheBoardStillPastesTheCopiedObjectsWithNothingOnTheClipboard)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a display (tests/bureau/lancer.sh)";
    ProgrammeEnLangue programme("TobrikEN.LNG");
    DossierTemporaire documents;
    const fs::path document =
        documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "documents" / "document-v2.krb", "document-v2.krb");
    Tobrik& tobrik = DemarrerTobrik(programme.application, {document.string()});
    if (QWidget* rapport = FenetreVisible("Mess"))
        rapport->close();
    ASSERT_FALSE(programme.application.etat.Circuit.Liste_Piste.empty());
    QTest::mouseClick(Controles(tobrik).MM_SelectTout, Qt::LeftButton);
    Controles(tobrik).M_EditionCopier->trigger();
    ASSERT_FALSE(programme.application.etat.Circuit.Liste_PistePP.empty());

    PressePapiersSansProprietaire();
    ASSERT_TRUE(SansProprietaire(QClipboard::Clipboard));
    tobrik.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tobrik));
    QTest::keyClick(Controles(tobrik).ImagePCB, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
}

class CollageBureauDossier : public EssaiCollageX<> {};

// The dossier wizard greys the schematic's comment and the downloads'
// comment while their options are off, as they are at its first opening;
// the text a greyed box took would go into the document with the wizard's
// settings.
TEST_F(CollageBureauDossier, AMiddleClickLeavesTheWizardsGreyedCommentsAsTheyWere)
{
    ProgrammeEnLangue programme("TobrikEN.LNG");
    DossierTemporaire documents;
    const fs::path document =
        documents.Copier(fs::path(TOBRIK_TEST_DATA_DIR) / "editor" / "carte.krb", "carte.krb");
    Tobrik& tobrik = DemarrerTobrik(programme.application, {document.string()});
    int essayes = 0;
    programme.afficheur.reponse = [&](QDialog& dialogue) {
        auto* assistant = qobject_cast<DossierHTML*>(&dialogue);
        if (!assistant || !QTest::qWaitForWindowExposed(assistant))
            return;
        for (const auto& [etape, commentaire] :
             {std::pair{2, assistant->Txt2_Comm}, std::pair{6, assistant->Txt5_CommPlus}}) {
            while (assistant->Etape < etape && assistant->BtSuiv->isEnabled())
                QTest::mouseClick(assistant->BtSuiv, Qt::LeftButton);
            SCOPED_TRACE(commentaire->objectName().toStdString());
            ASSERT_EQ(assistant->Etape, etape);
            ASSERT_FALSE(commentaire->isEnabled());
            const std::string avant = commentaire->toPlainText().toStdString();
            ASSERT_TRUE(CollerDUnProprietaire(*commentaire, Geste::ClicMilieu, "<R1 10k>"));
            EXPECT_EQ(commentaire->toPlainText().toStdString(), avant);
            ++essayes;
        }
        QTest::mouseClick(assistant->BtAnnuler, Qt::LeftButton);
    };
    Controles(tobrik).Lanceurs.Menu_FichierEnregistrerHTML->trigger();
    EXPECT_EQ(essayes, 2);
}

} // namespace

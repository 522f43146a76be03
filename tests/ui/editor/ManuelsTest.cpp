#include "core/common/ChoixManuel.h"
#include "core/common/CodePage1252.h"
#include "core/common/FichierDisque.h"
#include "core/model/EtatApplication.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "support/LancerMenus.h"
#include "support/OuvreurPagesEnregistre.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/typeeditor/TypeCompoEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Entries whose captions are values, told by their menu as a whole (selection
// tolerances, grid steps, zoom factors, text sizes), or written by the program
// from the settings (the custom grid step, the dot grid's step).
bool EntreeDeValeur(const QString& nom)
{
    for (const char* tableau : {"Menu_ToleranceVal(", "Menu_GrillePas(", "Menu_ZoomPas(", "Menu_TexteT("})
        if (nom.startsWith(tableau))
            return true;
    return nom == "Menu_GrilleVisible";
}

// A caption as a reader meets it in the manual: without its access-key
// marks and the dots that announce a window.
QString LegendeLue(QString legende)
{
    legende.remove('&');
    if (legende.endsWith("..."))
        legende.chop(3);
    return legende.simplified();
}

// The window whose menu holds the entry: the type editor is a child of the
// main window, and its entries must not count as the main window's.
const QWidget* FenetreDe(const QAction& action)
{
    for (const QObject* parent = action.parent(); parent; parent = parent->parent())
        if (const auto* widget = qobject_cast<const QWidget*>(parent); widget && widget->isWindow() &&
                                                                       !qobject_cast<const QMenu*>(widget))
            return widget;
    return nullptr;
}

// The manual's words as a browser shows them: tags gone, entities read,
// line ends and runs of spaces made one space.
QString TexteDuManuel(const fs::path& chemin)
{
    const std::string html = DepuisCp1252(LireFichierEntier(chemin).value_or(""));
    return QTextDocumentFragment::fromHtml(QString::fromStdString(html)).toPlainText().simplified();
}

// The program started in one language with its type editor, the 3D viewer
// and the search windows open: every command of every menu run once, each
// dialog hidden at once as its cancel would, but the 3D settings, confirmed so
// that the viewer opens.
class ManuelsTest : public ::testing::TestWithParam<const char*> {
protected:
    ManuelsTest()
    {
        std::string reglages =
            LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "PremierDemarrage.LND").value_or("");
        reglages.replace(reglages.find("TobrikFR.LNG"), 12, GetParam());
        programme.Ecrire("Tobrik.LND", reglages);
        afficheur.reponse = [](QDialog& dialogue) {
            if (dialogue.objectName() == "Params3D")
                dialogue.findChild<QAbstractButton*>("BoutonOK")->click();
            else
                dialogue.hide();
        };
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    OuvreurPagesEnregistre pages;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, nullptr, &pages};
};

} // namespace

TEST_P(ManuelsTest, EveryMenuCommandIsNamedInTheManualItsHelpOpens)
{
    ASSERT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
    Tobrik& tobrik = *application.FenetrePrincipale();
    tobrik.Sortie().Terminer = [] {};
    LancerMenus(tobrik, {"Menu_FichierQuitter", "Menu_LangueChanger"});
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* editeur = qobject_cast<TypeCompoEdit*>(fenetre))
            LancerMenus(*editeur, {"M_FichierFermer"});

    const std::string langue = application.etat.Langue.NomLangue();
    std::map<bool, QString> manuels;
    for (const bool editeurTypes : {false, true})
        manuels[editeurTypes] = TexteDuManuel(ChoixManuel(langue, editeurTypes, TOBRIK_DATA_DIR, "").Chemin);

    std::set<std::string> fenetresVues;
    std::set<std::string> absentes;
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (fenetre->objectName().isEmpty() || qobject_cast<QMenu*>(fenetre))
            continue;
        const bool editeurTypes = qobject_cast<TypeCompoEdit*>(fenetre) != nullptr;
        for (QAction* action : fenetre->findChildren<QAction*>()) {
            if (FenetreDe(*action) != fenetre || action->objectName().isEmpty() || action->menu() ||
                action->isSeparator() || !action->isVisible() || EntreeDeValeur(action->objectName()))
                continue;
            fenetresVues.insert(fenetre->objectName().toStdString());
            const QString legende = LegendeLue(action->text());
            if (!manuels[editeurTypes].contains(legende))
                absentes.insert(fenetre->objectName().toStdString() + " " + action->objectName().toStdString() +
                                ": \"" + legende.toStdString() + "\"");
        }
    }
    EXPECT_EQ(fenetresVues, (std::set<std::string>{"Gestionnaire", "GestionnaireKRT", "Nomenclature", "Tobrik",
                                                   "TypeCompoEdit", "Visu3D"}))
        << "the windows that have menus";
    std::string liste;
    for (const std::string& absente : absentes)
        liste += absente + "\n";
    EXPECT_TRUE(absentes.empty()) << liste;
}

INSTANTIATE_TEST_SUITE_P(DeuxLangues, ManuelsTest, ::testing::Values("TobrikFR.LNG", "TobrikEN.LNG"));

#include "core/common/CodePage1252.h"
#include "core/language/ChargerFichierLangue.h"
#include "core/language/Langue.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "support/LancerMenus.h"
#include "support/OuvreurPagesEnregistre.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/typeeditor/TypeCompoEditTrad.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

bool AutreFenetre(const QObject& objet)
{
    const auto* widget = qobject_cast<const QWidget*>(&objet);
    return widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget);
}

// The caption a language record would set on this control, empty when it
// has none.
QString Legende(const QObject& controle)
{
    if (const auto* action = qobject_cast<const QAction*>(&controle))
        return action->isSeparator() ? QString() : action->text();
    if (const auto* menu = qobject_cast<const QMenu*>(&controle))
        return menu->title();
    if (const auto* groupe = qobject_cast<const QGroupBox*>(&controle))
        return groupe->title();
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(&controle))
        return bouton->text();
    if (const auto* label = qobject_cast<const QLabel*>(&controle))
        return label->text();
    return {};
}

// An action's tooltip defaults to its text: only a widget's counts.
QString InfoBulle(const QObject& controle)
{
    const auto* widget = qobject_cast<const QWidget*>(&controle);
    return widget ? widget->toolTip() : QString();
}

// Controls whose text the program writes while it runs, from values or from
// messages: the document's name, the pointer's place, the grid and zoom, the
// panels' explanations, colour values, the solid fields of the type editor,
// the dossier wizard's scroll-bar values and printing advice.
const std::set<std::string> EcritsParLeProgramme = {
    "Tobrik",
    "Tobrik LabelGrille",
    "Tobrik LabelPosition",
    "Tobrik LabelZoom",
    "Tobrik LabelLayer(2)",
    "Tobrik LabelLayer(3)",
    "Tobrik MM_Explications",
    "Tobrik MR_Explications",
    "Tobrik Menu_GrillePas(7)",
    "Tobrik Menu_GrilleVisible",
    "PrefCouleurs Label_Nom",
    "PrefCouleurs Label_RD",
    "PrefCouleurs Label_GD",
    "PrefCouleurs Label_BD",
    "PrefCouleurs Label_RH",
    "PrefCouleurs Label_GH",
    "PrefCouleurs Label_BH",
    "PrefCouleurs Lbl_CoefZoom1",
    "TypeCompoEdit Label_SX",
    "TypeCompoEdit Label_SY",
    "TypeCompoEdit Label_SZ",
    "TypeCompoEdit Label_STX",
    "TypeCompoEdit Label_STY",
    "TypeCompoEdit Label_STZ",
    "TypeCompoEdit Choix_SX",
    "TypeCompoEdit Choix_SY",
    "TypeCompoEdit Choix_SZ",
    "TypeCompoEdit Choix_STX",
    "TypeCompoEdit Choix_STY",
    "TypeCompoEdit Choix_STZ",
    "DossierHTML Lbl4_EC",
    "DossierHTML Lbl4_Insolation",
    "DossierHTML Lbl4_Pastille",
    "DossierHTML Lbl4_Piste",
};

// A language file holds Windows-1252 text: a glyph drawn for a symbol-font
// button has no record to have.
bool DansLaPageDeCode(const QString& texte)
{
    return DepuisCp1252(VersCp1252(texte.toStdString())) == texte.toStdString();
}

bool Enregistre(const Langue& langue, const std::string& fenetre, const QString& nom, const char* propriete)
{
    static const QRegularExpression element(R"(^(.+)\((\d+)\)$)");
    const QRegularExpressionMatch tableau = element.match(nom);
    const auto& table = tableau.hasMatch() ? langue.TextesTableauxControles : langue.TextesControles;
    const auto section = table.find(fenetre);
    if (section == table.end())
        return false;
    const std::string controle = (tableau.hasMatch() ? tableau.captured(1) : nom).toStdString();
    const int index = tableau.hasMatch() ? tableau.captured(2).toInt() : 0;
    return std::any_of(section->second.begin(), section->second.end(), [&](const TexteControle& t) {
        return t.controle == controle && t.propriete == propriete && (!tableau.hasMatch() || t.index == index);
    });
}

template <class Visiteur>
void ParcourirControles(const QObject& parent, Visiteur&& visiter)
{
    for (QObject* enfant : parent.children()) {
        if (AutreFenetre(*enfant))
            continue;
        visiter(*enfant);
        ParcourirControles(*enfant, visiter);
    }
}

// The program started in French with its type editor open and every command
// of both windows' menus run once, each dialog it shows hidden at once as
// its cancel would, so that every window made so far stands loaded.
class LegendesAnglaisesTest : public ::testing::Test {
protected:
    LegendesAnglaisesTest()
    {
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "PremierDemarrage.LND",
                      programme.Chemin() / "Tobrik.LND");
        afficheur.reponse = [](QDialog& dialogue) { dialogue.hide(); };
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    // The help and donation commands would otherwise open real pages.
    OuvreurPagesEnregistre pages;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, nullptr, &pages};
};

} // namespace

TEST_F(LegendesAnglaisesTest, EveryCaptionAndTooltipOfEveryWindowHasItsEnglishRecord)
{
    ASSERT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
    Tobrik& tobrik = *application.FenetrePrincipale();
    tobrik.Sortie().Terminer = [] {};
    LancerMenus(tobrik, {"Menu_FichierQuitter", "Menu_LangueChanger"});
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* editeur = qobject_cast<TypeCompoEdit*>(fenetre)) {
            LancerMenus(*editeur, {"M_FichierFermer"});
            // The quick translation opens only on a library; its windows
            // are made here.
            editeur->Traduction().ChoixLangue();
            editeur->Traduction().ChoixCategorie();
        }

    Langue anglais;
    ASSERT_TRUE(ChargerFichierLangue(anglais, fs::path(TOBRIK_PROGRAM_DIR) / "TobrikEN.LNG"));
    std::set<std::string> manquants;
    int fenetres = 0;
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (fenetre->objectName().isEmpty() || qobject_cast<QMenu*>(fenetre))
            continue;
        ++fenetres;
        const std::string nom = fenetre->objectName().toStdString();
        if (!fenetre->windowTitle().isEmpty() && !EcritsParLeProgramme.count(nom) &&
            !Enregistre(anglais, nom, {}, "Caption"))
            manquants.insert(nom + ": caption of the window");
        ParcourirControles(*fenetre, [&](QObject& controle) {
            const QString nomControle = controle.objectName();
            if (nomControle.isEmpty() || EcritsParLeProgramme.count(nom + " " + nomControle.toStdString()))
                return;
            const QString legende = Legende(controle);
            if (!legende.isEmpty() && DansLaPageDeCode(legende) && !Enregistre(anglais, nom, nomControle, "Caption"))
                manquants.insert(nom + " " + nomControle.toStdString() + ": caption \"" + legende.toStdString() + "\"");
            if (!InfoBulle(controle).isEmpty() && !Enregistre(anglais, nom, nomControle, "ToolTipText"))
                manquants.insert(nom + " " + nomControle.toStdString() + ": tooltip");
        });
    }
    EXPECT_GT(fenetres, 20);
    std::string liste;
    for (const std::string& manquant : manquants)
        liste += manquant + "\n";
    EXPECT_TRUE(manquants.empty()) << liste;
}

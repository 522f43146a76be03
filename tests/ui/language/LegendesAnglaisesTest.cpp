#include "core/common/CodePage1252.h"
#include "core/language/ChargerFichierLangue.h"
#include "core/language/Langue.h"
#include "support/ChangerLangue.h"
#include "support/DemarrageTobrik.h"
#include "support/ProgrammeEnLangue.h"
#include "support/ToutesFenetres.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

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
// the dossier wizard's scroll-bar values and printing advice, the pad
// coefficients, the property dialog's tooltips, the macro's and the 3D
// viewer's captions, the 3D viewer's values and explanation; and the 3D
// viewer's axis names and signs, the same in every language.
const std::set<std::string> EcritsParLeProgramme = {
    "Tobrik",
    "ChoixCoefPast Valeur",
    "MacroEdit",
    "Props Ref",
    "Props Valeur",
    "TypImpr LabelCoeff",
    "TypImpr LabelCoeffPiste",
    "TypImpr LblEcartPlanMasse",
    "Visu3D",
    "Visu3D Explications",
    "Visu3D LabelLAX",
    "Visu3D LabelLAY",
    "Visu3D LabelLI",
    "Visu3D LabelRAR",
    "Visu3D LabelRAX",
    "Visu3D LabelRAY",
    "Visu3D LabelX",
    "Visu3D LabelY",
    "Visu3D LabelVue1",
    "Visu3D LabelVue2",
    "Visu3D LabelVue3",
    "Visu3D LabelVue5",
    "Visu3D D_M",
    "Visu3D D_P",
    "Visu3D K_M",
    "Visu3D K_P",
    "Visu3D VueXP",
    "Visu3D VueX_M",
    "Visu3D VueY_M",
    "Visu3D VueY_P",
    "Visu3D VueZ_M",
    "Visu3D VueZ_P",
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

} // namespace

// The program started in French with every window of it opened once.
TEST(LegendesAnglaises, EveryCaptionAndTooltipOfEveryWindowHasItsEnglishRecord)
{
    ProgrammeEnLangue programme("TobrikFR.LNG");
    DemarrerTobrik(programme.application, {});
    ToutesFenetres(programme.application, programme.afficheur).Ouvrir([](QWidget&) {});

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

namespace {

using TextesFenetres = std::map<std::string, std::string>;

// The window's caption and, for each of its named controls on screen and
// each of its commands, its caption, its tooltip and the entries of its
// lists.
void ReleverTextes(QWidget& fenetre, TextesFenetres& textes, const std::string& quand)
{
    const std::string nom = quand + fenetre.objectName().toStdString();
    textes[nom] = fenetre.windowTitle().toStdString();
    ParcourirControles(fenetre, [&](QObject& controle) {
        const auto* widget = qobject_cast<const QWidget*>(&controle);
        if (controle.objectName().isEmpty() || (widget && !widget->isVisible()))
            return;
        const std::string cle = nom + " " + controle.objectName().toStdString();
        textes[cle] = (Legende(controle) + " | " + InfoBulle(controle)).toStdString();
        QStringList entrees;
        if (const auto* liste = qobject_cast<const QComboBox*>(&controle))
            for (int i = 0; i < liste->count(); ++i)
                entrees << liste->itemText(i);
        if (const auto* liste = qobject_cast<const QListWidget*>(&controle))
            for (int i = 0; i < liste->count(); ++i)
                entrees << liste->item(i)->text();
        if (!entrees.isEmpty())
            textes[cle + " entries"] = entrees.join(" / ").toStdString();
    });
}

// The texts of every window of a program started in `depart`, whose
// windows were all opened, then which changed its language to each of
// `changements` in turn through its chooser: those of the windows open at
// the last change, then those of every window opened again.
TextesFenetres TextesApresChangements(const char* depart, const std::vector<QString>& changements)
{
    ProgrammeEnLangue programme(depart);
    ApplicationTobrik& application = programme.application;
    AfficheurModalProgramme& afficheur = programme.afficheur;
    DemarrerTobrik(application, {});
    ToutesFenetres(application, afficheur).Ouvrir([](QWidget&) {});
    for (const QString& langue : changements)
        ChangerLangue(application, afficheur, langue);
    TextesFenetres textes;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && !fenetre->objectName().isEmpty() && !qobject_cast<QMenu*>(fenetre))
            ReleverTextes(*fenetre, textes, "open at the change: ");
    ToutesFenetres(application, afficheur).Ouvrir([&textes](QWidget& fenetre) {
        ReleverTextes(fenetre, textes, "opened again: ");
    });
    return textes;
}

// The texts, each as `attendus` has it, that `textes` shows otherwise or
// lacks.
std::string Differences(const TextesFenetres& textes, const TextesFenetres& attendus)
{
    std::string liste;
    for (const auto& [cle, attendu] : attendus) {
        const auto trouve = textes.find(cle);
        const std::string vu = trouve == textes.end() ? "(none)" : trouve->second;
        if (vu != attendu)
            liste += cle + ": \"" + vu + "\" instead of \"" + attendu + "\"\n";
    }
    return liste;
}

} // namespace

// A language reached while the program runs shows, in every window, the
// texts that a start in that language shows after the same steps: the
// reference runs change to the language they already speak.
TEST(LegendesApresChangement, EveryWindowSpeaksTheLanguageChosenWhileTheProgramRuns)
{
    const QString francais = "Français";
    const QString anglais = "English";
    EXPECT_EQ(Differences(TextesApresChangements("TobrikEN.LNG", {francais}),
                          TextesApresChangements("TobrikFR.LNG", {francais})),
              "");
    EXPECT_EQ(Differences(TextesApresChangements("TobrikEN.LNG", {francais, anglais}),
                          TextesApresChangements("TobrikEN.LNG", {anglais, anglais})),
              "");
}

#include "support/AccesTobrik.h"
#include "support/ChangerLangue.h"
#include "support/DemarrageTobrik.h"
#include "support/PlaceTexteListe.h"
#include "support/ProgrammeEnLangue.h"
#include "support/ToutesFenetres.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/editor/BoutonsModeSouris.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Width a text takes in the control's font, '&' of a shortcut aside.
int Largeur(const QWidget& controle, const QString& texte)
{
    return controle.fontMetrics().size(Qt::TextShowMnemonic, texte).width();
}

// The width a label leaves its text: inside its frame, its margins and its
// indent.
int PlaceTexte(const QLabel& label)
{
    int place = label.contentsRect().width() - 2 * label.margin();
    if (label.indent() > 0)
        place -= label.indent();
    else if (label.indent() < 0 && label.frameWidth() > 0 && !(label.alignment() & Qt::AlignHCenter))
        place -= label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    return place;
}

int PlaceTexte(const QAbstractButton& bouton)
{
    QStyleOptionButton option;
    option.initFrom(&bouton);
    option.text = bouton.text();
    option.icon = bouton.icon();
    option.iconSize = bouton.iconSize();
    QStyle::SubElement zone = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&bouton))
        zone = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&bouton))
        zone = QStyle::SE_RadioButtonContents;
    int place = bouton.style()->subElementRect(zone, &option, &bouton).width();
    if (!bouton.icon().isNull())
        place -= bouton.iconSize().width() + 4;
    return place;
}

// Where a group box's title falls beyond its box, in pixels.
int DepassementTitre(const QGroupBox& cadre)
{
    QStyleOptionGroupBox option;
    option.initFrom(&cadre);
    option.text = cadre.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (cadre.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect titre =
        cadre.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &cadre);
    return titre.right() - cadre.rect().right();
}

std::string Nom(const QWidget& controle)
{
    return (controle.window()->objectName() + " " + controle.objectName()).toStdString();
}

std::string Coupe(const QWidget& controle, const QString& texte, int besoin, int place)
{
    return Nom(controle) + ": \"" + texte.toStdString() + "\" needs " + std::to_string(besoin) + " px, has " +
           std::to_string(place);
}

// The drop-down lists that the machine fills after their first entry: the
// drives and the printers, named by the system.
const std::set<QString> ListesDeLaMachine = {"Lecteur", "ChoixImpr"};

// The place panel's lists, which the types loaded fill.
const std::set<QString> ListesDeTypes = {"MC_ListeCateg", "MC_ListeID"};

// Where a label's text is drawn, in its parent.
QRect TexteDessine(const QLabel& label)
{
    const QRect place = label.contentsRect().marginsRemoved(QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    const QSize taille = label.fontMetrics().size(0, label.text());
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), taille, place).translated(label.pos());
}

bool LabelTexte(const QWidget* controle)
{
    const auto* label = qobject_cast<const QLabel*>(controle);
    return label && label->isVisible() && !label->text().isEmpty() && label->pixmap().isNull() &&
           !Qt::mightBeRichText(label->text());
}

// Two labels of one frame whose texts, on one line, come closer than a space
// run into each other.
void ChercherChevauchements(QWidget& fenetre, std::set<std::string>& coupees)
{
    for (QWidget* cadre : fenetre.findChildren<QWidget*>()) {
        if (cadre->window() != &fenetre)
            continue;
        const QList<QLabel*> labels = cadre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype j = i + 1; j < labels.size(); ++j) {
                if (!LabelTexte(labels[i]) || !LabelTexte(labels[j]))
                    continue;
                const int espace = labels[i]->fontMetrics().horizontalAdvance(QLatin1Char(' '));
                if (TexteDessine(*labels[i]).adjusted(-espace, 0, espace, 0).intersects(TexteDessine(*labels[j])))
                    coupees.insert(Nom(*labels[i]) + ": \"" + labels[i]->text().toStdString() + "\" runs into " +
                                   labels[j]->objectName().toStdString() + " \"" + labels[j]->text().toStdString() +
                                   "\"");
            }
    }
}

// A control that starts inside the window and ends beyond its right edge.
// One that lies wholly beyond it (the file chooser's file side when it asks
// for a folder) is left out of the window on purpose.
void ChercherDebordement(const QWidget& fenetre, const QWidget& controle, std::set<std::string>& coupees)
{
    const int gauche = controle.mapTo(&fenetre, QPoint(0, 0)).x();
    const int droite = gauche + controle.width();
    if (gauche < fenetre.width() && droite > fenetre.width())
        coupees.insert(Nom(controle) + ": ends at " + std::to_string(droite) + " px, its window at " +
                       std::to_string(fenetre.width()));
}

// Each caption of the window's controls on screen, each entry of its
// drop-down lists and of the place panel's lists, measured against the room
// its control gives it, and each control against the window's right edge.
void MesurerLegendes(QWidget& fenetre, std::set<std::string>& coupees)
{
    ChercherChevauchements(fenetre, coupees);
    for (QWidget* controle : fenetre.findChildren<QWidget*>()) {
        if (controle->window() != &fenetre || !controle->isVisible() || controle->objectName().isEmpty())
            continue;
        ChercherDebordement(fenetre, *controle, coupees);
        const auto mesurer = [&](const QString& texte, int place) {
            const int besoin = Largeur(*controle, texte);
            if (!texte.isEmpty() && besoin > place)
                coupees.insert(Coupe(*controle, texte, besoin, place));
        };
        if (auto* label = qobject_cast<QLabel*>(controle)) {
            if (!label->wordWrap() && label->pixmap().isNull() && !Qt::mightBeRichText(label->text()))
                mesurer(label->text(), PlaceTexte(*label));
        } else if (auto* bouton = qobject_cast<QAbstractButton*>(controle)) {
            if (qobject_cast<QPushButton*>(bouton) || qobject_cast<QCheckBox*>(bouton) ||
                qobject_cast<QRadioButton*>(bouton))
                mesurer(bouton->text(), PlaceTexte(*bouton));
        } else if (auto* liste = qobject_cast<QComboBox*>(controle)) {
            const int entrees = ListesDeLaMachine.count(controle->objectName()) ? std::min(1, liste->count()) : liste->count();
            for (int i = 0; i < entrees; ++i)
                mesurer(liste->itemText(i), PlaceTexteListe(*liste));
        } else if (auto* liste = qobject_cast<QListWidget*>(controle)) {
            if (ListesDeTypes.count(controle->objectName()))
                for (int i = 0; i < liste->count(); ++i) {
                    const int besoin = liste->sizeHintForIndex(liste->model()->index(i, 0)).width();
                    if (besoin > liste->viewport()->width())
                        coupees.insert(Coupe(*controle, liste->item(i)->text(), besoin, liste->viewport()->width()));
                }
        } else if (auto* cadre = qobject_cast<QGroupBox*>(controle)) {
            if (DepassementTitre(*cadre) > 0)
                coupees.insert(Coupe(*cadre, cadre->title(), DepassementTitre(*cadre), 0));
        }
    }
}

// The main window in the placing mode, its type list showing each category
// in turn.
void MesurerTypesParCategorie(Tobrik& tobrik, std::set<std::string>& coupees)
{
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[2], Qt::LeftButton);
    QListWidget& categories = *Controles(tobrik).MC_ListeCateg;
    for (int i = 0; i < categories.count(); ++i) {
        categories.setCurrentRow(i);
        MesurerLegendes(tobrik, coupees);
    }
}

class LegendesEntieresTest : public ::testing::TestWithParam<const char*> {
protected:
    ProgrammeEnLangue programme{GetParam()};
};

// The search windows' lists are measured by their own check.
bool MesureeApresChangement(const QWidget& fenetre)
{
    return fenetre.objectName() != "Gestionnaire" && fenetre.objectName() != "GestionnaireKRT";
}

// The window's cut captions, each told with when it was seen.
void MesurerLegendes(QWidget& fenetre, std::set<std::string>& coupees, const std::string& quand)
{
    std::set<std::string> vues;
    MesurerLegendes(fenetre, vues);
    for (const std::string& coupee : vues)
        coupees.insert(quand + coupee);
}

} // namespace

TEST_P(LegendesEntieresTest, EveryCaptionAndListEntryOfEveryWindowShowsWholeInsideItsWindow)
{
    DemarrerTobrik(programme.application, {});
    std::set<std::string> coupees;
    ToutesFenetres fenetres(programme.application, programme.afficheur);
    fenetres.Ouvrir([&](QWidget& fenetre) { MesurerLegendes(fenetre, coupees); });
    EXPECT_GT(fenetres.Visitees().size(), 30u);
    MesurerTypesParCategorie(*programme.application.FenetrePrincipale(), coupees);
    std::string liste;
    for (const std::string& coupee : coupees)
        liste += coupee + "\n";
    EXPECT_TRUE(coupees.empty()) << liste;
}

// Every window made in the language of the start, then switched to the other
// one while the program runs: those open at the change (the type editor, the
// 3D windows), then each opened again, as the user sees them.
TEST_P(LegendesEntieresTest, EveryCaptionShowsWholeInWindowsMadeBeforeAChangeToTheOtherLanguage)
{
    DemarrerTobrik(programme.application, {});
    ToutesFenetres(programme.application, programme.afficheur).Ouvrir([](QWidget&) {});
    const bool departAnglais = std::string(GetParam()) == "TobrikEN.LNG";
    ChangerLangue(programme.application, programme.afficheur, departAnglais ? "Fran\xc3\xa7" "ais" : "English");

    std::set<std::string> coupees;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && !fenetre->objectName().isEmpty() && !qobject_cast<QMenu*>(fenetre) &&
            MesureeApresChangement(*fenetre))
            MesurerLegendes(*fenetre, coupees, "open at the change: ");
    ToutesFenetres(programme.application, programme.afficheur).Ouvrir([&](QWidget& fenetre) {
        if (MesureeApresChangement(fenetre))
            MesurerLegendes(fenetre, coupees, "opened again: ");
    });
    MesurerTypesParCategorie(*programme.application.FenetrePrincipale(), coupees);
    std::string liste;
    for (const std::string& coupee : coupees)
        liste += coupee + "\n";
    EXPECT_TRUE(coupees.empty()) << liste;
}

// The type editor made anew at a second opening, after the dialogs it owns,
// some of whose labels share its labels' names, then switched to French.
TEST(LegendesEntieres, TheTypeEditorReopenedAfterItsDialogsFitsItsCaptionsAfterAChange)
{
    ProgrammeEnLangue programme("TobrikEN.LNG");
    Tobrik& tobrik = DemarrerTobrik(programme.application, {});
    programme.afficheur.reponse = [](QDialog& dialogue) { dialogue.hide(); };
    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    QWidget* editeur = FenetreOuverte("TypeCompoEdit");
    ASSERT_NE(editeur, nullptr);
    QTest::mouseClick(editeur->findChild<QPushButton*>("CD_TypeCompo_Nouveau"), Qt::LeftButton);
    editeur->close();
    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    ChangerLangue(programme.application, programme.afficheur, "Fran\xc3\xa7" "ais");

    std::set<std::string> coupees;
    MesurerLegendes(*editeur, coupees);
    std::string liste;
    for (const std::string& coupee : coupees)
        liste += coupee + "\n";
    EXPECT_TRUE(coupees.empty()) << liste;
}

INSTANTIATE_TEST_SUITE_P(Langues, LegendesEntieresTest, ::testing::Values("TobrikEN.LNG", "TobrikFR.LNG"),
                         [](const auto& langue) { return std::string(langue.param).substr(6, 2); });

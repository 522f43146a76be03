// Every text box of every window of the program, pasted into with nothing
// to paste under a real X11 display. CTest runs these checks through
// tests/bureau/lancer.sh, on a display of their own; elsewhere they are
// skipped.
#include "support/DemarrageTobrik.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"
#include "support/ToutesFenetres.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// A control that the user pastes text into: the list box that is edited
// stands for its one-line box.
bool BoiteAColler(const QWidget& controle)
{
    if (qobject_cast<const QPlainTextEdit*>(&controle) || qobject_cast<const QTextEdit*>(&controle))
        return true;
    if (const auto* liste = qobject_cast<const QComboBox*>(&controle))
        return liste->isEditable();
    return qobject_cast<const QLineEdit*>(&controle) && !qobject_cast<const QComboBox*>(controle.parentWidget());
}

// Brings a box within the user's reach, as the page that holds it or the
// option that enables it would, and puts back what it changed when it goes.
class ALaPortee {
public:
    explicit ALaPortee(QWidget& boite)
    {
        for (QWidget* controle = &boite; controle != boite.window(); controle = controle->parentWidget()) {
            if (controle->isHidden()) {
                controle->show();
                montres_.emplace_back(controle);
            }
            if (controle->testAttribute(Qt::WA_ForceDisabled)) {
                controle->setEnabled(true);
                actives_.emplace_back(controle);
            }
            // Above the pages or boxes laid over it, for the right click.
            controle->raise();
        }
    }
    ~ALaPortee()
    {
        for (const QPointer<QWidget>& controle : actives_)
            if (controle)
                controle->setEnabled(false);
        for (const QPointer<QWidget>& controle : montres_)
            if (controle)
                controle->hide();
    }
    ALaPortee(const ALaPortee&) = delete;
    ALaPortee& operator=(const ALaPortee&) = delete;

private:
    std::vector<QPointer<QWidget>> montres_;
    std::vector<QPointer<QWidget>> actives_;
};

// Every text box of every window of the program, each once as its window
// shows, is pasted into by every gesture with nothing to paste. Tells the
// boxes that changed, and which of a few boxes known to crash or to matter
// were not reached, so that a sweep that reaches nothing does not pass.
std::string CollerRienPartout()
{
    ProgrammeEnLangue programme("TobrikEN.LNG");
    DemarrerTobrik(programme.application, {});
    std::string ecarts;
    std::set<const QWidget*> essayees;
    std::set<std::string> noms;
    ToutesFenetres(programme.application, programme.afficheur).Ouvrir([&](QWidget& fenetre) {
        // Chosen first: the menus that the gestures open go on their own.
        std::vector<QWidget*> boites;
        for (QWidget* controle : fenetre.findChildren<QWidget*>())
            if (controle->window() == &fenetre && BoiteAColler(*controle) && essayees.insert(controle).second)
                boites.push_back(controle);
        for (QWidget* boite : boites) {
            const std::string quoi = fenetre.objectName().toStdString() + "." + boite->objectName().toStdString();
            noms.insert(quoi);
            const ALaPortee portee(*boite);
            for (Geste geste : Gestes) {
                std::fprintf(stderr, "%s, %s: pasting nothing\n", quoi.c_str(), Nom(geste).c_str());
                ToutSelectionner(*boite);
                const QString avant = Texte(*boite);
                Coller(*boite, geste, {});
                if (Texte(*boite) != avant)
                    ecarts += quoi + ", " + Nom(geste) + ": nothing pasted turned \"" + avant.toStdString() +
                              "\" into \"" + Texte(*boite).toStdString() + "\"\n";
            }
        }
    });
    for (const char* attendue : {"Mess.Message", "InfoProjet.C_Imp", "InfoProjet.Auteur", "DossierHTML.Txt2_Comm",
                                 "DossierHTML.Txt6_Racine", "TypeCompoEditNouv.ListeCateg", "Gestionnaire.TxtAuteur",
                                 "GestionnaireKRT.TxtID", "Select_File.Filtre"})
        if (!noms.count(attendue))
            ecarts += std::string(attendue) + " was not reached\n";
    return ecarts;
}

// In a new process of this test program, with a display connection of its
// own: a paste that ends the program ends that process, and the test tells
// how it ended.
TEST(CollageBureauPartout, NothingPastedChangesNoTextBoxOfAnyWindow)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a display (tests/bureau/lancer.sh)";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PressePapiersSansProprietaire();
    EXPECT_EXIT(FinirProcessus(CollerRienPartout()), ::testing::ExitedWithCode(0), "");
}

} // namespace

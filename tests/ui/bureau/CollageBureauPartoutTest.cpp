// Every text box of every window of the program, pasted into with nothing
// to paste under a real X11 display. CTest runs these checks through
// tests/bureau/lancer.sh, on a display of their own; elsewhere they are
// skipped.
#include "support/CollageProprietaireBref.h"
#include "support/DemarrageTobrik.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"
#include "support/ToutesFenetres.h"

#include <QComboBox>
#include <QStackedLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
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
            auto* pile = qobject_cast<QStackedLayout*>(controle->parentWidget()->layout());
            if (pile && pile->indexOf(controle) >= 0 && pile->currentWidget() != controle) {
                // A page of a stack shows as the window's page switch shows it.
                pages_.emplace_back(pile, pile->currentWidget());
                pile->setCurrentWidget(controle);
            } else if (controle->isHidden()) {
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
        for (const auto& [pile, page] : pages_)
            if (pile && page)
                pile->setCurrentWidget(page);
    }
    ALaPortee(const ALaPortee&) = delete;
    ALaPortee& operator=(const ALaPortee&) = delete;

private:
    std::vector<QPointer<QWidget>> montres_;
    std::vector<QPointer<QWidget>> actives_;
    std::vector<std::pair<QPointer<QStackedLayout>, QPointer<QWidget>>> pages_;
};

// Runs `essayer` on every control of every window of the program that
// `retenir` keeps, each once as its window shows, and tells what it found
// wrong, and which of the boxes `attendues` were not reached, so that a
// sweep that reaches nothing does not pass.
std::string EssayerPartout(const std::function<bool(const QWidget&)>& retenir,
                           const std::function<std::string(const std::string&, QWidget&)>& essayer,
                           std::initializer_list<const char*> attendues)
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
            if (controle->window() == &fenetre && retenir(*controle) && essayees.insert(controle).second)
                boites.push_back(controle);
        for (QWidget* boite : boites) {
            const std::string quoi = fenetre.objectName().toStdString() + "." + boite->objectName().toStdString();
            noms.insert(quoi);
            const ALaPortee portee(*boite);
            ecarts += essayer(quoi, *boite);
        }
    });
    for (const char* attendue : attendues)
        if (!noms.count(attendue))
            ecarts += std::string(attendue) + " was not reached\n";
    return ecarts;
}

// Every text box is pasted into by every gesture with nothing to paste.
std::string CollerRienPartout()
{
    return EssayerPartout(
        BoiteAColler,
        [](const std::string& quoi, QWidget& boite) {
            std::string ecarts;
            for (Geste geste : Gestes) {
                std::fprintf(stderr, "%s, %s: pasting nothing\n", quoi.c_str(), Nom(geste).c_str());
                ToutSelectionner(boite);
                const QString avant = Texte(boite);
                Coller(boite, geste, {});
                if (Texte(boite) != avant)
                    ecarts += quoi + ", " + Nom(geste) + ": nothing pasted turned \"" + avant.toStdString() +
                              "\" into \"" + Texte(boite).toStdString() + "\"\n";
            }
            return ecarts;
        },
        {"Mess.Message", "InfoProjet.C_Imp", "InfoProjet.Auteur", "DossierHTML.Txt2_Comm", "DossierHTML.Txt6_Racine",
         "TypeCompoEditNouv.ListeCateg", "Gestionnaire.TxtAuteur", "GestionnaireKRT.TxtID", "Select_File.Filtre"});
}

// Every multi-line box is pasted into by every gesture from an owner of
// the clipboard that leaves after its first answer, or after its second,
// which is the text itself.
std::string CollerDeProprietairesBrefsPartout()
{
    return EssayerPartout(
        [](const QWidget& controle) {
            return qobject_cast<const QPlainTextEdit*>(&controle) || qobject_cast<const QTextEdit*>(&controle);
        },
        [tour = 0](const std::string& quoi, QWidget& boite) mutable {
            std::string ecarts;
            for (Geste geste : Gestes)
                for (int reponses : {1, 2}) {
                    std::fprintf(stderr, "%s, %s, %s: pasting\n", quoi.c_str(), Nom(geste).c_str(),
                                 NomProprietaire(reponses).c_str());
                    ecarts += CollerDUnProprietaireBref(quoi + ", " + Nom(geste), boite, geste, reponses,
                                                        QString("<R%1 10k>").arg(++tour));
                }
            return ecarts;
        },
        {"Mess.Message", "InfoProjet.C_Nom", "InfoProjet.C_Typ", "InfoProjet.C_Imp", "DossierHTML.Txt2_Comm",
         "DossierHTML.Txt5_CommPlus"});
}

class CollageBureauPartout : public EssaiCollageX<> {};

TEST_F(CollageBureauPartout, NothingPastedChangesNoTextBoxOfAnyWindow)
{
    PressePapiersSansProprietaire();
    EXPECT_EXIT(FinirProcessus(CollerRienPartout()), ::testing::ExitedWithCode(0), "");
}

// Under X11 each look at the clipboard asks the program that owns it, which
// may be gone before the next.
TEST_F(CollageBureauPartout, EveryMultiLineBoxPastesWhatOneReadGaveFromAnOwnerThatLeaves)
{
    PressePapiersSansProprietaire();
    EXPECT_EXIT(FinirProcessus(CollerDeProprietairesBrefsPartout()), ::testing::ExitedWithCode(0), "");
}

} // namespace

/*
 * Checks that TraduireFeuille and TraduireToutesFeuilles write a Langue's texts onto open Qt
 * windows, finding each window and control by its object name. Each test builds a FenetreEssai,
 * fills the Langue's TextesControles for single controls and TextesTableauxControles for control
 * arrays, with the window name as key, then reads the captions and tooltips back. An element of a
 * control array is a control named with its index in parentheses, such as "Option(1)". The cases
 * cover how a window's section is looked up, property names, records that cannot be applied,
 * hidden windows and the return to the built-in texts.
 */
#include "core/language/Langue.h"
#include "ui/common/TraductionFeuilles.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A small window holding one control of each kind that translation touches.
struct FenetreEssai {
    // Declared before the controls because members are built in declaration order, and every
    // control below takes &fenetre or one of its children as parent. As their Qt parent, the
    // window deletes them when it is destroyed.
    QMainWindow fenetre;
    QLabel* Etiquette = Nommer(new QLabel("Etiquette", &fenetre), "Etiquette");
    QPushButton* Bouton = Nommer(new QPushButton("Bouton", &fenetre), "Bouton");
    QCheckBox* Case = Nommer(new QCheckBox("Case", &fenetre), "Case");
    QGroupBox* Cadre = Nommer(new QGroupBox("Cadre", &fenetre), "Cadre");
    QLineEdit* Saisie = Nommer(new QLineEdit(&fenetre), "Saisie");
    // Both buttons are children of Cadre. Their object names carry the index in parentheses, which
    // is how the array records for "Option" reach them.
    QPushButton* Option0 = Nommer(new QPushButton("Option 0", Cadre), "Option(0)");
    QPushButton* Option1 = Nommer(new QPushButton("Option 1", Cadre), "Option(1)");
    // The menu belongs to the window's menu bar and the action belongs to the menu, so menu
    // entries are found by object name like any other control.
    QMenu* Menu_Fichier = Nommer(fenetre.menuBar()->addMenu("Fichier"), "Menu_Fichier");
    QAction* Menu_FichierQuitter = Nommer(Menu_Fichier->addAction("Quitter"), "Menu_FichierQuitter");

    FenetreEssai()
    {
        // The object name is what TraduireFeuille(langue, "Essai") is expected to match. The title
        // is set to the same word so a test can tell a translated caption from the built-in one.
        fenetre.setObjectName("Essai");
        fenetre.setWindowTitle("Essai");
    }

    // Returns its argument so that each member can be created, parented and named in a single
    // initializer.
    template <class T>
    static T* Nommer(T* objet, const char* nom)
    {
        objet->setObjectName(nom);
        return objet;
    }
};

// A record for a single control: the index is 0, and an empty control name stands for the window
// itself.
TexteControle Controle(std::string controle, std::string propriete, std::string texte)
{
    return {std::move(controle), std::move(propriete), std::move(texte), 0};
}

// A record for one element of the control array named by controle. The index selects
// "controle(index)".
TexteControle Element(std::string controle, int index, std::string propriete, std::string texte)
{
    return {std::move(controle), std::move(propriete), std::move(texte), index};
}

TEST(TraductionFeuilles, SetsCaptionsAndTooltipsOfTheWindowAndOfEachKindOfControl)
{
    FenetreEssai essai;
    Langue langue;
    // The section is found whatever the case the file writes it in; property
    // names are exact, and the records with other names pass without ending the pass.
    langue.TextesControles["essai"] = {
        Controle("", "Caption", "Test"),
        Controle("Etiquette", "caption", "not applied"),
        Controle("Etiquette", "Caption", "Label"),
        Controle("Bouton", "Text", "not applied"),
        Controle("Bouton", "Caption", "Button"),
        Controle("Bouton", "ToolTipText", "Press it"),
        Controle("Case", "Caption", "Check"),
        Controle("Cadre", "Caption", "Frame"),
        Controle("Menu_Fichier", "Caption", "File"),
        Controle("Menu_FichierQuitter", "Caption", "Quit"),
        Controle("Menu_FichierQuitter", "ToolTipText", "Leave"),
        Controle("Saisie", "ToolTipText", "Type here"),
    };
    // Upper case here and lower case in TextesControles: both keys are expected to reach the
    // window named "Essai".
    langue.TextesTableauxControles["ESSAI"] = {Element("Option", 1, "Caption", "Choice 1")};

    TraduireFeuille(langue, "Essai");

    // The record with an empty control name sets the window's own title.
    EXPECT_EQ(essai.fenetre.windowTitle(), "Test");
    // "caption" in lower case is expected to be skipped, and the "Caption" record after it is
    // still applied.
    EXPECT_EQ(essai.Etiquette->text(), "Label");
    EXPECT_EQ(essai.Bouton->text(), "Button");
    EXPECT_EQ(essai.Bouton->toolTip(), "Press it");
    EXPECT_EQ(essai.Case->text(), "Check");
    // A group box's caption is expected to land in its title, not in a text property.
    EXPECT_EQ(essai.Cadre->title(), "Frame");
    EXPECT_EQ(essai.Menu_Fichier->title(), "File");
    EXPECT_EQ(essai.Menu_FichierQuitter->text(), "Quit");
    EXPECT_EQ(essai.Menu_FichierQuitter->toolTip(), "Leave");
    // The line edit has only a tooltip record, and the test expects that record to be applied.
    EXPECT_EQ(essai.Saisie->toolTip(), "Type here");
    // Only index 1 has a record, so element 0 keeps its built-in text.
    EXPECT_EQ(essai.Option0->text(), "Option 0");
    EXPECT_EQ(essai.Option1->text(), "Choice 1");
}

TEST(TraductionFeuilles, ARecordThatCannotBeAppliedEndsThePassOfItsKindOnly)
{
    const struct {
        const char* cas;
        TexteControle echec;
    } cas[] = {
        {"no control of that name", Controle("Absent", "Caption", "x")},
        {"a control without a caption", Controle("Saisie", "Caption", "x")},
        {"a control-array name used as a control", Controle("Option", "Caption", "x")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        FenetreEssai essai;
        Langue langue;
        // The failing record sits between two good ones. The test expects the one before it to be
        // applied and the one after it to be dropped.
        langue.TextesControles["Essai"] = {Controle("Etiquette", "Caption", "Label"), c.echec,
                                           Controle("Bouton", "Caption", "Button")};
        // Index 5 names no element. The test expects index 0 before it to be applied and index 1
        // after it to be dropped, whatever the single-control case does.
        langue.TextesTableauxControles["Essai"] = {Element("Option", 0, "Caption", "Choice 0"),
                                                   Element("Option", 5, "Caption", "x"),
                                                   Element("Option", 1, "Caption", "Choice 1")};
        TraduireFeuille(langue, "Essai");
        EXPECT_EQ(essai.Etiquette->text(), "Label");
        EXPECT_EQ(essai.Bouton->text(), "Bouton");
        EXPECT_EQ(essai.Option0->text(), "Choice 0");
        EXPECT_EQ(essai.Option1->text(), "Option 1");
    }
}

TEST(TraductionFeuilles, TranslatesEveryOpenWindowHiddenOnesIncluded)
{
    FenetreEssai visible;
    FenetreEssai cachee;
    // Renamed so that each window has its own section in the Langue.
    cachee.fenetre.setObjectName("Cachee");
    // Only this window is shown; the other stays hidden throughout.
    visible.fenetre.show();
    Langue langue;
    langue.TextesControles["Essai"] = {Controle("Bouton", "Caption", "Shown")};
    langue.TextesControles["Cachee"] = {Controle("Bouton", "Caption", "Hidden")};

    // Naming a window is expected to translate that window alone, so the visible one keeps
    // "Bouton".
    TraduireFeuille(langue, "Cachee");
    EXPECT_EQ(visible.Bouton->text(), "Bouton");
    EXPECT_EQ(cachee.Bouton->text(), "Hidden");

    TraduireToutesFeuilles(langue);
    EXPECT_EQ(visible.Bouton->text(), "Shown");
    // Translating every window must not show the hidden one.
    EXPECT_FALSE(cachee.fenetre.isVisible());
}

TEST(TraductionFeuilles, ALanguageWithoutTextsForAWindowShowsItsBuiltInTextsAgain)
{
    // French captions are the built-in ones, so the French file holds none:
    // coming back to French from English must not leave the English texts.
    FenetreEssai essai;
    Langue anglais;
    anglais.TextesControles["Essai"] = {Controle("", "Caption", "Test"), Controle("Bouton", "ToolTipText", "Press"),
                                        Controle("Menu_Fichier", "Caption", "File")};
    anglais.TextesTableauxControles["Essai"] = {Element("Option", 1, "Caption", "Choice 1")};
    TraduireFeuille(anglais, "Essai");
    // Applied twice so that the built-in texts can still be restored after the same language has
    // been laid over them more than once.
    TraduireFeuille(anglais, "Essai");

    // An empty Langue has no section for this window, so every text that English changed must
    // return to its built-in value.
    TraduireFeuille(Langue{}, "Essai");
    EXPECT_EQ(essai.fenetre.windowTitle(), "Essai");
    // The button had no tooltip of its own, so restoring means clearing it.
    EXPECT_EQ(essai.Bouton->toolTip(), "");
    EXPECT_EQ(essai.Menu_Fichier->title(), "Fichier");
    EXPECT_EQ(essai.Option1->text(), "Option 1");
}

} // namespace

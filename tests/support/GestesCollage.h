#pragma once

#include "support/GestionnaireFenetresX.h"
#include "ui/common/EntreeColler.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

// The ways a user pastes into a text box under an X11 display, and the
// clipboard as the paste checks leave it.

enum class Geste { CtrlV, MajInser, CtrlMajInser, MenuColler, ClicMilieu };

inline constexpr Geste Gestes[] = {Geste::CtrlV, Geste::MajInser, Geste::CtrlMajInser, Geste::MenuColler,
                                   Geste::ClicMilieu};

inline std::string Nom(Geste geste)
{
    switch (geste) {
    case Geste::CtrlV:
        return "CtrlV";
    case Geste::MajInser:
        return "ShiftInsert";
    case Geste::CtrlMajInser:
        return "CtrlShiftInsert";
    case Geste::MenuColler:
        return "ContextMenuPaste";
    case Geste::ClicMilieu:
        return "MiddleClick";
    }
    return {};
}

// A paste into a box of kind `Boite` by one gesture, in one language of
// the program.
template <class Boite>
struct CasCollage {
    Boite boite;
    Geste geste;
    const char* langue;
    // Qt's label of the box's Paste entry in that language.
    const char* libelleColler;
};

// Each box by every gesture in English, and through its menu in French
// too: the menu's entry is found by its translated label.
template <class Boite>
std::vector<CasCollage<Boite>> CasCollages(std::initializer_list<Boite> boites)
{
    std::vector<CasCollage<Boite>> cas;
    for (Boite boite : boites) {
        for (Geste geste : Gestes)
            cas.push_back({boite, geste, "TobrikEN.LNG", "&Paste"});
        cas.push_back({boite, Geste::MenuColler, "TobrikFR.LNG", "Co&ller"});
    }
    return cas;
}

// The case's name in the test's name: box, gesture and language.
template <class Boite>
std::string NomCas(const ::testing::TestParamInfo<CasCollage<Boite>>& info)
{
    return Nom(info.param.boite) + "_" + Nom(info.param.geste) + "_" + std::string(info.param.langue).substr(6, 2);
}

// A paste by one gesture into a box of one sort, or in one state.
template <class Sorte>
struct CasGeste {
    Sorte sorte;
    Geste geste;
};

// Each of `sortes` by each of `gestes`.
template <class Sorte>
std::vector<CasGeste<Sorte>> ChaqueGeste(std::initializer_list<Sorte> sortes,
                                         const std::vector<Geste>& gestes = {std::begin(Gestes), std::end(Gestes)})
{
    std::vector<CasGeste<Sorte>> cas;
    for (Sorte sorte : sortes)
        for (Geste geste : gestes)
            cas.push_back({sorte, geste});
    return cas;
}

// The case's name in the test's name: the sort, by a Nom() of its own, and
// the gesture.
template <class Sorte>
std::string NomCasGeste(const ::testing::TestParamInfo<CasGeste<Sorte>>& info)
{
    return Nom(info.param.sorte) + "_" + Nom(info.param.geste);
}

// Ctrl+Shift+Insert and the middle click paste the X11 selection.
inline QClipboard::Mode ModeLu(Geste geste)
{
    return geste == Geste::CtrlMajInser || geste == Geste::ClicMilieu ? QClipboard::Selection : QClipboard::Clipboard;
}

// Gives up what this process holds on the clipboard and the selection. On
// the display of their own that the checks run on, nobody else owns them:
// the state after logging in. Qt alone sets the owner, as only its own
// time stamps let it take the clipboard again later.
inline void PressePapiersSansProprietaire()
{
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
        QGuiApplication::clipboard()->clear(mode);
}

// The display's name of the clipboard `mode`.
inline const char* NomSelection(QClipboard::Mode mode)
{
    return mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD";
}

// As the display tells it, whatever Qt keeps.
inline bool SansProprietaire(QClipboard::Mode mode)
{
    return ProprietaireSelection(Atome(NomSelection(mode))) == XCB_NONE;
}

// Shows `fenetre` holding `boite` alone, as a window that the program would
// add later; false when the display did not show it.
inline bool MontrerSeule(QWidget& fenetre, QWidget& boite)
{
    (new QVBoxLayout(&fenetre))->addWidget(&boite);
    fenetre.show();
    return QTest::qWaitForWindowExposed(&fenetre);
}

// The control that takes the box's mouse and shows its text: the viewport
// of a multi-line box, the one-line box inside a spin box or a list box.
inline QWidget& ZoneSouris(QWidget& boite)
{
    if (auto* texte = qobject_cast<QAbstractScrollArea*>(&boite))
        return *texte->viewport();
    if (auto* ligne = boite.findChild<QLineEdit*>())
        return *ligne;
    return boite;
}

// What the box shows.
inline QString Texte(QWidget& boite)
{
    if (auto* texte = qobject_cast<QPlainTextEdit*>(&boite))
        return texte->toPlainText();
    if (auto* texte = qobject_cast<QTextEdit*>(&boite))
        return texte->toPlainText();
    return qobject_cast<QLineEdit*>(&ZoneSouris(boite))->text();
}

// So that a paste of nothing put in its place would show.
inline void ToutSelectionner(QWidget& boite)
{
    if (auto* texte = qobject_cast<QPlainTextEdit*>(&boite))
        texte->selectAll();
    else if (auto* texte = qobject_cast<QTextEdit*>(&boite))
        texte->selectAll();
    else
        qobject_cast<QLineEdit*>(&ZoneSouris(boite))->selectAll();
}

// Opens the box's own menu as a user's right click does: the press shows
// it, then `montre` runs and the release reaches it; `faire` then runs
// with the menu while it is open, whatever loop holds it (a spin box holds
// its menu in a loop of its own), and the menu is closed if `faire` left it
// open. False when no menu showed.
inline bool DansLeMenu(QWidget& boite, const std::function<void(QMenu&)>& faire,
                       const std::function<void()>& montre = [] {})
{
    // Through the window, as the display hands Qt the click: Qt then knows
    // where the pointer stood when the menu opened, and takes a click away
    // from there for a choice.
    QWidget& zone = ZoneSouris(boite);
    QWindow* fenetre = zone.window()->windowHandle();
    const QPoint place = zone.mapTo(zone.window(), zone.rect().center());
    QPointer<QMenu> menu;
    bool montree = false;
    bool fait = false;
    QTimer::singleShot(0, [&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        montree = !menu.isNull();
        if (montree) {
            montre();
            QTest::mouseRelease(fenetre, Qt::RightButton, {}, place);
            faire(*menu);
            if (menu)
                menu->close();
        }
        fait = true;
    });
    QTest::mousePress(fenetre, Qt::RightButton, {}, place);
    const bool fini = QTest::qWaitFor([&] { return fait; }, 30000);
    // Its deletion, put off to the event loop, would leave its entries
    // among the window's for a while.
    delete menu.data();
    return fini && montree;
}

// Opens the box's own menu with a right click and chooses its entry
// labelled `coller` (Qt's label in the program's language) by a click;
// `avantChoix` runs while the menu is open. An entry left disabled leaves
// the menu open: it is closed. False when no such entry was found.
inline bool CollerParLeMenu(QWidget& boite, const QString& coller, const std::function<void()>& avantChoix)
{
    bool trouve = false;
    DansLeMenu(boite, [&](QMenu& menu) {
        if (QAction* entree = EntreeLibellee(menu, coller)) {
            trouve = true;
            avantChoix();
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entree).center());
        }
    });
    return trouve;
}

// Makes the gesture that pastes into the box, whatever the clipboard holds;
// through the menu, `avantChoix` runs while it is open. False when the menu
// had no Paste entry.
inline bool FaireGeste(QWidget& boite, Geste geste, const QString& libelleColler = "&Paste",
                       const std::function<void()>& avantChoix = [] {})
{
    switch (geste) {
    case Geste::CtrlV:
        QTest::keyClick(&boite, Qt::Key_V, Qt::ControlModifier);
        break;
    case Geste::MajInser:
        QTest::keyClick(&boite, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Geste::CtrlMajInser:
        QTest::keyClick(&boite, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Geste::MenuColler:
        return CollerParLeMenu(boite, libelleColler, avantChoix);
    case Geste::ClicMilieu: {
        QWidget& zone = ZoneSouris(boite);
        QTest::mouseClick(&zone, Qt::MiddleButton, {}, zone.rect().center());
        break;
    }
    }
    return true;
}

// Pastes into the box by `geste` with `texte` on the clipboard that the
// gesture reads, or with nobody owning it when `texte` is empty. Through
// the menu, nothing to paste means a clipboard that loses its owner while
// the menu is open: at the opening, the box itself disables the entry.
// False when the menu had no Paste entry.
inline bool Coller(QWidget& boite, Geste geste, const QString& texte, const QString& libelleColler = "&Paste")
{
    PressePapiersSansProprietaire();
    if (!texte.isEmpty())
        QGuiApplication::clipboard()->setText(texte, ModeLu(geste));
    else if (geste == Geste::MenuColler)
        QGuiApplication::clipboard()->setText("copied a moment ago");
    return FaireGeste(boite, geste, libelleColler, [&texte] {
        if (texte.isEmpty())
            PressePapiersSansProprietaire();
    });
}

// Ends the process that a check started for a risky step with what went
// wrong on its error output, where the check reads it: success when nothing
// did. The process goes at once, as the program it ran may be in any state.
[[noreturn]] inline void FinirProcessus(const std::string& ecarts)
{
    std::fputs(ecarts.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(ecarts.empty() ? 0 : 1);
}

// The paste checks that need an X11 display, skipped elsewhere. Each runs
// its case in a new process of this test program, started with a display
// connection of its own, so that a paste that ends the program ends that
// process only and the check tells how it ended.
template <class Essai = ::testing::Test>
class EssaiCollageX : public Essai {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs a display (tests/bureau/lancer.sh)";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

// The menus of the one-line boxes, of a spin box and of an edited list box,
// which all belong to a one-line box, under a real X11 display while
// another program owns the clipboard: the program that owns it is asked
// for nothing until Paste is chosen, so that one that hangs leaves the
// menu free to move in and to leave, and Paste chosen by any of the ways
// a menu offers pastes once. CTest runs these checks through
// tests/bureau/lancer.sh, on a display of their own; elsewhere they are
// skipped.
#include "support/AbsenceBoucle.h"
#include "support/CollageProprietaireBref.h"
#include "support/DemarrageTobrik.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Ligne { Simple, Nombre, ListeEditee };

std::string Nom(Ligne ligne)
{
    switch (ligne) {
    case Ligne::Simple:
        return "LineEdit";
    case Ligne::Nombre:
        return "SpinBox";
    case Ligne::ListeEditee:
        return "EditableComboBox";
    }
    return {};
}

constexpr Ligne Lignes[] = {Ligne::Simple, Ligne::Nombre, Ligne::ListeEditee};

// A box of the kind, with a text of its own and the cursor at its end, shown
// alone in `fenetre`; null when it is not shown.
QWidget* MontrerLigne(QWidget& fenetre, Ligne sorte)
{
    QWidget* boite = nullptr;
    if (sorte == Ligne::Simple) {
        boite = new QLineEdit("J. Martin");
    } else if (sorte == Ligne::Nombre) {
        auto* nombre = new QSpinBox;
        nombre->setRange(0, 99999);
        nombre->setValue(42);
        boite = nombre;
    } else {
        auto* liste = new QComboBox;
        liste->setEditable(true);
        liste->setEditText("J. Martin");
        boite = liste;
    }
    if (!MontrerSeule(fenetre, *boite))
        return nullptr;
    qobject_cast<QLineEdit*>(&ZoneSouris(*boite))->end(false);
    return boite;
}

// How the menu is left without a choice.
enum class Sortie { Touches, ClicAuDehors };

std::string Nom(Sortie sortie) { return sortie == Sortie::Touches ? "DownUpEscape" : "ClickOutside"; }

struct CasMuet {
    Ligne ligne;
    Sortie sortie;
};

std::vector<CasMuet> CasMuets()
{
    std::vector<CasMuet> cas;
    for (Ligne ligne : Lignes)
        for (Sortie sortie : {Sortie::Touches, Sortie::ClicAuDehors})
            cas.push_back({ligne, sortie});
    return cas;
}

class CollageBureauMenuLigneMuet : public EssaiCollageX<::testing::TestWithParam<CasMuet>> {};

// The owner hangs from the start: the box's own look at the clipboard, as
// it makes its menu, costs Qt's waits, and the menu shows with Paste
// greyed. From then on, the release that opened the menu, moves in it and
// leaving it ask nothing.
TEST_P(CollageBureauMenuLigneMuet, TheMenuAsksAnOwnerThatHangsNothingOnceShown)
{
    ProgrammeEnLangue programme("TobrikEN.LNG");
    QWidget fenetre;
    QWidget* boite = MontrerLigne(fenetre, GetParam().ligne);
    ASSERT_NE(boite, nullptr);
    const QString avant = Texte(*boite);
    const auto proprietaire = ProprietaireDuGeste(Geste::MenuColler, "73", ProprietaireBref::Aucune);
    ASSERT_NE(proprietaire, nullptr);
    ASSERT_TRUE(proprietaire->Armer());

    std::size_t demandesAvant = 0;
    std::optional<SuiviAbsence> suivi;
    qint64 absence = 0;
    const auto aLaMontre = [&] {
        demandesAvant = proprietaire->Reponses().size();
        suivi.emplace();
    };
    const auto seDeplacerPuisSortir = [&](QMenu& ouvert) {
        // Closed, it may be deleted.
        const QPointer<QMenu> menu(&ouvert);
        if (GetParam().sortie == Sortie::Touches) {
            for (Qt::Key touche : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Escape})
                QTest::keyClick(menu.data(), touche);
        } else {
            QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
        }
        QTest::qWait(50);
        absence = suivi->PlusLongue();
        EXPECT_TRUE(!menu || !menu->isVisible());
    };
    ASSERT_TRUE(DansLeMenu(*boite, seDeplacerPuisSortir, aLaMontre));
    QCoreApplication::processEvents();
    EXPECT_GT(demandesAvant, 0u) << "the box did not look at the clipboard as it made its menu";
    EXPECT_EQ(proprietaire->Reponses().substr(demandesAvant), "");
    EXPECT_LT(absence, 1000);
    EXPECT_EQ(Texte(*boite), avant);
}

INSTANTIATE_TEST_SUITE_P(, CollageBureauMenuLigneMuet, ::testing::ValuesIn(CasMuets()),
                         [](const ::testing::TestParamInfo<CasMuet>& info) {
                             return Nom(info.param.ligne) + "_" + Nom(info.param.sortie);
                         });

// How Paste is chosen in the menu.
enum class Choix { Clic, Entree, Lettre };

std::string Nom(Choix choix)
{
    return choix == Choix::Clic ? "Click" : choix == Choix::Entree ? "ReturnOnIt" : "ItsLetter";
}

struct CasChoix {
    Ligne ligne;
    Choix choix;
    const char* langue;
    const char* libelleColler;
};

// Each way in English, the letter in French too.
std::vector<CasChoix> CasChoixColler()
{
    std::vector<CasChoix> cas;
    for (Ligne ligne : Lignes) {
        for (Choix choix : {Choix::Clic, Choix::Entree, Choix::Lettre})
            cas.push_back({ligne, choix, "TobrikEN.LNG", "&Paste"});
        cas.push_back({ligne, Choix::Lettre, "TobrikFR.LNG", "Co&ller"});
    }
    return cas;
}

// Chooses `entree` of the open menu as the case says.
void Choisir(QMenu& menu, QAction& entree, Choix choix)
{
    if (choix == Choix::Clic) {
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&entree).center());
    } else if (choix == Choix::Entree) {
        menu.setActiveAction(&entree);
        QTest::keyClick(&menu, Qt::Key_Return);
    } else {
        const QString libelle = entree.text();
        QTest::keyClick(&menu, libelle.at(libelle.indexOf(u'&') + 1).toLower().toLatin1());
    }
}

// The box, shown once the program has started in the case's language, so
// that Qt speaks it.
class CollageBureauMenuLigneChoix : public EssaiCollageX<::testing::TestWithParam<CasChoix>> {
protected:
    void SetUp() override
    {
        EssaiCollageX::SetUp();
        if (IsSkipped())
            return;
        DemarrerTobrik(programme.application, {});
        boite = MontrerLigne(fenetre, GetParam().ligne);
        ASSERT_NE(boite, nullptr);
        avant = Texte(*boite);
    }

    // Opens the box's menu, with the owner armed once it shows, and
    // chooses Paste; false when the menu had no such entry.
    bool ChoisirColler(ProprietaireBref& proprietaire)
    {
        bool trouve = false;
        const bool montre = DansLeMenu(
            *boite,
            [&](QMenu& menu) {
                QAction* entree = EntreeLibellee(menu, GetParam().libelleColler);
                trouve = entree != nullptr;
                if (entree)
                    Choisir(menu, *entree, GetParam().choix);
            },
            [&] { EXPECT_TRUE(proprietaire.Armer()); });
        QCoreApplication::processEvents();
        return montre && trouve;
    }

    ProgrammeEnLangue programme{GetParam().langue};
    QWidget fenetre;
    QWidget* boite = nullptr;
    QString avant;
};

// The owner answers every request.
TEST_P(CollageBureauMenuLigneChoix, PasteChosenPastesOnce)
{
    const auto proprietaire = ProprietaireDuGeste(Geste::MenuColler, "73", ProprietaireBref::Toujours);
    ASSERT_NE(proprietaire, nullptr);
    ASSERT_TRUE(ChoisirColler(*proprietaire));
    EXPECT_EQ(Texte(*boite).toStdString(), (avant + "73").toStdString());
}

// The owner offers no text: the box greys Paste as it makes its menu, and
// choosing it asks nothing.
TEST_P(CollageBureauMenuLigneChoix, PasteGreyedAsksNothing)
{
    const auto proprietaire =
        ProprietaireDuGeste(Geste::MenuColler, "\x89PNG", ProprietaireBref::Toujours, {"image/png"});
    ASSERT_NE(proprietaire, nullptr);
    ASSERT_TRUE(ChoisirColler(*proprietaire));
    EXPECT_EQ(proprietaire->Reponses(), "");
    EXPECT_EQ(Texte(*boite), avant);
}

INSTANTIATE_TEST_SUITE_P(, CollageBureauMenuLigneChoix, ::testing::ValuesIn(CasChoixColler()),
                         [](const ::testing::TestParamInfo<CasChoix>& info) {
                             return Nom(info.param.ligne) + "_" + Nom(info.param.choix) + "_" +
                                    std::string(info.param.langue).substr(6, 2);
                         });

} // namespace

// A multi-line box made after the application, pasted into under a real X11
// display from another program that answers every request: the paste goes
// only where, when and as the box itself would paste. CTest runs these
// checks through tests/bureau/lancer.sh, on a display of their own;
// elsewhere they are skipped.
#include "support/CollageProprietaireBref.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A box that listens to its own menu's Paste entry, as a window that adds
// its own work to the box's menu does.
class BoiteAEcoute : public QPlainTextEdit {
public:
    int collesEntendus = 0;
    int choixEntendus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent* evenement) override
    {
        QMenu* menu = createStandardContextMenu(evenement->pos());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* entree : menu->actions())
            if (entree->text().section(u'\t', 0, 0) == "&Paste")
                connect(entree, &QAction::triggered, this, [this] { ++collesEntendus; });
        connect(menu, &QMenu::triggered, this, [this] { ++choixEntendus; });
        menu->popup(evenement->globalPos());
    }
};

// A box made once the application is built, as a window that the program
// would add later: the guard that the application set covers it.
template <class Essai>
class BoiteAjoutee : public EssaiCollageX<Essai> {
protected:
    void SetUp() override
    {
        EssaiCollageX<Essai>::SetUp();
        if (this->IsSkipped())
            return;
        boite->setPlainText("Two boards");
        (new QVBoxLayout(cadre))->addWidget(boite);
        ASSERT_TRUE(MontrerSeule(fenetre, *cadre));
        CurseurALaFin(*boite);
    }

    ProgrammeEnLangue programme{"TobrikEN.LNG"};
    QWidget fenetre;
    QFrame* cadre = new QFrame;
    BoiteAEcoute* boite = new BoiteAEcoute;
};

enum class EtatBoite {
    Editable,
    Grisee,
    GriseeParSonCadre,
    GriseeParSaFenetre,
    LectureSeule,
    GriseeMenuOuvert,
    LectureSeuleMenuOuvert
};

std::string Nom(EtatBoite etat)
{
    switch (etat) {
    case EtatBoite::Editable:
        return "Editable";
    case EtatBoite::Grisee:
        return "Disabled";
    case EtatBoite::GriseeParSonCadre:
        return "DisabledThroughItsFrame";
    case EtatBoite::GriseeParSaFenetre:
        return "DisabledThroughItsWindow";
    case EtatBoite::LectureSeule:
        return "ReadOnly";
    case EtatBoite::GriseeMenuOuvert:
        return "DisabledWhileItsMenuIsOpen";
    case EtatBoite::LectureSeuleMenuOuvert:
        return "ReadOnlyWhileItsMenuIsOpen";
    }
    return {};
}

using CasEtat = CasGeste<EtatBoite>;

// Every state by every gesture; a state taken while the menu is open, by
// the menu alone.
std::vector<CasEtat> CasEtats()
{
    std::vector<CasEtat> cas = ChaqueGeste({EtatBoite::Editable, EtatBoite::Grisee, EtatBoite::GriseeParSonCadre,
                                            EtatBoite::GriseeParSaFenetre, EtatBoite::LectureSeule});
    for (const CasEtat& parLeMenu :
         ChaqueGeste({EtatBoite::GriseeMenuOuvert, EtatBoite::LectureSeuleMenuOuvert}, {Geste::MenuColler}))
        cas.push_back(parLeMenu);
    return cas;
}

class CollageBureauEtats : public BoiteAjoutee<::testing::TestWithParam<CasEtat>> {};

TEST_P(CollageBureauEtats, OnlyAnEnabledEditableBoxTakesThePasteOnce)
{
    const EtatBoite etat = GetParam().sorte;
    const Geste geste = GetParam().geste;
    boite->setEnabled(etat != EtatBoite::Grisee);
    cadre->setEnabled(etat != EtatBoite::GriseeParSonCadre);
    fenetre.setEnabled(etat != EtatBoite::GriseeParSaFenetre);
    boite->setReadOnly(etat == EtatBoite::LectureSeule);
    const auto pendantLeMenu = [this, etat] {
        if (etat == EtatBoite::GriseeMenuOuvert)
            boite->setEnabled(false);
        if (etat == EtatBoite::LectureSeuleMenuOuvert)
            boite->setReadOnly(true);
    };
    const auto proprietaire = ProprietaireDuGeste(geste, "<R1 10k>", ProprietaireBref::Toujours);
    ASSERT_NE(proprietaire, nullptr);
    const bool changeMenuOuvert = etat == EtatBoite::GriseeMenuOuvert || etat == EtatBoite::LectureSeuleMenuOuvert;
    if (geste == Geste::MenuColler && etat != EtatBoite::Editable && !changeMenuOuvert) {
        // No paste can be tried there: a greyed box opens no menu, a
        // read-only box's menu has no Paste.
        bool coller = false;
        const bool montre =
            DansLeMenu(*boite, [&coller](QMenu& menu) { coller = EntreeLibellee(menu, "&Paste") != nullptr; });
        EXPECT_EQ(montre, etat == EtatBoite::LectureSeule);
        EXPECT_FALSE(coller);
    } else {
        EXPECT_TRUE(FaireGeste(*boite, geste, "&Paste", pendantLeMenu));
    }
    QCoreApplication::processEvents();
    const std::string attendu = etat == EtatBoite::Editable ? "Two boards<R1 10k>" : "Two boards";
    EXPECT_EQ(boite->toPlainText().toStdString(), attendu);
}

INSTANTIATE_TEST_SUITE_P(, CollageBureauEtats, ::testing::ValuesIn(CasEtats()), NomCasGeste<EtatBoite>);

class CollageBureauBoiteAjoutee : public BoiteAjoutee<::testing::Test> {};

// Only the box's own paste is taken off the entry: whoever else listens to
// it, or to the menu, still hears the choice.
TEST_F(CollageBureauBoiteAjoutee, TheMenusPasteStillReachesWhoeverElseListensToIt)
{
    ASSERT_TRUE(CollerDUnProprietaire(*boite, Geste::MenuColler, "<R1 10k>"));
    EXPECT_EQ(boite->toPlainText().toStdString(), "Two boards<R1 10k>");
    EXPECT_EQ(boite->collesEntendus, 1);
    EXPECT_EQ(boite->choixEntendus, 1);
}

// A window may hide a box's menu and show it again before the choice.
TEST_F(CollageBureauBoiteAjoutee, AMenuShownAgainPastesOnce)
{
    const auto montrerDeNouveau = [] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QPoint place = menu->pos();
        menu->hide();
        menu->popup(place);
    };
    ASSERT_TRUE(CollerDUnProprietaire(*boite, Geste::MenuColler, "<R1 10k>", montrerDeNouveau));
    EXPECT_EQ(boite->toPlainText().toStdString(), "Two boards<R1 10k>");
}

// Right of the second line's end, and inside that line, while the cursor
// stands at the start.
TEST_F(CollageBureauBoiteAjoutee, AMiddleClickPastesAtTheClickedPlace)
{
    struct Place {
        const char* nom;
        int position;
        int aDroite;
        const char* attendu;
    };
    const auto proprietaire = ProprietaireDuGeste(Geste::ClicMilieu, "<R1 10k>", ProprietaireBref::Toujours);
    ASSERT_NE(proprietaire, nullptr);
    for (const Place& place : {Place{"past the end", 19, 20, "Two boards\nOne face<R1 10k>"},
                               Place{"inside", 14, 0, "Two boards\nOne<R1 10k> face"}}) {
        SCOPED_TRACE(place.nom);
        boite->setPlainText("Two boards\nOne face");
        boite->moveCursor(QTextCursor::Start);
        QTextCursor ici(boite->document());
        ici.setPosition(place.position);
        const QPoint clic = boite->cursorRect(ici).center() + QPoint(place.aDroite, 0);
        QTest::mouseClick(boite->viewport(), Qt::MiddleButton, {}, clic);
        EXPECT_EQ(boite->toPlainText().toStdString(), place.attendu);
    }
}

// The box by itself ends the drag at the middle release and pastes nothing.
TEST_F(CollageBureauBoiteAjoutee, AMiddleReleaseDuringASelectionDragPastesNothing)
{
    const auto proprietaire = ProprietaireDuGeste(Geste::ClicMilieu, "<R1 10k>", ProprietaireBref::Toujours);
    ASSERT_NE(proprietaire, nullptr);
    QWidget* zone = boite->viewport();
    const QPoint debut = boite->cursorRect(QTextCursor(boite->document())).center();
    const QPoint fin = boite->cursorRect().center();
    QTest::mousePress(zone, Qt::LeftButton, {}, debut);
    QTest::mouseMove(zone, fin);
    QTest::mousePress(zone, Qt::MiddleButton, {}, fin);
    QTest::mouseRelease(zone, Qt::MiddleButton, {}, fin);
    QTest::mouseRelease(zone, Qt::LeftButton, {}, fin);
    QCoreApplication::processEvents();
    EXPECT_EQ(boite->toPlainText().toStdString(), "Two boards");
}

} // namespace

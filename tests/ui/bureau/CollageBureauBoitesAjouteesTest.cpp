// Text boxes of every kind that a window made later would hold, pasted into
// under a real X11 display. CTest runs these checks through
// tests/bureau/lancer.sh, on a display of their own; elsewhere they are
// skipped.
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "support/GestesCollage.h"
#include "ui/editor/ApplicationTobrik.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A multi-line box that takes to heart, as Debian 12's Qt 6.4.2 does, a
// paste of data without any format, whatever Qt runs the test: a Qt that no
// longer fails on it still hands it to the box, which counts it instead of
// ending the program.
template <class Boite>
class BoiteTemoin : public Boite {
public:
    using Boite::Boite;

    int collesSansFormat = 0;

protected:
    void insertFromMimeData(const QMimeData* donnees) override
    {
        if (donnees->formats().isEmpty()) {
            ++collesSansFormat;
            return;
        }
        Boite::insertFromMimeData(donnees);
    }
};

// Boxes of every kind, made once the application is built, as a window that
// the program would add later: the guard that the application set covers
// them too.
class CollageBureauBoitesAjoutees : public ::testing::TestWithParam<Geste> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs a display (tests/bureau/lancer.sh)";
        multiligne->setPlainText("Two boards");
        texteRiche->setPlainText("Two boards");
        ligne->setText("J. Martin");
        liste->setEditable(true);
        liste->setEditText("J. Martin");
        nombre->setRange(0, 99999);
        nombre->setValue(42);
        auto* colonne = new QVBoxLayout(&fenetre);
        for (QWidget* boite : Boites())
            colonne->addWidget(boite);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    }

    std::vector<QWidget*> Boites() { return {multiligne, texteRiche, ligne, liste, nombre}; }

    DossierProgramme programme;
    BoiteMessageEnregistree messages;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), messages, afficheur};
    QWidget fenetre;
    BoiteTemoin<QPlainTextEdit>* multiligne = new BoiteTemoin<QPlainTextEdit>(&fenetre);
    BoiteTemoin<QTextEdit>* texteRiche = new BoiteTemoin<QTextEdit>(&fenetre);
    QLineEdit* ligne = new QLineEdit(&fenetre);
    QComboBox* liste = new QComboBox(&fenetre);
    QSpinBox* nombre = new QSpinBox(&fenetre);
};

TEST_P(CollageBureauBoitesAjoutees, NothingToPasteReachesNoBoxAndATextReachesEach)
{
    const Geste geste = GetParam();
    for (QWidget* boite : Boites()) {
        SCOPED_TRACE(boite->metaObject()->className());
        ToutSelectionner(*boite);
        const std::string avant = Texte(*boite).toStdString();
        ASSERT_TRUE(Coller(*boite, geste, {}));
        ASSERT_TRUE(SansProprietaire(ModeLu(geste)));
        EXPECT_EQ(Texte(*boite).toStdString(), avant);

        ToutSelectionner(*boite);
        ASSERT_TRUE(Coller(*boite, geste, "73"));
        EXPECT_TRUE(Texte(*boite).contains("73")) << Texte(*boite).toStdString();
    }
    EXPECT_EQ(multiligne->collesSansFormat, 0);
    EXPECT_EQ(texteRiche->collesSansFormat, 0);
}

// Each paste is a step of its own for Undo, apart from what was typed
// before it and from the paste before it, as the box's own paste makes it.
TEST_P(CollageBureauBoitesAjoutees, UndoTakesBackOnePasteAtATime)
{
    const Geste geste = GetParam();
    for (QWidget* boite : {static_cast<QWidget*>(multiligne), static_cast<QWidget*>(texteRiche)}) {
        SCOPED_TRACE(boite->metaObject()->className());
        auto* document = qobject_cast<QAbstractScrollArea*>(boite)->findChild<QTextDocument*>();
        ASSERT_NE(document, nullptr);
        document->setPlainText({});
        document->clearUndoRedoStacks();
        boite->setFocus();
        QTest::keyClicks(boite, "ab");
        ASSERT_TRUE(Coller(*boite, geste, "73"));
        ASSERT_TRUE(Coller(*boite, geste, "9"));
        const std::string colle = Texte(*boite).toStdString();
        ASSERT_EQ(colle.size(), 5u) << colle;
        document->undo();
        EXPECT_EQ(Texte(*boite).size(), 4) << Texte(*boite).toStdString();
        document->undo();
        EXPECT_EQ(Texte(*boite).toStdString(), "ab");
    }
}

INSTANTIATE_TEST_SUITE_P(, CollageBureauBoitesAjoutees, ::testing::ValuesIn(Gestes),
                         [](const ::testing::TestParamInfo<Geste>& info) { return Nom(info.param); });

} // namespace

// What the one read of a paste into a multi-line box gets, and what it
// costs, under a real X11 display: the text in whichever format another
// program offers it, and no more than one of Qt's waits on a program that
// owns the clipboard and hangs; no wait at all at a box that would not
// paste. CTest runs these checks through
// tests/bureau/lancer.sh, on a display of their own; elsewhere they are
// skipped.
#include "support/BoitesCollageProgramme.h"
#include "support/CollageProprietaireBref.h"
#include "support/DossierTemporaire.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// A format that a program offers its text in alone, and what the box shows
// of it: Qt's text encodings all decoded, a list of links as its lines.
struct CasFormat {
    const char* format;
    const char* octets;
    const char* attendu;
};

constexpr CasFormat CasFormats[] = {
    {"UTF8_STRING", "R\xc3\xa9sistance 4,7 k\xce\xa9", "R\xc3\xa9sistance 4,7 k\xce\xa9"},
    {"STRING", "R\xe9sistance", "R\xc3\xa9sistance"},
    {"text/plain;charset=utf-8", "\xc2\xb5" "F", "\xc2\xb5" "F"},
    {"text/plain", "10k", "10k"},
    {"text/uri-list", "file:///home/jm/carte%201.krb\r\n", "file:///home/jm/carte 1.krb"},
    {"image/png", "\x89PNG", ""},
};

class CollageBureauFormats : public EssaiCollageX<::testing::TestWithParam<CasFormat>> {};

TEST_P(CollageBureauFormats, ThePasteShowsTheTextOfTheFormatOffered)
{
    const CasFormat& cas = GetParam();
    ProgrammeEnLangue programme("TobrikEN.LNG");
    QWidget fenetre;
    auto* boite = new QPlainTextEdit;
    ASSERT_TRUE(MontrerSeule(fenetre, *boite));
    ASSERT_TRUE(CollerDUnProprietaire(*boite, Geste::CtrlV, cas.octets, [] {}, {cas.format}));
    EXPECT_EQ(boite->toPlainText().toStdString(), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(, CollageBureauFormats, ::testing::ValuesIn(CasFormats),
                         [](const ::testing::TestParamInfo<CasFormat>& info) {
                             std::string nom = info.param.format;
                             std::replace_if(nom.begin(), nom.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return nom;
                         });

// The longest time the event loop went without a turn while `faire` ran.
template <class Faire>
qint64 PlusLongueAbsence(Faire faire)
{
    QElapsedTimer depuis;
    qint64 plusLongue = 0;
    QTimer tour;
    tour.setInterval(10);
    QObject::connect(&tour, &QTimer::timeout, [&] { plusLongue = std::max(plusLongue, depuis.restart()); });
    depuis.start();
    tour.start();
    QTest::qWait(50);
    faire();
    QTest::qWait(50);
    return plusLongue;
}

// Qt waits this long for an owner's answer before it gives the request up.
constexpr qint64 AttenteQt = 5000;

using CasMuet = CasGeste<BoiteEssayee>;

class CollageBureauProprietaireMuet : public EssaiCollageX<::testing::TestWithParam<CasMuet>> {};

// A program that hangs while it owns the clipboard: from the start, or,
// through the menu, once the box has looked at the clipboard to enable its
// Paste entry (it disables the entry otherwise). The paste gives up after
// one wait and inserts nothing.
TEST_P(CollageBureauProprietaireMuet, APasteWaitsForAnOwnerThatHangsNoLongerThanOneClipboardWait)
{
    const Geste geste = GetParam().geste;
    ProgrammeEnLangue programme("TobrikEN.LNG");
    DossierTemporaire documents;
    QWidget fenetreAjoutee;
    QWidget* boite = OuvrirBoite(programme, documents, fenetreAjoutee, GetParam().sorte);
    ASSERT_NE(boite, nullptr);
    CurseurALaFin(*boite);
    const QString avant = Texte(*boite);

    const auto proprietaire = ProprietaireDuGeste(geste, "<R1 10k>", ProprietaireBref::Aucune);
    ASSERT_NE(proprietaire, nullptr);
    const bool parLeMenu = geste == Geste::MenuColler;
    bool arme = !parLeMenu && proprietaire->Armer();
    const qint64 absence = PlusLongueAbsence([&] {
        EXPECT_TRUE(FaireGeste(*boite, geste, "&Paste", [&] { arme = proprietaire->Armer(); }));
    });
    ASSERT_TRUE(arme) << "the owner did not say it heard";
    EXPECT_LT(absence, AttenteQt * 3 / 2);
    EXPECT_EQ(proprietaire->Reponses(), std::string(1, ProprietaireBref::SansReponse));
    EXPECT_EQ(Texte(*boite), avant);
}

INSTANTIATE_TEST_SUITE_P(, CollageBureauProprietaireMuet,
                         ::testing::ValuesIn(ChaqueGeste({BoiteEssayee::MessageManquants, BoiteEssayee::TexteRicheAjoute},
                                                         {Geste::CtrlV, Geste::ClicMilieu, Geste::MenuColler})),
                         NomCasGeste<BoiteEssayee>);

enum class EtatLigne { Grisee, LectureSeule };

std::string Nom(EtatLigne etat) { return etat == EtatLigne::Grisee ? "Disabled" : "ReadOnly"; }

using CasLigne = CasGeste<EtatLigne>;

class CollageBureauLigneInactive : public EssaiCollageX<::testing::TestWithParam<CasLigne>> {};

// A one-line box that would not paste, greyed or read-only, is left to Qt:
// the program that owns the clipboard, which may hang, is not even asked.
TEST_P(CollageBureauLigneInactive, TheOwnerIsNotAskedAndTheBoxStaysAsItWas)
{
    const EtatLigne etat = GetParam().sorte;
    const Geste geste = GetParam().geste;
    ProgrammeEnLangue programme("TobrikEN.LNG");
    QWidget fenetre;
    auto* ligne = new QLineEdit("J. Martin");
    ASSERT_TRUE(MontrerSeule(fenetre, *ligne));
    ligne->setEnabled(etat != EtatLigne::Grisee);
    ligne->setReadOnly(etat == EtatLigne::LectureSeule);

    const auto proprietaire = ProprietaireDuGeste(geste, "<R1 10k>", ProprietaireBref::Aucune);
    ASSERT_NE(proprietaire, nullptr);
    ASSERT_TRUE(proprietaire->Armer());
    FaireGeste(*ligne, geste);
    QCoreApplication::processEvents();
    EXPECT_EQ(proprietaire->Reponses(), "");
    EXPECT_EQ(ligne->text().toStdString(), "J. Martin");
}

INSTANTIATE_TEST_SUITE_P(, CollageBureauLigneInactive,
                         ::testing::ValuesIn(ChaqueGeste({EtatLigne::Grisee, EtatLigne::LectureSeule},
                                                         {Geste::CtrlV, Geste::MajInser, Geste::CtrlMajInser,
                                                          Geste::ClicMilieu})),
                         NomCasGeste<EtatLigne>);

} // namespace

// What the one read of a paste into a multi-line box gets, and what it
// costs, under a real X11 display: the text in whichever format another
// program offers it, and no more than one of Qt's waits on a program that
// owns the clipboard and hangs; no wait at all at a box that would not
// paste. CTest runs these checks through
// tests/bureau/lancer.sh, on a display of their own; elsewhere they are
// skipped.
#include "support/AbsenceBoucle.h"
#include "support/BoitesCollageProgramme.h"
#include "support/CollageProprietaireBref.h"
#include "support/DossierTemporaire.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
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

// A program that hangs while it owns the clipboard, in a box.
struct Muet {
    BoiteEssayee boite;
    // ProprietaireBref::Aucune, or ListeSeule: it tells its formats first,
    // then hangs on the text in the first.
    int reponses;
};

std::string Nom(const Muet& muet)
{
    return Nom(muet.boite) + (muet.reponses == ProprietaireBref::Aucune ? "_HangsAtOnce" : "_HangsOnItsText");
}

using CasMuet = CasGeste<Muet>;

class CollageBureauProprietaireMuet : public EssaiCollageX<::testing::TestWithParam<CasMuet>> {};

// A program that hangs while it owns the clipboard: from the start, or,
// through the menu, once the box has looked at the clipboard to enable its
// Paste entry (it disables the entry otherwise). The paste gives up after
// one wait, asks nothing more and inserts nothing.
TEST_P(CollageBureauProprietaireMuet, APasteWaitsForAnOwnerThatHangsNoLongerThanOneClipboardWait)
{
    const Geste geste = GetParam().geste;
    ProgrammeEnLangue programme("TobrikEN.LNG");
    DossierTemporaire documents;
    QWidget fenetreAjoutee;
    QWidget* boite = OuvrirBoite(programme, documents, fenetreAjoutee, GetParam().sorte.boite);
    ASSERT_NE(boite, nullptr);
    CurseurALaFin(*boite);
    const QString avant = Texte(*boite);

    const auto proprietaire = ProprietaireDuGeste(geste, "<R1 10k>", GetParam().sorte.reponses);
    ASSERT_NE(proprietaire, nullptr);
    const bool parLeMenu = geste == Geste::MenuColler;
    bool arme = !parLeMenu && proprietaire->Armer();
    const qint64 absence = PlusLongueAbsence([&] {
        EXPECT_TRUE(FaireGeste(*boite, geste, "&Paste", [&] { arme = proprietaire->Armer(); }));
    });
    ASSERT_TRUE(arme) << "the owner did not say it heard";
    EXPECT_LT(absence, AttenteQt * 3 / 2);
    // Its formats may have been asked for first, and kept from the menu's
    // look at the clipboard.
    const std::string reponses = proprietaire->Reponses();
    EXPECT_TRUE(reponses == std::string(1, ProprietaireBref::SansReponse) ||
                (GetParam().sorte.reponses == ProprietaireBref::ListeSeule &&
                 reponses == std::string{ProprietaireBref::ListeFormats, ProprietaireBref::SansReponse}))
        << reponses;
    EXPECT_EQ(Texte(*boite), avant);
}

INSTANTIATE_TEST_SUITE_P(
    , CollageBureauProprietaireMuet,
    ::testing::ValuesIn(ChaqueGeste<Muet>({{BoiteEssayee::MessageManquants, ProprietaireBref::Aucune},
                                           {BoiteEssayee::TexteRicheAjoute, ProprietaireBref::Aucune},
                                           {BoiteEssayee::MessageManquants, ProprietaireBref::ListeSeule}},
                                          {Geste::CtrlV, Geste::ClicMilieu, Geste::MenuColler})),
    NomCasGeste<Muet>);

// A program that lists a text format first and refuses it when asked, as
// one whose converter fails does, and gives its text in the next it lists.
struct Refus {
    const char* nom;
    const char* refuse;
    const char* donne;
    const char* octets;
    // What a one-line box shows of it: Qt takes a list of links for text
    // only where no text format is listed.
    const char* attendu;
};

std::string Nom(const Refus& refus) { return refus.nom; }

constexpr const char* FormatUtf8 = "text/plain;charset=utf-8";

using CasRefus = CasGeste<Refus>;

class CollageBureauFormatRefuse : public EssaiCollageX<::testing::TestWithParam<CasRefus>> {};

// A one-line box reads through Qt alone, which goes on to the next format.
TEST_P(CollageBureauFormatRefuse, AMultiLineBoxPastesWhatAOneLineBoxPastesFromTheSameOwner)
{
    const Refus& refus = GetParam().sorte;
    const Geste geste = GetParam().geste;
    ProgrammeEnLangue programme("TobrikEN.LNG");
    QWidget fenetre;
    auto* ligne = new QLineEdit(&fenetre);
    auto* simple = new QPlainTextEdit(&fenetre);
    auto* riche = new QTextEdit(&fenetre);
    auto* colonne = new QVBoxLayout(&fenetre);
    for (QWidget* boite : std::initializer_list<QWidget*>{ligne, simple, riche})
        colonne->addWidget(boite);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

    const auto proprietaire = ProprietaireDuGeste(geste, refus.octets, ProprietaireBref::Toujours,
                                                  {refus.refuse, refus.donne}, {refus.refuse});
    ASSERT_NE(proprietaire, nullptr);
    ASSERT_TRUE(FaireGeste(*ligne, geste));
    ASSERT_EQ(ligne->text().toStdString(), refus.attendu);
    for (QWidget* boite : std::initializer_list<QWidget*>{simple, riche}) {
        SCOPED_TRACE(boite->metaObject()->className());
        ASSERT_TRUE(FaireGeste(*boite, geste));
        QCoreApplication::processEvents();
        EXPECT_EQ(Texte(*boite).toStdString(), ligne->text().toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , CollageBureauFormatRefuse,
    ::testing::ValuesIn(ChaqueGeste<Refus>({
        {"Utf8StringGiven", FormatUtf8, "UTF8_STRING", "R\xc3\xa9sistance", "R\xc3\xa9sistance"},
        {"StringGiven", FormatUtf8, "STRING", "R\xe9sistance", "R\xc3\xa9sistance"},
        {"LinksGiven", FormatUtf8, "text/uri-list", "file:///home/jm/carte%201.krb\r\n", ""},
    })),
    NomCasGeste<Refus>);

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

#include "DocumentFixtures.h"
#include "support/DossierTemporaire.h"
#include "support/EcrivainEnAttente.h"
#include "support/FiniSansBloquer.h"
#include "support/NomsEnAlternance.h"
#include "support/OctetsLus.h"

#include "core/common/EcrivainItems.h"
#include "core/common/FichierDisque.h"
#include "core/documents/EcrivainDocument.h"
#include "core/documents/ExamenFichier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Document(const InfosCircuit& infos)
{
    DocumentCircuit document;
    document.InfosCircuit = infos;
    EcrivainItems ecrivain;
    EcrireDocument(ecrivain, document, false);
    return ecrivain.Octets();
}

std::string FixtureBibliotheque(const std::string& nom)
{
    return *LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "bibliotheques" / nom);
}

TEST(ExamenFichierTest, DocumentsOfEitherVersionGiveTheirCircuitInformation)
{
    const ExamenDocument v1 = ExaminerDebutDocument(LireFixtureDocument("document-v1.krb"));
    ASSERT_EQ(v1.Issue, IssueExamen::Retenu);
    EXPECT_EQ(v1.Version, 1);
    EXPECT_EQ(v1.Infos.Projet, "Ampli");
    EXPECT_EQ(v1.Infos.Carte, "Carte 1");
    const ExamenDocument v2 = ExaminerDebutDocument(LireFixtureDocument("document-v2.krb"));
    ASSERT_EQ(v2.Issue, IssueExamen::Retenu);
    EXPECT_EQ(v2.Version, 2);
}

TEST(ExamenFichierTest, OtherFilesAreSetAsideAndCutOnesAskForMore)
{
    EXPECT_EQ(ExaminerDebutDocument(FixtureBibliotheque("ordre.krt")).Issue, IssueExamen::Ecarte);
    EXPECT_EQ(ExaminerDebutDocument("hello,world,3\r\n").Issue, IssueExamen::Ecarte);
    EXPECT_EQ(ExaminerDebutDocument("").Issue, IssueExamen::Tronque);
    const std::string document = LireFixtureDocument("document-v2.krb");
    EXPECT_EQ(ExaminerDebutDocument(document.substr(0, 40)).Issue, IssueExamen::Tronque);
    // A length that does not fit is damage, not a short read.
    EXPECT_EQ(ExaminerDebutDocument("\"TOBRIK\",\"KRB\",2\r\n99999\r\nx\r\n").Issue, IssueExamen::Ecarte);
}

TEST(ExamenFichierTest, TheStartOfTheFileIsEnoughUnlessTheInformationIsLonger)
{
    DossierTemporaire dossier;
    InfosCircuit infos;
    infos.Projet = "Grand";
    infos.C_Typ = std::string(30000, 'x');
    const fs::path grand = dossier.Ecrire("grand.krb", Document(infos));
    int lectures = 0;
    ExamenDocument examen;
    auto examiner = [&](std::string octets) {
        ++lectures;
        examen = ExaminerDebutDocument(std::move(octets));
        return examen.Issue;
    };
    EXPECT_EQ(ExaminerFichierParDebut(grand, "KRB", LimiteDebutDocument, examiner), IssueExamen::Retenu);
    EXPECT_EQ(lectures, 2);
    EXPECT_EQ(examen.Infos.C_Typ.size(), 30000u);

    lectures = 0;
    EXPECT_EQ(ExaminerFichierParDebut(dossier.Ecrire("petit.krb", Document({})), "KRB", LimiteDebutDocument, examiner), IssueExamen::Retenu);
    EXPECT_EQ(lectures, 1);

    // Cut inside its information: read twice, then set aside.
    const std::string entier = Document(infos);
    lectures = 0;
    EXPECT_EQ(ExaminerFichierParDebut(dossier.Ecrire("coupe.krb", entier.substr(0, 20000)), "KRB", LimiteDebutDocument,
                                      examiner),
              IssueExamen::Ecarte);
    EXPECT_EQ(lectures, 2);

    EXPECT_EQ(ExaminerFichierParDebut(dossier.Chemin() / "absent.krb", "KRB", LimiteDebutDocument, examiner), IssueExamen::Ecarte);
    EXPECT_EQ(ExaminerFichierParDebut(dossier.Chemin(), "KRB", LimiteDebutDocument, examiner), IssueExamen::Ecarte);
}

TEST(ExamenFichierTest, AFileThatDoesNotGiveItsInformationWithinTheBoundIsSetAsideUnreadBeyondIt)
{
    DossierTemporaire dossier;
    size_t plusLongue = 0;
    auto examiner = [&](std::string octets) {
        plusLongue = std::max(plusLongue, octets.size());
        return ExaminerDebutDocument(std::move(octets)).Issue;
    };
    // A header, then the spaces that a hand may put before an item, so many
    // that the information could only start beyond.
    const fs::path sansFin =
        dossier.Ecrire("sans-fin.krb", "\"TOBRIK\",\"KRB\",2\r\n" + std::string(3 * LimiteDebutDocument, ' '));
    EXPECT_EQ(ExaminerFichierParDebut(sansFin, "KRB", LimiteDebutDocument, examiner), IssueExamen::Ecarte);
    EXPECT_EQ(plusLongue, LimiteDebutDocument);

    // The longest information the program writes lies within the bound.
    InfosCircuit infos;
    for (const ChampInfosCircuit& champ : ChampsInfosCircuit)
        infos.*champ.texte = std::string(CompteMaximal, 'x');
    infos.Projet = std::string(CompteMaximal - 1, 'x') + "\xC3\xA9";
    ExamenDocument examen;
    const fs::path plein = dossier.Ecrire("plein.krb", Document(infos) + std::string(LimiteDebutDocument, ' '));
    EXPECT_EQ(ExaminerFichierParDebut(plein, "KRB", LimiteDebutDocument,
                                      [&](std::string octets) {
                                          examen = ExaminerDebutDocument(std::move(octets));
                                          return examen.Issue;
                                      }),
              IssueExamen::Retenu);
    EXPECT_EQ(examen.Infos.Projet, infos.Projet);
}

TEST(ExamenFichierTest, LibraryCriteriaMustMatchOneAndTheSameType)
{
    // ordre.krt: "Régulateur" of "Alimentation" (English "Regulator" of
    // "Power"), then "Strap" of "Divers" ("Wire strap" of "Misc").
    const std::string bibliotheque = FixtureBibliotheque("ordre.krt");
    struct Cas {
        CritereTexte id;
        CritereTexte categ;
        IssueExamen issue;
    };
    const CritereTexte aucun{};
    for (const Cas& cas : {
             Cas{aucun, aucun, IssueExamen::Retenu},
             Cas{{true, "strap", true}, aucun, IssueExamen::Retenu},
             Cas{{true, "wire STRAP", true}, aucun, IssueExamen::Retenu},
             Cas{{true, "wire", true}, aucun, IssueExamen::Ecarte},
             Cas{{true, "regul", false}, aucun, IssueExamen::Retenu},
             Cas{aucun, {true, "power", true}, IssueExamen::Retenu},
             Cas{aucun, {true, "Alim", true}, IssueExamen::Ecarte},
             Cas{{true, "Strap", true}, {true, "Divers", true}, IssueExamen::Retenu},
             Cas{{true, "Strap", true}, {true, "misc", true}, IssueExamen::Retenu},
             // Each criterion matches, but in two different types.
             Cas{{true, "Strap", true}, {true, "Alimentation", true}, IssueExamen::Ecarte},
             // Stored names: no "_" as loaded types get.
             Cas{{true, "_Strap", true}, aucun, IssueExamen::Ecarte},
         })
        EXPECT_EQ(ExaminerDebutBibliotheque(bibliotheque, cas.id, cas.categ), cas.issue)
            << cas.id.Texte << " / " << cas.categ.Texte;
    EXPECT_EQ(ExaminerDebutBibliotheque(LireFixtureDocument("document-v2.krb"), aucun, aucun), IssueExamen::Ecarte);
}

// Without a criterion only the header counts, so a broken library is never
// read whole; with one, the type that passes may lie far into the file.
TEST(ExamenFichierTest, ALibraryIsReadNoFurtherThanItsCriteriaNeed)
{
    DossierTemporaire dossier;
    const CritereTexte aucun{};
    const CritereTexte strap{true, "Strap", true};
    size_t plusLongue = 0;
    int lectures = 0;
    const auto examiner = [&](const CritereTexte& id) {
        plusLongue = 0;
        lectures = 0;
        return [&, id](std::string octets) {
            ++lectures;
            plusLongue = std::max(plusLongue, octets.size());
            return ExaminerDebutBibliotheque(std::move(octets), id, aucun);
        };
    };
    // The first item never closes: no header within the first bytes, so
    // the file is set aside before any test, whatever the criteria.
    const fs::path sansFin = dossier.Ecrire("sans-fin.krt", "\"TOBRIK" + std::string(1 << 20, 'x'));
    for (const CritereTexte& id : {aucun, strap}) {
        EXPECT_EQ(ExaminerFichierParDebut(sansFin, "KRT", LimiteDebutBibliotheque(id, aucun), examiner(id)),
                  IssueExamen::Ecarte);
        EXPECT_EQ(lectures, 0);
    }

    // "Strap", the second type, pushed beyond the start of the file.
    std::string bibliotheque = FixtureBibliotheque("ordre.krt");
    bibliotheque.insert(bibliotheque.find("\"Strap\""), 100000, ' ');
    const fs::path loin = dossier.Ecrire("loin.krt", bibliotheque);
    EXPECT_EQ(ExaminerFichierParDebut(loin, "KRT", LimiteDebutBibliotheque(aucun, aucun), examiner(aucun)),
              IssueExamen::Retenu);
    EXPECT_EQ(plusLongue, LimiteEnteteFichier);
    EXPECT_EQ(ExaminerFichierParDebut(loin, "KRT", LimiteDebutBibliotheque(strap, aucun), examiner(strap)),
              IssueExamen::Retenu);
    EXPECT_EQ(plusLongue, bibliotheque.size());
    EXPECT_EQ(LimiteDebutBibliotheque(aucun, strap), std::string::npos);
}

TEST(ExamenFichierTest, ALibraryIsReadOnlyUpToItsFirstMatchingType)
{
    const std::string bibliotheque = FixtureBibliotheque("ordre.krt");
    // Cut in the second type: the first one is enough for "Régulateur".
    const size_t coupe = bibliotheque.find("\"Strap\"") + 3;
    const std::string debut = bibliotheque.substr(0, coupe);
    EXPECT_EQ(ExaminerDebutBibliotheque(debut, {true, "Regulator", true}, {}), IssueExamen::Retenu);
    EXPECT_EQ(ExaminerDebutBibliotheque(debut, {true, "Strap", true}, {}), IssueExamen::Tronque);
    // Without a criterion the header is enough.
    EXPECT_EQ(ExaminerDebutBibliotheque("\"TOBRIK\",\"KRT\",7\r\n", {}, {}), IssueExamen::Retenu);
}

// The two searches as their windows run them: the document search, and the
// type search with an ID ticked; each with a file of its kind whose test
// needs bytes beyond the first 16 KiB.
struct Recherche {
    const char* cas;
    const char* nom;
    const char* sorte;
    size_t limite;
    std::function<IssueExamen(std::string)> examiner;
    std::string retenu;
};

std::vector<Recherche> Recherches()
{
    InfosCircuit infos;
    infos.C_Typ = std::string(30000, 'x');
    const CritereTexte strap{true, "Strap", true};
    std::string bibliotheque = FixtureBibliotheque("ordre.krt");
    bibliotheque.insert(bibliotheque.find("\"Strap\""), 100000, ' ');
    return {
        {"documents", "x.krb", "KRB", LimiteDebutDocument,
         [](std::string octets) { return ExaminerDebutDocument(std::move(octets)).Issue; }, Document(infos)},
        {"types", "x.krt", "KRT", LimiteDebutBibliotheque(strap, {}),
         [strap](std::string octets) { return ExaminerDebutBibliotheque(std::move(octets), strap, {}); },
         bibliotheque},
    };
}

IssueExamen Examiner(const Recherche& recherche, const fs::path& chemin)
{
    return ExaminerFichierParDebut(chemin, recherche.sorte, recherche.limite, recherche.examiner);
}

// A huge file with no header of the kind in its first bytes, be it zeros or
// a first item that never closes, is set aside from them, whatever the
// search would read of a file of its kind.
TEST(ExamenFichierTest, AHugeFileOfAnotherKindIsSetAsideFromItsFirstBytes)
{
    if (!OctetsLus())
        GTEST_SKIP() << SansOctetsLus;
    DossierTemporaire dossier;
    for (const Recherche& recherche : Recherches()) {
        for (const char* debut : {"", "\"TOBRIK"}) {
            SCOPED_TRACE(std::string(recherche.cas) + ", starting with [" + debut + "]");
            const fs::path enorme = dossier.EcrireCreux(recherche.nom, debut, uintmax_t{1} << 30);
            const uint64_t avant = *OctetsLus();
            EXPECT_EQ(Examiner(recherche, enorme), IssueExamen::Ecarte);
            EXPECT_LT(*OctetsLus() - avant, 2 * LimiteEnteteFichier);
        }
    }
}

// While two files of the kind keep exchanging their names, every search
// finds its file, and what it judged from the start of the file and what it
// read on are of one and the same file. The two differ from their first byte.
TEST(ExamenFichierTest, TheStartJudgedAndTheRestReadAreOfOneFile)
{
    DossierTemporaire dossier;
    for (const Recherche& recherche : Recherches()) {
        SCOPED_TRACE(recherche.cas);
        const fs::path un = dossier.Ecrire(std::string("un-") + recherche.nom, recherche.retenu);
        const fs::path autre = dossier.Ecrire(std::string("autre-") + recherche.nom, " " + recherche.retenu);
        ASSERT_GT(recherche.retenu.size(), 16384u);
        std::vector<std::string> vus;
        const std::function<IssueExamen(std::string)> espion = [&](std::string octets) {
            vus.push_back(octets);
            return recherche.examiner(std::move(octets));
        };
        EXPECT_EQ(ExaminerFichierParDebut(un, recherche.sorte, recherche.limite, espion), IssueExamen::Retenu);
        EXPECT_EQ(vus.back(), recherche.retenu) << "read on to the end of the file";

        const NomsEnAlternance alternance(un, autre);
        if (!alternance.Possible())
            GTEST_SKIP() << SansEchangeDeNoms;
        int melanges = 0;
        for (int i = 0; i < NomsEnAlternance::Lectures; ++i) {
            vus.clear();
            EXPECT_EQ(ExaminerFichierParDebut(un, recherche.sorte, recherche.limite, espion), IssueExamen::Retenu);
            melanges += std::any_of(vus.begin(), vus.end(),
                                    [&](const std::string& octets) { return !vus.back().starts_with(octets); });
        }
        EXPECT_EQ(melanges, 0);
    }
}

// A pipe found where a file of the kind is looked for is set aside from its
// name: the writer waiting on it is not woken.
TEST(ExamenFichierTest, APipeWithAWriterWaitingIsSetAsideWithoutWakingTheWriter)
{
    DossierTemporaire dossier;
    for (const Recherche& recherche : Recherches()) {
        SCOPED_TRACE(recherche.cas);
        const fs::path tube = dossier.Chemin() / recherche.nom;
        EcrivainEnAttente ecrivain(tube);
        if (!ecrivain.Possible())
            GTEST_SKIP() << SansEcrivainEnAttente;
        EXPECT_TRUE(FiniSansBloquer([&] { return Examiner(recherche, tube) == IssueExamen::Ecarte; }));
        EXPECT_TRUE(ecrivain.EnAttente());
    }
}

} // namespace

// Pastes into the multi-line boxes under a real X11 display while another
// program owns the clipboard and leaves in the middle of the paste, as a
// program that quits then does, or a tool that serves a set number of
// requests: each look at the clipboard is a request to that owner, and a
// box that looked and then read again met data of no format, on which
// Debian 12's Qt 6.4.2 ends the program. CTest runs these checks through
// tests/bureau/lancer.sh, on a display of their own; elsewhere they are
// skipped.
#include "support/BoitesCollageProgramme.h"
#include "support/CollageProprietaireBref.h"
#include "support/DossierTemporaire.h"
#include "support/GestesCollage.h"
#include "support/ProgrammeEnLangue.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using CasBref = CasCollage<BoiteEssayee>;

// The owners met in turn: gone after one, two or three answers, the first
// of which tells its formats, then one that stays.
constexpr int ReponsesAvantDepart[] = {1, 2, 3, ProprietaireBref::Toujours};

// Runs the case as a user would, and tells what went wrong, nothing when
// all went right; it writes each step on the error output first, so that a
// step that ends the process is known.
std::string CollerAvecDesProprietairesBrefs(const CasBref& cas)
{
    const std::string quoi = Nom(cas.boite) + ", " + Nom(cas.geste) + ", " + cas.langue;
    ProgrammeEnLangue programme(cas.langue);
    DossierTemporaire documents;
    QWidget fenetreAjoutee;
    QWidget* boite = OuvrirBoite(programme, documents, fenetreAjoutee, cas.boite);
    if (!boite)
        return quoi + ": the box is not shown\n";

    std::string ecarts;
    int tour = 0;
    for (int reponses : ReponsesAvantDepart) {
        std::fprintf(stderr, "%s, %s: pasting\n", quoi.c_str(), NomProprietaire(reponses).c_str());
        ecarts += CollerDUnProprietaireBref(quoi, *boite, cas.geste, reponses, QString("<R%1 10k>").arg(++tour),
                                            cas.libelleColler);
    }
    return ecarts;
}

class CollageBureauProprietaireBref : public EssaiCollageX<::testing::TestWithParam<CasBref>> {};

TEST_P(CollageBureauProprietaireBref, AnOwnerGoneMidPasteLeavesTheProgramRunningAndTheTextReadIsPastedOnce)
{
    PressePapiersSansProprietaire();
    EXPECT_EXIT(FinirProcessus(CollerAvecDesProprietairesBrefs(GetParam())), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(, CollageBureauProprietaireBref,
                         ::testing::ValuesIn(CasCollages({BoiteEssayee::MessageManquants,
                                                          BoiteEssayee::CommentaireInfos,
                                                          BoiteEssayee::TexteRicheAjoute})),
                         NomCas<BoiteEssayee>);

} // namespace

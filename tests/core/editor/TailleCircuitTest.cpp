/*
 * Tests how six typed size texts (width, height, then the left, top, right and bottom margins, in
 * mil or millimetres) are converted, checked and applied to the board. AppliquerTaille either
 * returns a message key and leaves the board, view and undo sets as they were, or stores whole
 * mil, moves the view origin onto the left and top margins and shifts board objects by any change
 * of those margins. The fixture lays out one object of each kind, plus a move set, a clipboard set
 * and a recorded undo pair. Every test runs once per decimal separator.
 */
#include "core/editor/TailleCircuit.h"

#include "core/editor/BasculeUndo.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/model/EtatApplication.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<int16_t, int16_t>;

// Typed texts with ',' in place of '.' when the system's separator is a comma.
std::string Saisi(std::string texte, char separateur)
{
    for (char& c : texte)
        if (c == '.')
            c = separateur;
    return texte;
}

// Builds the six fields from texts written with '.', so one table serves both separators; it reads
// exactly as many texts as ChampsTaille holds.
ChampsTaille Champs(std::array<const char*, 6> textes, char separateur)
{
    ChampsTaille champs;
    for (std::size_t i = 0; i < champs.size(); ++i)
        champs[i] = Saisi(textes[i], separateur);
    return champs;
}

// The six stored values in the order EtatCircuit keeps them, so a whole board size is compared and
// printed as one value.
struct Taille {
    int16_t TailleX, TailleY, MargeX1, MargeY1, MargeX2, MargeY2;
    bool operator==(const Taille&) const = default;
};

Taille TailleDe(const EtatCircuit& c) { return {c.TailleX, c.TailleY, c.MargeX1, c.MargeY1, c.MargeX2, c.MargeY2}; }

// The parameter is the decimal separator. It is used both to type the fields and as the system
// separator handed to the code under test.
class TailleCircuitTest : public ::testing::TestWithParam<char> {
protected:
    TailleCircuitTest()
    {
        auto ordinaire = std::make_shared<TypeCompo>();
        auto etirable = std::make_shared<TypeCompo>();
        etirable->Etirable = true;
        // Compo takes the first end, then the second. The ordinary component's second end (7, 8)
        // lies far from its first, so a test can see that it is not shifted.
        circuit.Liste_Composant.push_back(Compo(ordinaire, 1000, 1200, 7, 8));
        circuit.Liste_Composant.push_back(Compo(etirable, 2000, 2000, 2600, 2000));
        auto piste = std::make_shared<Piste>();
        piste->AddNoeud(1000, 1200);
        piste->AddNoeud(1500, 1200);
        circuit.Liste_Piste.push_back(piste);
        // The copper text sits at a negative X, so a shift is seen to apply to negative
        // coordinates too.
        auto texte = std::make_shared<TexteCuivre>();
        texte->X = -500;
        texte->Y = 3000;
        circuit.Liste_TexteCuivre.push_back(texte);
        // One entry each in the move and clipboard sets, which a margin change must leave where
        // they are.
        circuit.Liste_CompoDeplace.push_back(Compo(ordinaire, 10, 20, 0, 0));
        circuit.Liste_CompoPP.push_back(Compo(ordinaire, 30, 40, 0, 0));
        // Records an old and a new copy of the first component, so tests can tell whether applying
        // a size empties the undo sets or keeps them.
        SauverAncienCompoUndo(circuit, *circuit.Liste_Composant[0]);
        SauverNouveauCompoUndo(circuit, circuit.Liste_Composant[0]);
        // No accepted size produces this origin, so a test can tell whether the origin was reset
        // to the margins.
        vue.OrigineX = 123;
        vue.OrigineY = 456;
    }

    static std::shared_ptr<Composant> Compo(std::shared_ptr<TypeCompo> type, int16_t x, int16_t y, int16_t x2,
                                            int16_t y2)
    {
        auto compo = std::make_shared<Composant>();
        compo->typec = std::move(type);
        compo->X = x;
        compo->Y = y;
        compo->X2 = x2;
        compo->Y2 = y2;
        return compo;
    }

    // Every point of the board, then those of the move and clipboard sets.
    std::vector<Point> Points() const
    {
        // The order matters: tests compare against lists built in this order and take the move and
        // clipboard points as indexes 7 and 8.
        const auto& c = circuit.Liste_Composant;
        const auto& n = circuit.Liste_Piste[0]->Liste_Noeud;
        const auto& t = *circuit.Liste_TexteCuivre[0];
        return {{c[0]->X, c[0]->Y}, {c[0]->X2, c[0]->Y2}, {c[1]->X, c[1]->Y}, {c[1]->X2, c[1]->Y2},
                {n[0].X, n[0].Y},   {n[1].X, n[1].Y},     {t.X, t.Y},
                {circuit.Liste_CompoDeplace[0]->X, circuit.Liste_CompoDeplace[0]->Y},
                {circuit.Liste_CompoPP[0]->X, circuit.Liste_CompoPP[0]->Y}};
    }

    // Types the texts with this run's separator and applies them. The result is the refusal key,
    // or empty when the size was accepted.
    std::optional<CleMessage> Appliquer(std::array<const char*, 6> textes, bool millimetres)
    {
        return AppliquerTaille(circuit, vue, Champs(textes, GetParam()), millimetres, GetParam());
    }

    // The two references are bound to members of app, so they must stay declared after it to be
    // initialised from a built object.
    EtatApplication app;
    EtatCircuit& circuit = app.Circuit;
    VueCircuit& vue = app.Vue;
};

} // namespace

TEST_P(TailleCircuitTest, TheDefaultWorkAreaShowsInMilAndInMillimetresAndSwitchesBack)
{
    const char s = GetParam();
    // An empty EtatCircuit shows 5900 by 3950 with 400 margins, yet stores 6700 by 4750, since
    // each stored size includes both margins (5900 + 400 + 400 = 6700).
    ChampsTaille champs = ChampsTailleMil(EtatCircuit{});
    EXPECT_EQ(champs, (ChampsTaille{"5900", "3950", "400", "400", "400", "400"}));
    // True converts to millimetres at 0.0254 mm per mil: 5900 × 0.0254 = 149.86 and 400 × 0.0254 =
    // 10.16. Converting back gives the whole mil again.
    ConvertirChampsTaille(champs, true, s);
    EXPECT_EQ(champs, Champs({"149.86", "100.33", "10.16", "10.16", "10.16", "10.16"}, s));
    ConvertirChampsTaille(champs, false, s);
    EXPECT_EQ(champs, (ChampsTaille{"5900", "3950", "400", "400", "400", "400"}));

    // Back from millimetres, 150 / 0.0254 = 5905.51181102362. An exponent and surrounding spaces
    // still read as numbers; the empty field and "abc" are left alone.
    champs = Champs({"150", "", "abc", "-2.5", "1e3", " 7 "}, s);
    ConvertirChampsTaille(champs, false, s);
    EXPECT_EQ(champs, Champs({"5905.51181102362", "", "abc", "-98.4251968503937", "39370.0787401575",
                              "275.590551181102"},
                             s))
        << "unrounded, up to 15 significant digits; what holds no number stays as typed";
}

TEST_P(TailleCircuitTest, TypedValuesAreTestedBeforeTheirConversionToWholeMil)
{
    struct Cas {
        std::array<const char*, 6> champs;
        bool millimetres;
        const char* refus;  // nullptr: accepted
        Taille stockee;
    };
    // The default board, which every refused case must leave stored.
    const Taille inchangee{6700, 4750, 400, 400, 400, 400};
    // The cases fit a limit of 30000 mil on the unrounded sum of size and margins: 29200 + 400 +
    // 400 passes, while 29201 or a 401 margin fails. The least size is 100 in mil but 2.5 in mm,
    // so 99.6 mil is refused though it rounds to 100. Each part is rounded alone, ties to even:
    // 400.5 and 399.5 give 400, 0.5 gives 0 and 1.5 gives 2, so X is 5900 + 400 + 0 = 6300.
    // 761.96444 mm is 29998.6 mil and each 0.01524 margin is 0.6 mil, 29999.8 in all, yet it is
    // stored as 29999 + 1 + 1 = 30001.
    const Cas cas[] = {
        {{"29200", "29200", "400", "400", "400", "400"}, false, nullptr, {30000, 30000, 400, 400, 400, 400}},
        {{"29201", "3950", "400", "400", "400", "400"}, false, "ErreurTailleMsg", inchangee},
        {{"5900", "29200", "400", "401", "400", "400"}, false, "ErreurTailleMsg", inchangee},
        {{"99.6", "3950", "400", "400", "400", "400"}, false, "ErreurTaille2Msg", inchangee},
        {{"150.7", "100", "400", "400", "400", "400"}, false, nullptr, {951, 900, 400, 400, 400, 400}},
        {{"5900", "3950", "-1", "400", "400", "400"}, false, "ErreurTaille2Msg", inchangee},
        {{"5900", "3950", "400", "400", "400", "-0.001"}, false, "ErreurTaille2Msg", inchangee},
        {{"2.5", "2.5", "10.16", "10.16", "10.16", "10.16"}, true, nullptr, {898, 898, 400, 400, 400, 400}},
        {{"2.49", "100", "10", "10", "10", "10"}, true, "ErreurTaille2Msg", inchangee},
        {{"761.96444", "100", "0.01524", "10.16", "0.01524", "10.16"}, true, nullptr,
         {30001, 4737, 1, 400, 1, 400}},
        {{"741.84", "100", "10.16", "0", "10.1601", "0"}, true, "ErreurTailleMsg", inchangee},
        {{"1e999", "100", "0", "0", "0", "0"}, false, "ErreurTailleNombreMsg", inchangee},
        {{"5900", "", "400", "400", "400", "400"}, false, "ErreurTailleNombreMsg", inchangee},
        {{"5900", "3950", "400", "4OO", "400", "400"}, true, "ErreurTailleNombreMsg", inchangee},
        {{"5900", "3950", "12abc", "400", "400", "400"}, false, "ErreurTailleNombreMsg", inchangee},
        {{"5900", "3950", "400.5", "399.5", "0.5", "1.5"}, false, nullptr, {6300, 4352, 400, 400, 0, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.champs[0]) + " " + c.champs[1] + " " + c.champs[2] + " " + c.champs[3] + " " +
                     c.champs[4] + " " + c.champs[5] + (c.millimetres ? " mm" : " mil"));
        // Each case starts from the default board and a marked origin, so a refusal can be checked
        // to change neither.
        circuit = EtatCircuit{};
        vue.OrigineX = 123;
        const std::optional<CleMessage> refus = Appliquer(c.champs, c.millimetres);
        if (c.refus) {
            ASSERT_TRUE(refus.has_value());
            EXPECT_EQ(refus->section, "Tobrik");
            EXPECT_EQ(refus->cle, c.refus);
            EXPECT_EQ(vue.OrigineX, 123);
        } else {
            EXPECT_FALSE(refus.has_value()) << refus->cle;
            // An accepted size moves the view origin onto the left and top margins.
            EXPECT_EQ(vue.OrigineX, circuit.MargeX1);
            EXPECT_EQ(vue.OrigineY, circuit.MargeY1);
        }
        EXPECT_EQ(TailleDe(circuit), c.stockee);
    }
}

TEST_P(TailleCircuitTest, RaisingTheLeftMarginMovesEveryBoardObjectAndEmptiesTheUndoSets)
{
    const auto avant = Points();
    // Only the left margin changes, from 400 to 500, so every board point shifts by +100 in X:
    // 1000 becomes 1100 and the text's -500 becomes -400. The stored width becomes 5900 + 500 +
    // 400 = 6800.
    ASSERT_FALSE(Appliquer({"5900", "3950", "500", "400", "400", "400"}, false));
    const std::vector<Point> attendus = {{1100, 1200}, {7, 8}, {2100, 2000}, {2700, 2000}, {1100, 1200},
                                         {1600, 1200}, {-400, 3000}, avant[7], avant[8]};
    EXPECT_EQ(Points(), attendus) << "the second end of a stretchable type only; not the move or clipboard sets";
    EXPECT_EQ(TailleDe(circuit), (Taille{6800, 4750, 500, 400, 400, 400}));
    EXPECT_EQ((Point{vue.OrigineX, vue.OrigineY}), (Point{500, 400}));
    // Shifting objects makes the recorded positions stale, so both undo sets are emptied.
    EXPECT_TRUE(circuit.Liste_CompoAncien.empty() && circuit.Liste_CompoNouveau.empty());

    // The undo that follows has nothing to put back: no object jumps to a
    // place it had before the margins moved.
    BoiteMessageEnregistree boite;
    EXPECT_FALSE(BasculerUndo(app, true, boite));
    EXPECT_EQ(Points(), attendus);
}

TEST_P(TailleCircuitTest, UnchangedMarginsResetTheOriginAndMoveNothing)
{
    const auto avant = Points();
    // The size and the right and bottom margins change, but left and top stay at 400. So no object
    // moves and the undo sets are kept, yet the origin is still set to (400, 400).
    ASSERT_FALSE(Appliquer({"1000", "1000", "400", "400", "0", "0"}, false));
    EXPECT_EQ(Points(), avant);
    EXPECT_EQ((Point{vue.OrigineX, vue.OrigineY}), (Point{400, 400}));
    EXPECT_EQ(circuit.Liste_CompoAncien.size(), 1u) << "nothing moved: the undo sets stay";
}

TEST_P(TailleCircuitTest, AShiftBeyondTheSixteenBitRangeIsRefusedAndChangesNothing)
{
    // Raising the left margin from 400 to 1400 would shift this text to 32000 + 1000, past the
    // int16_t maximum of 32767. The whole change is refused before anything is stored or moved.
    circuit.Liste_TexteCuivre[0]->X = 32000;
    const auto avant = Points();
    const std::optional<CleMessage> refus = Appliquer({"100", "100", "1400", "400", "0", "0"}, false);
    ASSERT_TRUE(refus.has_value());
    EXPECT_EQ(refus->cle, "ErreurTailleDecalageMsg");
    EXPECT_EQ(Points(), avant);
    EXPECT_EQ(TailleDe(circuit), (Taille{6700, 4750, 400, 400, 400, 400}));
    EXPECT_EQ(vue.OrigineX, 123);
    EXPECT_EQ(circuit.Liste_CompoAncien.size(), 1u);
}

// Each test runs once with '.' and once with ','; the name suffix tells which.
INSTANTIATE_TEST_SUITE_P(Separateurs, TailleCircuitTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Virgule"; });

/*
 * Tests the writer that turns values into comma-separated items on lines ended by CR LF, and the
 * reader that converts those items back into typed fields. The writer quotes texts, spells
 * booleans #TRUE#/#FALSE# and prints numbers in short exact forms. It keeps the first error it
 * meets. The reader rounds, checks bounds and accepts &H forms; once it fails it stays failed and
 * gives neutral values. Writer output fed to a reader shows values coming back unchanged.
 */
#include "core/common/EcrivainItems.h"
#include "core/common/LecteurItems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

TEST(EcrivainItems, WritesEveryItemForm)
{
    EcrivainItems ecrivain;
    // One call writes mixed values as one line. Texts are quoted and the two-byte ç comes out as
    // the single byte \xE7. A Compte is written as a bare number.
    ecrivain.Ecrire("Français", int16_t{-32768}, int32_t{-2147483647 - 1}, 0.1f, 0.1, true, false, Compte{3});
    // Each number takes the fewest digits that read back exactly: 0.1f gives 0.1, not its longer
    // double expansion. 1/3 gives 16 digits, 100.0 gives 100, and negative zero keeps its sign.
    ecrivain.Ecrire(1.5f, 1e20f, 1.0 / 3.0, 100.0, -0.0);
    // Imprimer adds no quotes and keeps the text's own double quotes, only ending the line.
    ecrivain.Imprimer("brut, \"tel quel\"");
    EXPECT_FALSE(ecrivain.EnErreur());
    EXPECT_EQ(ecrivain.Octets(), "\"Fran\xE7" "ais\",-32768,-2147483648,0.1,0.1,#TRUE#,#FALSE#,3\r\n"
                                 "1.5,1e+20,0.3333333333333333,100,-0\r\n"
                                 "brut, \"tel quel\"\r\n");
}

TEST(EcrivainItems, RoundTripGivesBackTheSameValues)
{
    // Values at the ends of each type's range, denormals among them, show that the short printed
    // form still reads back bit for bit.
    const float simples[] = {0.1f, 1e20f, -3.4028235e38f, 1e-45f, 12.0f, 0.12f};
    const double doubles[] = {0.1, 1.0 / 3.0, -1e300, 5e-324, 123456789.125};
    EcrivainItems ecrivain;
    for (const float f : simples)
        ecrivain.Ecrire(f);
    for (const double d : doubles)
        ecrivain.Ecrire(d);
    ecrivain.Ecrire("Référence", "Français", int16_t{32767}, int32_t{2147483647}, true);

    // The reader is fed the writer's one-byte characters and gives back texts equal to the
    // original UTF-8 ones.
    LecteurItems lecteur(ecrivain.Octets());
    for (const float f : simples)
        EXPECT_EQ(lecteur.LireSimple(), f);
    for (const double d : doubles)
        EXPECT_EQ(lecteur.LireDouble(), d);
    std::string reference, francais;
    int16_t entier = 0;
    int32_t grand = 0;
    bool vrai = false;
    EXPECT_TRUE(lecteur.Lire(reference, francais, entier, grand, vrai));
    EXPECT_EQ(reference, "Référence");
    EXPECT_EQ(francais, "Français");
    EXPECT_EQ(entier, 32767);
    EXPECT_EQ(grand, 2147483647);
    EXPECT_TRUE(vrai);
    // End of file holds only once the last item of the last line has been taken.
    EXPECT_TRUE(lecteur.FinFichier());
}

TEST(EcrivainItems, RefusesWhatCouldNotBeReadBack)
{
    EcrivainItems limite;
    // A count at CompteMaximal is accepted, while 32768 is refused because the reader's count
    // limit of 32767 could not take it back.
    limite.Ecrire(Compte{CompteMaximal});
    EXPECT_FALSE(limite.EnErreur());

    EcrivainItems liste;
    liste.Ecrire(Compte{32768});
    EXPECT_EQ(liste.Erreur(), ErreurEcriture::CompteTropGrand);
    // Later writes still run, but the recorded error is never replaced by a newer one.
    liste.Ecrire(int16_t{1});
    EXPECT_EQ(liste.Erreur(), ErreurEcriture::CompteTropGrand) << "the first error stays";

    EcrivainItems nombre;
    // Infinity and NaN have no form the reader accepts, so both are refused when written.
    nombre.Ecrire(std::numeric_limits<float>::infinity());
    EXPECT_EQ(nombre.Erreur(), ErreurEcriture::NombreNonFini);
    EcrivainItems nan;
    nan.Ecrire(std::nan(""));
    EXPECT_EQ(nan.Erreur(), ErreurEcriture::NombreNonFini);
}

TEST(EcrivainItems, ADoubleQuoteInsideATextBecomesAnApostrophe)
{
    // An unquoted item may hold a double quote; written back as it stands it
    // would close its quoted item early and the rest of the text be lost.
    LecteurItems lu("Arial\",x\"y\"z,7\r\n");
    // Neither item starts with a quote, so each is read raw up to its comma, its double quotes
    // kept: Arial" and x"y"z.
    const std::string police = lu.LireChaine();
    const std::string texte = lu.LireChaine();
    ASSERT_EQ(police, "Arial\"");
    EcrivainItems ecrivain;
    // Each inner double quote becomes an apostrophe, so no quoted item can close early.
    ecrivain.Ecrire(police, texte, lu.LireEntier());
    EXPECT_EQ(ecrivain.Octets(), "\"Arial'\",\"x'y'z\",7\r\n");

    LecteurItems relu(ecrivain.Octets());
    EXPECT_EQ(relu.LireChaine(), "Arial'");
    EXPECT_EQ(relu.LireChaine(), "x'y'z");
    EXPECT_EQ(relu.LireEntier(), 7);
    EXPECT_FALSE(relu.Echec());
}

TEST(LecteurItems, ListInputRules)
{
    // Traced: blanks around 12 and after abc are dropped. The quoted a,b keeps its comma. After
    // the closing quote of x, " junk" is discarded up to the comma. A lone LF or CR ends an item
    // as CR LF does, and a tab before -7 is skipped. An empty item and an empty quoted item both
    // give "".
    LecteurItems lecteur("  12 ,abc \r\n\"a,b\",3\r\n\"x\" junk,4\n5\r6\r\n\t-7\r\n,\"\"\r\n");
    EXPECT_EQ(lecteur.LireLong(), 12);
    EXPECT_EQ(lecteur.LireChaine(), "abc");
    EXPECT_EQ(lecteur.LireChaine(), "a,b");
    EXPECT_EQ(lecteur.LireEntier(), 3);
    EXPECT_EQ(lecteur.LireChaine(), "x");
    EXPECT_EQ(lecteur.LireEntier(), 4);
    EXPECT_EQ(lecteur.LireEntier(), 5);
    EXPECT_EQ(lecteur.LireEntier(), 6);
    EXPECT_EQ(lecteur.LireEntier(), -7);
    EXPECT_EQ(lecteur.LireChaine(), "");
    EXPECT_EQ(lecteur.LireChaine(), "");
    EXPECT_TRUE(lecteur.FinFichier());
    EXPECT_FALSE(lecteur.Echec());
}

TEST(LecteurItems, ConvertsItemsToTheirField)
{
    // Traced: 2.5 gives 2 and 3.5 gives 4 (halves go to even), and -2.5 gives -2. Booleans ignore
    // case, and a number also counts as one: -1 is true, 0 false. 1e3 gives 1000, &H10 gives 16,
    // and 45abc gives its leading 45.
    LecteurItems lecteur("2.5,3.5,-2.5,#TRUE#,#false#,-1,0,1e3,&H10,45abc\r\n");
    EXPECT_EQ(lecteur.LireEntier(), 2);
    EXPECT_EQ(lecteur.LireEntier(), 4);
    EXPECT_EQ(lecteur.LireLong(), -2);
    EXPECT_TRUE(lecteur.LireBooleen());
    EXPECT_FALSE(lecteur.LireBooleen());
    EXPECT_TRUE(lecteur.LireBooleen());
    EXPECT_FALSE(lecteur.LireBooleen());
    EXPECT_EQ(lecteur.LireEntier(), 1000);
    EXPECT_EQ(lecteur.LireEntier(), 16);
    EXPECT_EQ(lecteur.LireEntier(), 45);
    EXPECT_FALSE(lecteur.Echec());
}

TEST(LecteurItems, PlainWholeNumbersReadAsTheGeneralReaderReadsThem)
{
    // The short forms and their neighbours that are not plain: signs, leading
    // zeros, ten digits, blanks inside, quoted, a lone minus.
    struct Cas {
        const char* item;
        int32_t valeur;
        bool echec;
    };
    // Blanks inside digits vanish ("1 2" gives 12), and a minus after digits ends the number
    // ("12-3" gives 12). 2147483648 and the thirteen-digit 12345678901 overflow Int32, so they
    // fail with 0.
    for (const Cas c : {Cas{"0", 0, false}, Cas{"-0", 0, false}, Cas{"007", 7, false}, Cas{"999999999", 999999999, false},
                        Cas{"-999999999", -999999999, false}, Cas{"2147483647", 2147483647, false},
                        Cas{"-2147483648", -2147483647 - 1, false}, Cas{"2147483648", 0, true},
                        Cas{"+12", 12, false}, Cas{"1 2", 12, false}, Cas{"\"-34\"", -34, false}, Cas{"-", 0, true},
                        Cas{"12-3", 12, false}, Cas{"0012345678901", 0, true}}) {
        // Each item stands alone on its line, so Echec reflects that item only.
        LecteurItems lecteur(std::string(c.item) + "\r\n");
        EXPECT_EQ(lecteur.LireLong(), c.valeur) << c.item;
        EXPECT_EQ(lecteur.Echec(), c.echec) << c.item;
    }
}

TEST(LecteurItems, AfterAPlainNumberTheNextItemStartsPastItsDelimiter)
{
    // Blanks before the comma, a lone CR or LF, a number the general reader
    // takes from the head of its item, the last item with no delimiter.
    LecteurItems lecteur("7 \t,-8\r9\n10\r\n\"a\",1 2,12x,11");
    // Traced: the blank and tab before the comma are skipped, so the next read starts at -8. A
    // lone CR ends -8 and a lone LF ends 9.
    for (const int32_t attendu : {7, -8, 9, 10})
        EXPECT_EQ(lecteur.LireLong(), attendu);
    EXPECT_EQ(lecteur.LireChaine(), "a");
    // "1 2" gives 12, "12x" gives 12 with its tail dropped up to the comma, and 11 ends at the end
    // of the bytes.
    for (const int32_t attendu : {12, 12, 11})
        EXPECT_EQ(lecteur.LireLong(), attendu);
    EXPECT_TRUE(lecteur.FinFichier());
    EXPECT_FALSE(lecteur.Echec());
}

TEST(LecteurItems, EveryDamageGivesAStickyFailure)
{
    struct Cas {
        const char* octets;
        EchecLecture raison;
        std::function<void(LecteurItems&)> lire;
    };
    const auto entier = [](LecteurItems& l) { l.LireEntier(); };
    const auto compte = [](LecteurItems& l) { l.LireCompte(); };
    // Empty input, blank input or an unclosed quote reach the end of file. Text, an empty item or
    // a boolean where a number is asked is PasUnNombre. 32767.5 rounds past the Int16 range and
    // fails like 32768. NaN and infinities are HorsLimites, but "nano" is no number. A count must
    // lie in 0..32767, yet 9999999999 fails first as beyond Int32.
    const Cas cas[] = {
        {"", EchecLecture::FinFichier, entier},
        {"   ", EchecLecture::FinFichier, [](LecteurItems& l) { l.LireChaine(); }},
        {"\"sans fin,7\r\n", EchecLecture::FinFichier, [](LecteurItems& l) { l.LireChaine(); }},
        {"abc,7\r\n", EchecLecture::PasUnNombre, entier},
        {",7\r\n", EchecLecture::PasUnNombre, entier},
        {"#TRUE#,7\r\n", EchecLecture::PasUnNombre, entier},
        {"oui,7\r\n", EchecLecture::PasUnBooleen, [](LecteurItems& l) { l.LireBooleen(); }},
        {"32768,7\r\n", EchecLecture::HorsLimites, entier},
        {"-32769,7\r\n", EchecLecture::HorsLimites, entier},
        {"32767.5,7\r\n", EchecLecture::HorsLimites, entier},
        {"2147483648,7\r\n", EchecLecture::HorsLimites, [](LecteurItems& l) { l.LireLong(); }},
        {"1e39,7\r\n", EchecLecture::HorsLimites, [](LecteurItems& l) { l.LireSimple(); }},
        {"1e400,7\r\n", EchecLecture::HorsLimites, [](LecteurItems& l) { l.LireDouble(); }},
        {"nan,7\r\n", EchecLecture::HorsLimites, [](LecteurItems& l) { l.LireSimple(); }},
        {"-INF,7\r\n", EchecLecture::HorsLimites, [](LecteurItems& l) { l.LireDouble(); }},
        {"Infinity,7\r\n", EchecLecture::HorsLimites, entier},
        {"nano,7\r\n", EchecLecture::PasUnNombre, entier},
        {"-1,7\r\n", EchecLecture::CompteInvalide, compte},
        {"32768,7\r\n", EchecLecture::CompteInvalide, compte},
        {"100000,7\r\n", EchecLecture::CompteInvalide, compte},
        {"9999999999,7\r\n", EchecLecture::HorsLimites, compte},
        {"ab", EchecLecture::FinFichier, [](LecteurItems& l) { l.LireCaracteres(3); }},
    };
    for (const Cas& c : cas) {
        // A fresh reader per case, since a failure never clears.
        LecteurItems lecteur(c.octets);
        c.lire(lecteur);
        // Raison keeps the reason of the first failure.
        EXPECT_EQ(lecteur.Raison(), c.raison) << '"' << c.octets << '"';
        // Later reads do nothing and give neutral values.
        EXPECT_EQ(lecteur.LireEntier(), 0) << c.octets;
        EXPECT_EQ(lecteur.LireChaine(), "") << c.octets;
        EXPECT_EQ(lecteur.LireCaracteres(1), "") << c.octets;
        EXPECT_EQ(lecteur.Raison(), c.raison) << c.octets;
    }
}

TEST(LecteurItems, CountsUpTo32767AreRead)
{
    // Both ends of the count range read without failing.
    LecteurItems lecteur("0,32767\r\n");
    EXPECT_EQ(lecteur.LireCompte(), 0);
    EXPECT_EQ(lecteur.LireCompte(), 32767);
    EXPECT_FALSE(lecteur.Echec());
}

TEST(LecteurItems, FieldsKeepTheirValueWhenAReadFails)
{
    // Traced: nom and x take "nom" and 12. abc fails y, so y and z keep -1, Lire returns false,
    // and nom is not rolled back.
    LecteurItems lecteur("\"nom\",12,abc,4\r\n");
    std::string nom = "avant";
    int16_t x = -1, y = -1, z = -1;
    EXPECT_FALSE(lecteur.Lire(nom, x, y, z));
    EXPECT_EQ(nom, "nom");
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(z, -1);
    EXPECT_EQ(lecteur.Raison(), EchecLecture::PasUnNombre);
}

// For readers that give each value its own fallback.
TEST(LecteurItems, ANumberItsFieldCannotHoldCanBePassedOver)
{
    // NaN into a float, 40000 into an Int16 and 1e39 into a float each return false, leave the
    // field alone and consume the item, with no failure. The 12 that follows is then stored.
    LecteurItems lecteur("NaN,40000,1e39,12,abc,5\r\n");
    float simple = 1.5f;
    int16_t entier = 3;
    EXPECT_FALSE(lecteur.LireSiStockable(simple));
    EXPECT_FALSE(lecteur.LireSiStockable(entier));
    EXPECT_FALSE(lecteur.LireSiStockable(simple));
    EXPECT_EQ(simple, 1.5f);
    EXPECT_EQ(entier, 3);
    EXPECT_FALSE(lecteur.Echec());
    EXPECT_TRUE(lecteur.LireSiStockable(entier));
    EXPECT_EQ(entier, 12) << "the items passed over are behind the reader";

    // What is no number at all is damage, and stays so.
    EXPECT_FALSE(lecteur.LireSiStockable(entier));
    // abc is no number at all, so the failure sticks and the next call fails too, leaving 12.
    EXPECT_EQ(lecteur.Raison(), EchecLecture::PasUnNombre);
    EXPECT_FALSE(lecteur.LireSiStockable(entier));
    EXPECT_EQ(entier, 12);
}

TEST(LecteurItems, RawCharactersAndSkipping)
{
    // The count 4 is read as an item, then LireCaracteres takes four raw characters after its line
    // end, the comma included. The byte \xE9 comes back as é. Sauter(2) passes the CR LF, and
    // "suite" is the last item with no delimiter.
    LecteurItems lecteur("4\r\nR\xE9" "f,\r\nsuite");
    EXPECT_EQ(lecteur.LireCompte(), 4);
    EXPECT_EQ(lecteur.LireCaracteres(4), "Réf,");
    lecteur.Sauter(2);
    EXPECT_EQ(lecteur.LireChaine(), "suite");
    // Skipping stops at the end of the file without failing.
    lecteur.Sauter(100);
    EXPECT_TRUE(lecteur.FinFichier());
    EXPECT_FALSE(lecteur.Echec());
    // Asking for zero characters at the end is no failure.
    EXPECT_EQ(lecteur.LireCaracteres(0), "");
    EXPECT_FALSE(lecteur.Echec());
}

/*
 * Tests the HTML text helpers against explicit cases. ConvHTML escapes reserved characters, turns
 * line ends into <BR> and maps Windows-1252 upper-half characters to entities. ConvHTMLCellule,
 * the attribute value and file name escapers, and the section header and table-of-contents lines
 * built from language texts are tested too.
 */
#include "core/common/CodePage1252.h"
#include "core/dossier/AttributHTML.h"
#include "core/dossier/ConvHTML.h"
#include "core/dossier/SectionPage.h"
#include "core/language/Langue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One named case shared by the tests below; nom labels a failure.
struct CasConversion {
    const char* nom;
    std::string texte;
    std::string attendu;
};

TEST(ConvHTML, ConvertitChaqueClasseDeCaracteres)
{
    // Line ends differ by form: CR LF and a lone CR both become <BR> followed by CR LF, while a
    // lone LF is dropped.
    const CasConversion cas[] = {
        {"vide", "", ""},
        {"réservés", "a & b <c> \"d\"", "a &amp; b &lt;c&gt; &quot;d&quot;"},
        {"CR LF", "ligne 1\r\nligne 2", "ligne 1<BR>\r\nligne 2"},
        {"LF seul", "ligne 1\nligne 2", "ligne 1ligne 2"},
        {"fin de ligne finale", "fin\r\n", "fin<BR>\r\n"},
        {"CR seul", "a\rb", "a<BR>\r\nb"},
        {"paires de la table", "Œœ Ÿÿ Éé Šš", "&#140;&oelig; &Yuml;&yuml; &Eacute;&eacute; &#138;&#154;"},
        {"euro et guillemets", "€ “x” –", "&euro; &#147;x&#148; &#150;"},
        {"hors des tables", "é±Ω", "&eacute;&plusmn;Ω"},
        {"passent", "l'a\tb\u00A0c\u2039d\u203A", "l'a\tb\u00A0c\u2039d\u203A"},
        {"entité déjà écrite", "&eacute;", "&amp;eacute;"},
        {"octet hors UTF-8 gardé", std::string("a\xFF" "b"), std::string("a\xFF" "b")},
    };
    for (const CasConversion& c : cas)
        EXPECT_EQ(ConvHTML(c.texte), c.attendu) << c.nom;

    // A second call converts the ampersand of every entity again.
    EXPECT_EQ(ConvHTML(ConvHTML("a&b")), "a&amp;amp;b");
    // "é" first becomes "&eacute;", whose ampersand the second pass escapes.
    EXPECT_EQ(ConvHTML(ConvHTML("é")), "&amp;eacute;");
}

TEST(ConvHTML, ChangeExactementLesCaracteresDesTables)
{
    // The upper-half specials of Windows-1252, by their code there.
    const char32_t speciaux[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    // Six ASCII characters (LF, CR, quote, ampersand, less-than, greater-than), 95 code points
    // from 0xA1 to 0xFF and 25 specials make 126.
    std::set<char32_t> convertis{0x0A, 0x0D, 0x22, 0x26, 0x3C, 0x3E};
    for (char32_t point = 0xA1; point <= 0xFF; ++point)
        convertis.insert(point);
    for (char32_t point : speciaux)
        if (point != 0x2039 && point != 0x203A)
            convertis.insert(point);
    EXPECT_EQ(convertis.size(), 126u);

    // Tests every point from 0 to 0xFF plus the 27 specials, each encoded alone as UTF-8.
    std::set<char32_t> points(std::begin(speciaux), std::end(speciaux));
    for (char32_t point = 0; point <= 0xFF; ++point)
        points.insert(point);
    for (char32_t point : points) {
        std::string texte;
        AjouterUtf8(texte, point);
        const std::string resultat = ConvHTML(texte);
        // A point must be changed exactly when it is in the convertis set, so both missed and
        // extra conversions fail.
        EXPECT_EQ(resultat != texte, convertis.count(point) == 1) << "U+" << std::hex << static_cast<int>(point);
        // Every upper-half Latin-1 point becomes a single entity starting with & and ending with
        // ;.
        if (point >= 0xA1 && point <= 0xFF) {
            EXPECT_EQ(resultat.front(), '&');
            EXPECT_EQ(resultat.back(), ';');
        }
    }
}

TEST(ConvHTML, CelluleVideGardeSonCadre)
{
    // An empty cell gets &nbsp;, but a cell of spaces is returned as it is.
    EXPECT_EQ(ConvHTMLCellule(""), "&nbsp;");
    EXPECT_EQ(ConvHTMLCellule("   "), "   ");
    EXPECT_EQ(ConvHTMLCellule("R&D"), "R&amp;D");
}

// Attribute values escape quote, <, > and & but keep non-ASCII text. File names also
// percent-encode #, % and ?, and every byte outside ASCII, so "é" gives %C3%A9.
TEST(AttributHTML, AucunTexteNeFermeSonAttribut)
{
    const CasConversion valeurs[] = {
        {"adresse ordinaire", "moi@exemple.fr", "moi@exemple.fr"},
        {"ferme l'attribut", "x\"><SCRIPT>", "x&quot;&gt;&lt;SCRIPT&gt;"},
        {"requête d'adresse web", "http://a.b/?x=1&y=2#z", "http://a.b/?x=1&amp;y=2#z"},
        {"accents gardés", "é", "é"},
    };
    for (const CasConversion& c : valeurs)
        EXPECT_EQ(ValeurAttributHTML(c.texte), c.attendu) << c.nom;

    const CasConversion noms[] = {
        {"nom ordinaire", "schema.gif", "schema.gif"},
        {"esperluette", "R&D.gif", "R&amp;D.gif"},
        {"fragment", "plan#2.pdf", "plan%232.pdf"},
        {"pour cent", "100%.txt", "100%25.txt"},
        {"requête", "quoi?.txt", "quoi%3F.txt"},
        {"guillemet et balises", "a\"<b>.txt", "a&quot;&lt;b&gt;.txt"},
        {"octets UTF-8 hors d'ASCII", "\u03A9mega \u00E9t\u00E9.gif", "%CE%A9mega %C3%A9t%C3%A9.gif"},
        {"hors du plan de base", "\U0001F600.txt", "%F0%9F%98%80.txt"},
    };
    for (const CasConversion& c : noms)
        EXPECT_EQ(NomFichierAttributHTML(c.texte), c.attendu) << c.nom;
}

TEST(SectionPage, EnTeteEtSommaire)
{
    Langue langue;
    // Only these two texts are set, and the header and table-of-contents line must carry them
    // through ConvHTML.
    langue.TextesMessages["DossierHTML"]["html9"] = "Schéma";
    langue.TextesMessages["DossierHTML"]["html23"] = "Téléchargements & co";

    EXPECT_EQ(EnTeteSection(SectionSchema, langue),
              "<A NAME=\"Schema\"><BR><U><FONT COLOR=#000099 SIZE=+1>Sch&eacute;ma <A HREF=\"#Sommaire\">[^]</A>"
              "</FONT></U><BR><BR>\r\n");
    // The downloads header ends with a single <BR>, unlike the three sections checked below, which
    // end with two.
    EXPECT_EQ(EnTeteSection(SectionTelechargements, langue),
              "<A NAME=\"Telechargements\"><BR><U><FONT COLOR=#000099 SIZE=+1>T&eacute;l&eacute;chargements &amp; co"
              " <A HREF=\"#Sommaire\">[^]</A></FONT></U><BR>\r\n");
    EXPECT_EQ(EntreeSommaire(SectionSchema, langue), "<A HREF=\"#Schema\">Sch&eacute;ma</A><BR>\r\n");

    const SectionPage deuxLignes[] = {SectionInformation, SectionSchema, SectionNomenclature};
    for (const SectionPage& s : deuxLignes)
        EXPECT_TRUE(EnTeteSection(s, langue).ends_with("</FONT></U><BR><BR>\r\n")) << s.Ancre;
}

} // namespace

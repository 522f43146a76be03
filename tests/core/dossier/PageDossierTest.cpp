/*
 * Runs a whole dossier generation through EssaiDossier and checks the page text, the files copied
 * next to it, the progress steps reported and the library reads. The tests cover an empty page,
 * every section on a small board, English names and schematic comments, escaping of user text, and
 * links whose file names use other alphabets. With no texts loaded, the language keys such as
 * "html1" appear in the page as they are.
 */
#include "EssaiDossier.h"
#include "LiensPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Footer expected at the end of every page; the '&' in the address is escaped both in the link and
// in its text.
const std::string PiedAttendu = "<BR><CENTER>Tobrik 2026  -  <A HREF=\"http://t.example/?a&amp;b\">"
                                "http://t.example/?a&amp;b</A></CENTER>\r\n"
                                "\r\n"
                                "</BODY></HTML>\r\n";

TEST(PageDossier, SansRienDePublieLaPageNaQueSonCadre)
{
    EssaiDossier essai;
    // An unchecked project box leaves the title as "Tobrik".
    essai.document.infos.Projet = "Projet";  // its box is not checked
    essai.reglages.Html.Chk1_Projet = 0;
    essai.AjouterComposant("Divers", "X", "X1", "", 1);
    ASSERT_TRUE(essai.Generer());
    EXPECT_EQ(essai.Lire("carte.html"), "<HTML>\r\n"
                                        "<HEAD><TITLE>Tobrik</TITLE></HEAD>\r\n"
                                        "<BODY>\r\n"
                                        "<A NAME=\"Sommaire\"><CENTER><FONT COLOR=#000099 SIZE=+2>Tobrik</FONT></CENTER>\r\n"
                                        "<BR><U><FONT COLOR=#000099 SIZE=+1>html27</FONT></U><BR><BR>\r\n"
                                        "<UL>\r\n"
                                        "</UL>\r\n"
                                        "\r\n" +
                                            PiedAttendu);
    // Nothing else is published, so the page is the only file written.
    EXPECT_EQ(essai.Contenu(), std::vector<std::string>{"carte.html"});
    EXPECT_EQ(essai.hote.taches, (std::vector<std::string>{"TermTache1", "TermTache2"}));
}

TEST(PageDossier, ToutesLesSectionsSurUnePetiteCarte)
{
    EssaiDossier essai;
    // Loaded under DossierHTML so the section title shows that é becomes the entity &eacute;.
    essai.langue.TextesMessages["DossierHTML"]["html9"] = "Schéma";
    InfosCircuit& infos = essai.document.infos;
    infos.Projet = "Projet & Co";
    infos.Carte = "Carte";
    infos.Version = "1.0";
    infos.Datee = "01/02/2026";
    infos.Auteur = "Zoé";
    infos.Mail = "zoe@exemple.fr";
    infos.Siteweb = "http://zoe.exemple.fr";
    infos.Organisation = "Atelier";
    infos.Adresse = "1 rue A\r\n75000 Paris";
    infos.C_Nom = "Nomenclature\r\ncomplète";
    essai.AjouterComposant("Résistances", "_R1/4W", "R1", "10k", 1);
    essai.AjouterComposant("Condensateurs", "C100nF", "C1", "", 2);
    // Repeats differing only in case are listed separately, but the exact repeat appears once:
    // "Arial<BR>arial<BR>".
    essai.AjouterTexte("Arial");
    essai.AjouterTexte("arial");
    essai.AjouterTexte("Arial");
    // Only biblio.krt, whose entry names the resistor in another case, is listed. autre.krt is
    // read but matches no component.
    essai.AjouterBibliotheque("autre.krt", {{"Divers", "Pont"}});
    essai.AjouterBibliotheque("biblio.krt", {{"RÉSISTANCES", "r1/4w"}});
    // A file in the program folder that is not an offered library must not be listed or copied.
    essai.programme.Ecrire("Tobrik.DAT", "pas une bibliothèque proposée");

    Html_Data& h = essai.reglages.Html;
    h.Chk2_Schema = 1;
    h.Txt2_FApercu = essai.utilisateur.Ecrire("apercu.gif", "GIF89a").string();
    // Sizes are shown as bytes / 1024 + 1 ko: 1024 bytes give 2 ko, 2048 give 3 ko and an empty
    // file gives 1 ko.
    h.Txt2_FSchema = essai.utilisateur.Ecrire("schema.pdf", std::string(1024, 'p')).string();
    h.Txt2_Comm = "Ligne 1\r\nLigne 2";
    h.Chk5_Nomenclature = 1;
    h.Chk5_Telechargement = 1;
    h.Chk5_Plus = 1;
    h.Txt5_FPlus = essai.utilisateur.Ecrire("notice.txt", std::string(2048, 'n')).string();
    h.Chk5_Plus2 = 1;
    h.Txt5_FPlus2 = essai.utilisateur.Ecrire("photo.jpg", "").string();
    h.Chk5_CPlus = 1;
    h.Txt5_CommPlus = "Fin\r\nmerci";
    // Publishing into a sub-folder puts the page and its files in a "carte" folder under the
    // destination.
    h.Chk6_SsDossier = 1;
    ASSERT_TRUE(essai.Generer());

    const fs::path dossier = essai.destination.Chemin() / "carte";
    // Applies the same size rule to the files the run creates itself.
    const auto ko = [&](const char* nom) { return std::to_string(fs::file_size(dossier / nom) / 1024 + 1); };
    const std::string attendu =
        "<HTML>\r\n"
        "<HEAD><TITLE>Projet &amp; Co - Carte</TITLE></HEAD>\r\n"
        "<BODY>\r\n"
        "<A NAME=\"Sommaire\"><CENTER><FONT COLOR=#000099 SIZE=+2>Projet &amp; Co - Carte</FONT></CENTER>\r\n"
        "<BR><U><FONT COLOR=#000099 SIZE=+1>html27</FONT></U><BR><BR>\r\n"
        "<UL>\r\n"
        "<A HREF=\"#Information\">html1</A><BR>\r\n"
        "<A HREF=\"#Schema\">Sch&eacute;ma</A><BR>\r\n"
        "<A HREF=\"#Nomenclature\">html18</A><BR>\r\n"
        "<A HREF=\"#Telechargements\">html23</A><BR>\r\n"
        "</UL>\r\n"
        "<A NAME=\"Information\"><BR><U><FONT COLOR=#000099 SIZE=+1>html1 <A HREF=\"#Sommaire\">[^]</A></FONT></U>"
        "<BR><BR>\r\n"
        "<CENTER><TABLE BORDER=1 CELLPADDING=5 CELLSPACING=0>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html2</TD><TD>Projet &amp; Co</TD></TR>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html3</TD><TD>Carte</TD></TR>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html4</TD><TD>1.0</TD></TR>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html5</TD><TD>01/02/2026</TD></TR>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html6</TD><TD>Zo&eacute;</TD></TR>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html6-2</TD><TD><A HREF=\"MAILTO:zoe@exemple.fr\">zoe@exemple.fr</A></TD></TR>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html6-3</TD><TD><A HREF=\"http://zoe.exemple.fr\">http://zoe.exemple.fr</A>"
        "</TD></TR>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html7</TD><TD>Atelier</TD></TR>\r\n"
        "<TR><TD BGCOLOR=#ffff99>html8</TD><TD>1 rue A<BR>\r\n75000 Paris</TD></TR>\r\n"
        "</TABLE></CENTER><BR>\r\n"
        "\r\n"
        "<A NAME=\"Schema\"><BR><U><FONT COLOR=#000099 SIZE=+1>Sch&eacute;ma <A HREF=\"#Sommaire\">[^]</A>"
        "</FONT></U><BR><BR>\r\n"
        "<CENTER><IMG SRC=\"apercu.gif\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
        "<CENTER><A HREF=\"schema.pdf\">html10schema.pdf (2 ko)</A></CENTER><BR>\r\n"
        "<UL>Ligne 1<BR>\r\nLigne 2</UL>\r\n"
        "\r\n"
        "<A NAME=\"Nomenclature\"><BR><U><FONT COLOR=#000099 SIZE=+1>html18 <A HREF=\"#Sommaire\">[^]</A>"
        "</FONT></U><BR><BR>\r\n"
        "<CENTER><TABLE BORDER=1 CELLPADDING=5 CELLSPACING=0>\r\n"
        "<TR><TD BGCOLOR=#ffff99><B>html19</B></TD><TD BGCOLOR=#ffff99><B>html20</B></TD>"
        "<TD BGCOLOR=#ffff99><B>html21</B></TD><TD BGCOLOR=#ffff99><B>html21-2</B></TD>"
        "<TD BGCOLOR=#ffff99><B>html22</B></TD></TR>\r\n"
        "<TR><TD>R&eacute;sistances</TD><TD>_R1/4W</TD><TD>R1</TD><TD>10k</TD><TD>1</TD></TR>\r\n"
        "<TR><TD>Condensateurs</TD><TD>C100nF</TD><TD>C1</TD><TD>&nbsp;</TD><TD>2</TD></TR>\r\n"
        "</TABLE></CENTER><BR>\r\n"
        "<UL>Nomenclature<BR>\r\ncompl&egrave;te</UL>\r\n"
        "\r\n"
        "<A NAME=\"Telechargements\"><BR><U><FONT COLOR=#000099 SIZE=+1>html23 <A HREF=\"#Sommaire\">[^]</A>"
        "</FONT></U><BR>\r\n"
        "<UL>\r\n"
        "<A HREF=\"carte.krb\">html24carte.krb (" +
        ko("carte.krb") +
        " ko)</A><BR><BR>\r\n"
        "TermTache7-1-2carte.krb :<BR><BR>\r\n"
        "<UL>Arial<BR>arial<BR></UL><BR>\r\n"
        "html25<BR><BR>\r\n"
        "<UL><A HREF=\"biblio.krt\">biblio.krt (" +
        ko("biblio.krt") +
        " ko)</A><BR>\r\n"
        "</UL><BR>\r\n"
        "<A HREF=\"notice.txt\">html26notice.txt (3 ko)</A><BR><BR>\r\n"
        "<A HREF=\"photo.jpg\">html26photo.jpg (1 ko)</A><BR><BR>\r\n"
        "Fin<BR>\r\nmerci<BR>\r\n"
        "</UL>\r\n" +
        PiedAttendu;
    EXPECT_EQ(LireFichierEntier(dossier / "carte.html").value_or(""), attendu);

    // Each copy must match its source byte for byte; biblio.krt is taken from the program folder
    // because it is not in the user's.
    for (const char* nom : {"apercu.gif", "schema.pdf", "notice.txt", "photo.jpg", "biblio.krt"})
        EXPECT_EQ(LireFichierEntier(dossier / nom), LireFichierEntier(fs::exists(essai.utilisateur.Chemin() / nom)
                                                                          ? essai.utilisateur.Chemin() / nom
                                                                          : essai.programme.Chemin() / nom))
            << nom;
    // The document copy is the document in the current format, whose dossier
    // settings are those it held before the run.
    const auto copie = LireFichierEntier(dossier / "carte.krb");
    ASSERT_TRUE(copie.has_value());
    // The copy holds the project name unescaped, unlike the page.
    EXPECT_NE(copie->find("Projet & Co"), std::string::npos);
    EXPECT_EQ(essai.hote.cessions, 2) << "two libraries read, the built-in one not among them";
    EXPECT_EQ(essai.hote.taches,
              (std::vector<std::string>{"TermTache1", "TermTache2", "TermTache3", "TermTache3-1", "TermTache3-2",
                                        "TermTache6", "TermTache7", "TermTache7-1", "TermTache7-2", "TermTache7-3"}));
}

TEST(PageDossier, LesNomsAnglaisEtLesCommentairesLuOuAbsent)
{
    EssaiDossier essai;
    essai.AjouterComposant("Résistances", "R", "R1", "1k", 3);
    essai.document.circuit.Liste_TypeCompo[0]->Categ_Alias = "Resistors";
    essai.document.circuit.Liste_TypeCompo[0]->ID_Alias = "Res";
    // The comment file is in single-byte encoding: \xE9 must come out as &eacute;.
    essai.CommentaireSchemaLu(essai.utilisateur.Ecrire("comm.txt", "Lu \xE9t\xE9\r\nici"));
    Html_Data& h = essai.reglages.Html;
    h.Chk5_Nomenclature = 1;
    h.Chk5_Liste = 0;
    h.Chk5_Comm = 1;
    ASSERT_TRUE(essai.Generer(true));
    const std::string page = essai.Lire("carte.html");
    EXPECT_NE(page.find("[^]</A></FONT></U><BR><BR>\r\n<UL>Lu &eacute;t&eacute;<BR>\r\nici</UL>\r\n\r\n"),
              std::string::npos);
    // With the list box off, the section keeps its heading and an empty comment list.
    EXPECT_NE(page.find("html18 <A HREF=\"#Sommaire\">[^]</A></FONT></U><BR><BR>\r\n<UL></UL>\r\n\r\n"),
              std::string::npos)
        << "no table, and an empty comment still gives its list";
    EXPECT_EQ(essai.Contenu(), std::vector<std::string>{"carte.html"}) << "the comment file is not copied";

    h.Chk5_Liste = 1;
    h.Opt2_CF = false;
    h.Opt2_CNon = true;
    // Queues a "yes" answer for the message box in case the second run asks a question.
    essai.boite.reponses = {ReponseMessage::Oui};
    ASSERT_TRUE(essai.Generer(true));
    const std::string seconde = essai.Lire("carte.html");
    // The second run shows the English category and type names in place of the French ones.
    EXPECT_NE(seconde.find("<TR><TD>Resistors</TD><TD>Res</TD><TD>R1</TD><TD>1k</TD><TD>3</TD></TR>\r\n"),
              std::string::npos);
    // With "no comment" chosen, the comment read earlier is no longer shown.
    EXPECT_EQ(seconde.find("<UL>Lu"), std::string::npos);
}

// User texts go into titles, attributes, link targets and lists, and none of them may close its
// quotes or add tags.
TEST(PageDossier, AucunTexteDeLUtilisateurNeSortDeSaPlace)
{
    EssaiDossier essai;
    InfosCircuit& infos = essai.document.infos;
    infos.Mail = "x\"><SCRIPT>";
    infos.Siteweb = "http://a.b/\" onclick=\"x";
    infos.Carte = "<I>Carte</I>";
    essai.AjouterTexte("<B>Gras</B>");
    Html_Data& h = essai.reglages.Html;
    // An '&' in the root must be escaped in the page but kept in the file names.
    h.Txt6_Racine = "R&D";
    h.Chk2_Schema = 1;
    h.Chk2_ImApercu = 1;
    h.Txt2_FApercu = essai.utilisateur.Ecrire("vue#1.gif", "GIF").string();
    h.Chk2_ImSchema = 1;
    h.Txt2_FSchema = essai.utilisateur.Ecrire("100%.pdf", "PDF").string();
    h.Opt2_CT = false;
    h.Opt2_CNon = true;
    h.Chk5_Telechargement = 1;
    h.Chk5_KRT = 0;
    h.Chk5_Plus = 1;
    h.Txt5_FPlus = essai.utilisateur.Ecrire("quoi?&.txt", "?").string();
    ASSERT_TRUE(essai.Generer());
    const std::string page = essai.Lire("R&D.html");
    // File names are percent-escaped in links ('#' as %23, '%' as %25, '?' as %3F) and
    // entity-escaped in text; quotes and angle brackets become entities.
    const char* attendus[] = {
        "<TITLE>&lt;I&gt;Carte&lt;/I&gt;</TITLE>",
        "<A HREF=\"MAILTO:x&quot;&gt;&lt;SCRIPT&gt;\">x&quot;&gt;&lt;SCRIPT&gt;</A>",
        "<A HREF=\"http://a.b/&quot; onclick=&quot;x\">http://a.b/&quot; onclick=&quot;x</A>",
        "<IMG SRC=\"vue%231.gif\">",
        "<A HREF=\"100%25.pdf\">html10100%.pdf (1 ko)</A>",
        "<A HREF=\"R&amp;D.krb\">html24R&amp;D.krb (",
        "TermTache7-1-2R&amp;D.krb :<BR><BR>\r\n<UL>&lt;B&gt;Gras&lt;/B&gt;<BR></UL>",
        "<A HREF=\"quoi%3F&amp;.txt\">html26quoi?&amp;.txt (1 ko)</A>",
    };
    for (const char* attendu : attendus)
        EXPECT_NE(page.find(attendu), std::string::npos) << attendu;
    EXPECT_EQ(page.find("<SCRIPT>"), std::string::npos);
    const std::vector<std::string> lies = FichiersLies(page);
    // Four file links: the preview, the schematic, the document copy and the extra file. The mail
    // and web links are excluded.
    EXPECT_EQ(lies.size(), 4u);
    for (const std::string& nom : lies)
        EXPECT_TRUE(fs::is_regular_file(essai.destination.Chemin() / nom)) << nom;
    EXPECT_EQ(page.find("<B>Gras"), std::string::npos);
    EXPECT_EQ(essai.Contenu(),
              (std::vector<std::string>{"100%.pdf", "R&D.html", "R&D.krb", "quoi?&.txt", "vue#1.gif"}));
}

TEST(PageDossier, ChaqueLienTrouveSonFichierQuelQueSoitLAlphabetDeSonNom)
{
    EssaiDossier essai;
    Html_Data& h = essai.reglages.Html;
    // The root, the preview and the extra file use letters inside and outside Windows-1252, to
    // check that link targets still match the UTF-8 names on disk.
    h.Txt6_Racine = "\u03A9mega";  // Greek: outside Windows-1252
    h.Chk2_Schema = 1;
    h.Txt2_FApercu = essai.utilisateur.Ecrire("\u00E9t\u00E9 #1.gif", "GIF").string();  // inside it
    h.Chk2_ImSchema = 0;
    h.Opt2_CNon = true;
    h.Opt2_CT = false;
    h.Chk4_Typon = 1;
    h.Chk3_Implantation = 1;
    h.Chk5_Telechargement = 1;
    h.Chk5_KRT = 0;
    h.Chk5_Plus = 1;
    h.Txt5_FPlus = essai.utilisateur.Ecrire("\u041F\u0440\u0438\u0432\u0435\u0442.txt", "Cyrillic").string();
    ASSERT_TRUE(essai.Generer());

    const std::string page = essai.Lire("\u03A9mega.html");
    const std::vector<std::string> lies = FichiersLies(page);
    // The typon and implantation images add their own links to the three files the user named.
    EXPECT_GE(lies.size(), 8u);
    for (const std::string& nom : lies)
        EXPECT_TRUE(fs::is_regular_file(essai.destination.Chemin() / nom)) << nom;
    for (const char* nom : {"\u03A9mega.krb", "\u03A9megaapcb1.gif", "\u03A9megaimp.gif",
                            "\u041F\u0440\u0438\u0432\u0435\u0442.txt", "\u00E9t\u00E9 #1.gif"})
        EXPECT_NE(std::find(lies.begin(), lies.end(), std::string(nom)), lies.end()) << nom;
    // The visible texts keep the page's conversion.
    EXPECT_NE(page.find("html26??????.txt (1 ko)"), std::string::npos);
}

} // namespace

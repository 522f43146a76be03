/*
 * Builds the schematic part of the dossier page. After the heading come the user's preview picture
 * shown inline, the user's large schematic linked with its size, and a comment read from a file or
 * typed. Each chosen picture is first copied into the dossier folder under its name from
 * travail.Noms, so the page refers to the copy and not to the user's file.
 */
#include "core/dossier/AttributHTML.h"
#include "core/dossier/ConvHTML.h"
#include "core/dossier/CopieDossier.h"
#include "core/dossier/GenerateurDossier.h"
#include "core/dossier/PageDossier.h"
#include "core/dossier/ReglagesDossier.h"
#include "core/dossier/SectionPage.h"
#include "core/dossier/TravailDossier.h"
#include "core/language/Langue.h"

std::string SectionSchemaPage(const TravailDossier& travail)
{
    const Html_Data& html = travail.Reglages.Html;
    const Langue& langue = travail.Contexte.langue;
    travail.Avancement.Etape({"DossierHTML", "TermTache3"});
    std::string section = EnTeteSection(SectionSchema, langue);
    if (Coche(html.Chk2_ImApercu)) {
        travail.Avancement.Etape({"DossierHTML", "TermTache3-1"});
        CopierDansDossier(html.Txt2_FApercu, travail.Dossier / travail.Noms.SchemaApercu);
        section += "<CENTER><IMG SRC=\"" + NomFichierAttributHTML(travail.Noms.SchemaApercu) +
                   "\"></IMG></CENTER><BR CLEAR=ALL>\r\n";
    }
    if (Coche(html.Chk2_ImSchema)) {
        travail.Avancement.Etape({"DossierHTML", "TermTache3-2"});
        const std::string& nom = travail.Noms.SchemaGrand;
        CopierDansDossier(html.Txt2_FSchema, travail.Dossier / nom);
        // The size is measured on the copy just written, so the copy must come before this line.
        const std::string texte = langue.MessageLangue("DossierHTML", "html10") + nom + " (" +
                                  std::to_string(TailleKo(travail.Dossier / nom)) + " ko)";
        section += "<CENTER><A HREF=\"" + NomFichierAttributHTML(nom) + "\">" + ConvHTML(texte) +
                   "</A></CENTER><BR>\r\n";
    }
    // The file option wins when both comment options are set; with neither, no comment is written.
    if (html.Opt2_CF)
        section += "<UL>" + ConvHTML(LireTexteDossier(html.Txt2_FComm)) + "</UL>\r\n";
    else if (html.Opt2_CT)
        section += "<UL>" + ConvHTML(html.Txt2_Comm) + "</UL>\r\n";
    return section;
}

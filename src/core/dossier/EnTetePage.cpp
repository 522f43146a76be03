/*
 * Builds the start of the dossier page. It writes the title, a table of contents listing only the
 * sections the settings ask for, and, when any circuit information is published, the information
 * section's table. ChampsPublies ties each InfosCircuit text to its check box and label, and the
 * title, the contents entry and the table rows all ask Publie about the same rows.
 */
#include "core/dossier/ConvHTML.h"
#include "core/dossier/AttributHTML.h"
#include "core/dossier/GenerateurDossier.h"
#include "core/dossier/PageDossier.h"
#include "core/dossier/SectionPage.h"
#include "core/dossier/TravailDossier.h"
#include "core/documents/PlaceDocument.h"
#include "core/language/Langue.h"

#include <array>
#include <cstdint>

namespace {

// One row of the information table: the text member, the check box that publishes it and the label
// key.
struct ChampPublie {
    std::string InfosCircuit::*Texte;
    int16_t Html_Data::*Case;
    CleMessage Libelle;
};

// The rows of the information table, in page order.
constexpr std::array<ChampPublie, 9> ChampsPublies{{
    {&InfosCircuit::Projet, &Html_Data::Chk1_Projet, CleMessage{"DossierHTML", "html2"}},
    {&InfosCircuit::Carte, &Html_Data::Chk1_Carte, CleMessage{"DossierHTML", "html3"}},
    {&InfosCircuit::Version, &Html_Data::Chk1_Version, CleMessage{"DossierHTML", "html4"}},
    {&InfosCircuit::Datee, &Html_Data::Chk1_Date, CleMessage{"DossierHTML", "html5"}},
    {&InfosCircuit::Auteur, &Html_Data::Chk1_Auteur, CleMessage{"DossierHTML", "html6"}},
    {&InfosCircuit::Mail, &Html_Data::Chk1_Mail, CleMessage{"DossierHTML", "html6-2"}},
    {&InfosCircuit::Siteweb, &Html_Data::Chk1_www, CleMessage{"DossierHTML", "html6-3"}},
    {&InfosCircuit::Organisation, &Html_Data::Chk1_Organisation, CleMessage{"DossierHTML", "html7"}},
    {&InfosCircuit::Adresse, &Html_Data::Chk1_Coordonnees, CleMessage{"DossierHTML", "html8"}},
}};

// A row appears only when its text is non-empty and its box is checked. A checked box with an
// empty text shows nothing.
bool Publie(const ChampPublie& champ, const InfosCircuit& infos, const Html_Data& html)
{
    return !(infos.*champ.Texte).empty() && Coche(html.*champ.Case);
}

std::string TitrePage(const InfosCircuit& infos, const Html_Data& html)
{
    // Indices 0 and 1 are the Projet and Carte rows, so reordering the table changes the title.
    const bool projet = Publie(ChampsPublies[0], infos, html);
    const bool carte = Publie(ChampsPublies[1], infos, html);
    // Projet "Alarme" and Carte "Principale" give "Alarme - Principale". Carte alone gives
    // "Principale", and neither gives "Tobrik".
    if (projet)
        return ConvHTML(infos.Projet) + (carte ? " - " + ConvHTML(infos.Carte) : std::string());
    return carte ? ConvHTML(infos.Carte) : std::string("Tobrik");
}

std::string Cellule(const ChampPublie& champ, const InfosCircuit& infos)
{
    const std::string& texte = infos.*champ.Texte;
    // The member pointer, not the label, tells which row becomes a link. The HREF value is escaped
    // for the attribute, and the visible text through ConvHTML.
    if (champ.Texte == &InfosCircuit::Mail)
        return "<A HREF=\"MAILTO:" + ValeurAttributHTML(texte) + "\">" + ConvHTML(texte) + "</A>";
    if (champ.Texte == &InfosCircuit::Siteweb)
        return "<A HREF=\"" + ValeurAttributHTML(texte) + "\">" + ConvHTML(texte) + "</A>";
    return ConvHTML(texte);
}

} // namespace

std::string EnTetePage(const TravailDossier& travail)
{
    const Html_Data& html = travail.Reglages.Html;
    const InfosCircuit& infos = travail.Contexte.Document.InfosCircuit;
    const Langue& langue = travail.Contexte.langue;
    const std::string titre = TitrePage(infos, html);
    // The information entry and section appear when at least one row is published.
    bool information = false;
    for (const ChampPublie& champ : ChampsPublies)
        information = information || Publie(champ, infos, html);

    // The title is already converted, so it is placed as it stands in both the TITLE element and
    // the heading.
    std::string tete = "<HTML>\r\n<HEAD><TITLE>" + titre + "</TITLE></HEAD>\r\n<BODY>\r\n";
    tete += "<A NAME=\"Sommaire\"><CENTER><FONT COLOR=#000099 SIZE=+2>" + titre + "</FONT></CENTER>\r\n";
    tete += "<BR><U><FONT COLOR=#000099 SIZE=+1>" + ConvHTML(langue.MessageLangue("DossierHTML", "html27")) +
            "</FONT></U><BR><BR>\r\n<UL>\r\n";
    // Contents entries follow this fixed order whatever the settings, with the typon before the
    // implantation.
    if (information)
        tete += EntreeSommaire(SectionInformation, langue);
    if (Coche(html.Chk2_Schema))
        tete += EntreeSommaire(SectionSchema, langue);
    if (Coche(html.Chk5_Nomenclature))
        tete += EntreeSommaire(SectionNomenclature, langue);
    if (Coche(html.Chk4_Typon))
        tete += EntreeSommaire(SectionTypon, langue);
    if (Coche(html.Chk3_Implantation))
        tete += EntreeSommaire(SectionImplantation, langue);
    if (Coche(html.Chk5_Telechargement))
        tete += EntreeSommaire(SectionTelechargements, langue);
    tete += "</UL>\r\n";
    // Without published information the head stops after the contents, with no section heading or
    // empty table.
    if (!information)
        return tete;
    tete += EnTeteSection(SectionInformation, langue);
    tete += "<CENTER><TABLE BORDER=1 CELLPADDING=5 CELLSPACING=0>\r\n";
    for (const ChampPublie& champ : ChampsPublies)
        if (Publie(champ, infos, html))
            tete += "<TR><TD BGCOLOR=#ffff99>" + ConvHTML(langue.MessageLangue(champ.Libelle)) + "</TD><TD>" +
                    Cellule(champ, infos) + "</TD></TR>\r\n";
    tete += "</TABLE></CENTER><BR>\r\n";
    return tete;
}

/*
 * Builds the bill-of-materials part of the dossier page as HTML. It writes the section heading,
 * then a bordered table of the board's components when its box is checked (1), then the board's
 * bill-of-materials comment when that box is checked.
 */
#include "core/dossier/ConvHTML.h"
#include "core/dossier/GenerateurDossier.h"
#include "core/dossier/PageDossier.h"
#include "core/dossier/ReglagesDossier.h"
#include "core/dossier/SectionPage.h"
#include "core/dossier/TableNomenclature.h"
#include "core/dossier/TravailDossier.h"
#include "core/documents/PlaceDocument.h"
#include "core/language/Langue.h"

std::string SectionNomenclaturePage(const TravailDossier& travail)
{
    const Html_Data& html = travail.Reglages.Html;
    const ContexteDossier& contexte = travail.Contexte;
    const Langue& langue = contexte.langue;
    // The step is reported before any text is built, so progress shows the task even when both
    // boxes are unchecked.
    travail.Avancement.Etape({"DossierHTML", "TermTache6"});
    std::string section = EnTeteSection(SectionNomenclature, langue);
    if (Coche(html.Chk5_Liste)) {
        section += "<CENTER><TABLE BORDER=1 CELLPADDING=5 CELLSPACING=0>\r\n";
        section += "<TR><TD BGCOLOR=#ffff99><B>" + ConvHTML(langue.MessageLangue("DossierHTML", "html19"));
        // The first title opened the header row, so each later title first closes the previous
        // bold yellow cell and then opens its own.
        for (const CleMessage& titre : {CleMessage{"DossierHTML", "html20"}, CleMessage{"DossierHTML", "html21"},
                                        CleMessage{"DossierHTML", "html21-2"}, CleMessage{"DossierHTML", "html22"}})
            section += "</B></TD><TD BGCOLOR=#ffff99><B>" + ConvHTML(langue.MessageLangue(titre));
        section += "</B></TD></TR>\r\n";
        // Rows come in board order, unsorted and unmarked, as the table filler leaves them.
        const TableNomenclature table =
            RemplirNomenclature(contexte.Document.Circuit.Liste_Composant, contexte.NomsAlias, langue);
        for (const LigneNomenclature& ligne : table.Lignes) {
            section += "<TR><TD>";
            // Column 0, the row number, is left out, and only cells after the first are preceded
            // by a closing tag. For example, six cells give columns 1 to 5, five cells that match
            // the five header titles.
            for (size_t colonne = 1; colonne < ligne.Cellules.size(); ++colonne)
                section += (colonne > 1 ? "</TD><TD>" : "") + ConvHTMLCellule(ligne.Cellules[colonne]);
            section += "</TD></TR>\r\n";
        }
        section += "</TABLE></CENTER><BR>\r\n";
    }
    // The comment is the document's stored bill-of-materials text, not a wizard field.
    if (Coche(html.Chk5_Comm))
        section += "<UL>" + ConvHTML(contexte.Document.InfosCircuit.C_Nom) + "</UL>\r\n";
    return section;
}

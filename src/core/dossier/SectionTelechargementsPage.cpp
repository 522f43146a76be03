/*
 * Builds the downloads part of the dossier page inside one <UL> list. It offers a saved copy of
 * the document with the fonts its copper texts use, the program's library files, up to two extra
 * user files and a free comment, each only when its box is checked (1). Every linked file is
 * written or copied into the dossier folder before its link is made, because the link text shows
 * the size measured on that copy.
 */
#include "core/documents/CommandesDocument.h"
#include "core/dossier/AttributHTML.h"
#include "core/dossier/ConvHTML.h"
#include "core/dossier/CopieDossier.h"
#include "core/dossier/EchecDossier.h"
#include "core/dossier/GenerateurDossier.h"
#include "core/dossier/PageDossier.h"
#include "core/dossier/ReglagesDossier.h"
#include "core/dossier/SectionPage.h"
#include "core/dossier/TravailDossier.h"
#include "core/language/Langue.h"

namespace {

// The link text of a file of the dossier: its name and its size.
std::string TexteLien(const TravailDossier& travail, const std::string& nom)
{
    // The size is that of the file in the dossier folder, so each caller writes the file there
    // first.
    return nom + " (" + std::to_string(TailleKo(travail.Dossier / nom)) + " ko)";
}

std::string LigneLien(const TravailDossier& travail, const std::string& nom, const CleMessage& cle)
{
    // The label and the name with its size are converted together as text, while the href takes
    // the name through NomFichierAttributHTML.
    return "<A HREF=\"" + NomFichierAttributHTML(nom) + "\">" +
           ConvHTML(travail.Contexte.langue.MessageLangue(cle) + TexteLien(travail, nom)) + "</A><BR><BR>\r\n";
}

std::string CopieDocument(const TravailDossier& travail)
{
    const ContexteDossier& contexte = travail.Contexte;
    const std::string& nom = travail.Noms.CopieDocument;
    travail.Avancement.Etape({"DossierHTML", "TermTache7-1"});
    // Sauve reports its own failure.
    if (!Sauve(travail.Dossier / nom, false, contexte.Document, contexte.langue, contexte.Boite))
        throw EchecDossier{travail.Dossier / nom, {}};
    // The link is made only after a successful save, so its size is that of the saved copy.
    std::string texte = LigneLien(travail, nom, {"DossierHTML", "html24"});
    // With no copper-text font the link stands alone; otherwise the fonts follow as a list, one
    // per line.
    if (travail.Polices.empty())
        return texte;
    texte += contexte.langue.MessageLangue("DossierHTML", "TermTache7-1-2") + ConvHTML(nom) + " :<BR><BR>\r\n<UL>";
    for (const std::string& police : travail.Polices)
        texte += ConvHTML(police) + "<BR>";
    return texte + "</UL><BR>\r\n";
}

std::string Bibliotheques(const TravailDossier& travail)
{
    travail.Avancement.Etape({"DossierHTML", "TermTache7-2"});
    // With no library listed, nothing is added, not even the label, though the step was already
    // reported.
    if (travail.Bibliotheques.empty())
        return {};
    std::string texte = ConvHTML(travail.Contexte.langue.MessageLangue("DossierHTML", "html25")) + "<BR><BR>\r\n<UL>";
    for (const std::string& nom : travail.Bibliotheques) {
        // Each library is copied from the program's folder under the same name, then linked.
        CopierDansDossier(travail.Contexte.DossierProgramme / nom, travail.Dossier / nom);
        texte += "<A HREF=\"" + NomFichierAttributHTML(nom) + "\">" + ConvHTML(TexteLien(travail, nom)) + "</A><BR>\r\n";
    }
    return texte + "</UL><BR>\r\n";
}

std::string FichierPlus(const TravailDossier& travail, const std::string& chemin, const std::string& nom)
{
    CopierDansDossier(chemin, travail.Dossier / nom);
    return LigneLien(travail, nom, {"DossierHTML", "html26"});
}

} // namespace

std::string SectionTelechargementsPage(const TravailDossier& travail)
{
    const Html_Data& html = travail.Reglages.Html;
    travail.Avancement.Etape({"DossierHTML", "TermTache7"});
    std::string section = EnTeteSection(SectionTelechargements, travail.Contexte.langue) + "<UL>\r\n";
    if (Coche(html.Chk5_KRB))
        section += CopieDocument(travail);
    if (Coche(html.Chk5_KRT))
        section += Bibliotheques(travail);
    if (Coche(html.Chk5_Plus)) {
        // Only the first extra file reports a step; the second has none of its own.
        travail.Avancement.Etape({"DossierHTML", "TermTache7-3"});
        section += FichierPlus(travail, html.Txt5_FPlus, travail.Noms.Plus);
    }
    if (Coche(html.Chk5_Plus2))
        section += FichierPlus(travail, html.Txt5_FPlus2, travail.Noms.Plus2);
    if (Coche(html.Chk5_CPlus))
        section += ConvHTML(html.Txt5_CommPlus) + "<BR>\r\n";
    // Closes the list opened after the heading, with no line end.
    return section + "</UL>";
}

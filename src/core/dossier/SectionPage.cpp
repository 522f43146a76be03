/*
 * Writes the two HTML pieces that each summary-linked part of the page needs: its heading with
 * anchor and back link, and its summary entry.
 */
#include "core/dossier/SectionPage.h"

#include "core/dossier/ConvHTML.h"
#include "core/language/Langue.h"

namespace {

std::string Titre(const SectionPage& section, const Langue& langue)
{
    return ConvHTML(langue.MessageLangue(section.Titre));
}

} // namespace

std::string EnTeteSection(const SectionPage& section, const Langue& langue)
{
    std::string texte = "<A NAME=\"";
    texte += section.Ancre;
    texte += "\"><BR><U><FONT COLOR=#000099 SIZE=+1>";
    texte += Titre(section, langue);
    texte += " <A HREF=\"#Sommaire\">[^]</A></FONT></U>";
    // Sauts sets the trailing breaks: SectionTypon's 1 gives one <BR>, and a 2 gives two.
    for (int i = 0; i < section.Sauts; ++i)
        texte += "<BR>";
    texte += "\r\n";
    return texte;
}

std::string EntreeSommaire(const SectionPage& section, const Langue& langue)
{
    std::string texte = "<A HREF=\"#";
    texte += section.Ancre;
    texte += "\">";
    texte += Titre(section, langue);
    texte += "</A><BR>\r\n";
    return texte;
}

/*
 * Builds the donation page from the operator's payment address and encrypted button, then writes
 * it beside the program or removes it. PageDon only assembles text. EcrirePageDon reads both
 * values from the operator parameters, converts the page and writes it through a temporary file.
 * RetirerPageDon deletes the page at the exit.
 */
#include "core/editor/PageDon.h"

#include "core/common/CodePage1252.h"
#include "core/common/FichierDisque.h"
#include "core/common/ParametresOperateur.h"
#include "core/common/RetirerFichierAMoi.h"

std::string PageDon(bool anglais, std::string_view adressePaiement, std::string_view boutonChiffre)
{
    // The address is copied once because it goes into three of the lines.
    const std::string paiement(adressePaiement);
    const std::string lignes[] = {
        "<html>",
        "<head>",
        anglais ? "<TITLE>Donate to suport Tobrik</TITLE>" : "<TITLE>Faire un don pour soutenir Tobrik</TITLE>",
        "</head>",
        "<body>",
        anglais ? "To suport Tobrik, clic on the following button :<BR>"
                : "Pour faire un don &agrave; Tobrik, cliquez sur le bouton qui va appara&icirc;tre ci-dessous :<BR>",
        "<form action=\"" + paiement + "/cgi-bin/webscr\" method=\"post\">",
        "<input type=\"hidden\" name=\"cmd\" value=\"_s-xclick\">",
        "<input type=\"hidden\" name=\"encrypted\" value=\"" + std::string(boutonChiffre) + "\">",
        "<input type=\"image\" src=\"" + paiement +
            "/fr_FR/FR/i/btn/btn_donateCC_LG.gif\" border=\"0\" name=\"submit\" alt=\"PayPal - la solution de "
            "paiement en ligne la plus simple et la plus sécurisée !\">",
        "<img alt=\"\" border=\"0\" src=\"" + paiement + "/fr_FR/i/scr/pixel.gif\" width=\"1\" height=\"1\">",
        "</form>",
        "</body>",
        "</html>",
    };
    std::string page;
    // Lines are joined by CR LF, with none before the first or after the last; EcrirePageDon adds
    // the final one.
    for (const std::string& ligne : lignes)
        page += (page.empty() ? "" : "\r\n") + ligne;
    return page;
}

std::error_code EcrirePageDon(const std::filesystem::path& dossierProgramme, bool anglais,
                              const ParametresOperateur& parametres)
{
    const std::string page =
        PageDon(anglais, parametres.Valeur(CleAdressePaiement), parametres.Valeur(CleBoutonChiffre)) + "\r\n";
    // PageDon returns UTF-8; the conversion to Windows-1252 happens only here, at writing.
    return EcrireFichierAtomique(dossierProgramme / NomPageDon, VersCp1252(page));
}

void RetirerPageDon(const std::filesystem::path& dossierProgramme)
{
    RetirerFichierAMoi(dossierProgramme / NomPageDon);
}

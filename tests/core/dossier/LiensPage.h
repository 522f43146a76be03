/*
 * Test helpers that read a generated page the way a browser would, to find which files its links
 * point to. FichiersLies collects the SRC and HREF values, and CibleLien undoes the HTML entities
 * and then the percent escapes in each one. Tests can then check each target against the files on
 * disk.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A link's target as a browser reads it: entities, then percent escapes.
inline std::string CibleLien(std::string valeur)
{
    // &amp; is decoded last, so "&amp;lt;" becomes "&lt;" and not "<". Each search restarts just
    // after the replacement, so decoded text is never scanned again.
    for (const auto& [entite, caractere] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (size_t i = valeur.find(entite); i != std::string::npos; i = valeur.find(entite, i + 1))
            valeur.replace(i, std::string_view(entite).size(), caractere);
    std::string cible;
    for (size_t i = 0; i < valeur.size(); ++i) {
        // A '%' needs two following characters, so "%2" at the end stays as it is. "%25" becomes
        // '%' and is not decoded again, which turns "100%25.pdf" into "100%.pdf".
        if (valeur[i] == '%' && i + 2 < valeur.size()) {
            cible += static_cast<char>(std::stoi(valeur.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            cible += valeur[i];
        }
    }
    return cible;
}

// The files that the page's SRC and HREF values name, anchors and web
// addresses aside.
inline std::vector<std::string> FichiersLies(const std::string& page)
{
    std::vector<std::string> fichiers;
    // Only uppercase, double-quoted attributes are found, and all SRC values are listed before all
    // HREF values, not in page order.
    for (const char* attribut : {"SRC=\"", "HREF=\""})
        for (size_t i = page.find(attribut); i != std::string::npos; i = page.find(attribut, i + 1)) {
            const size_t debut = i + std::string_view(attribut).size();
            const std::string valeur = page.substr(debut, page.find('"', debut) - debut);
            // In-page anchors, mail links and web addresses point to no file, so they are left
            // out.
            if (!valeur.starts_with("#") && !valeur.starts_with("MAILTO:") && !valeur.starts_with("http:"))
                fichiers.push_back(CibleLien(valeur));
        }
    return fichiers;
}

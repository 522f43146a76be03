#pragma once

#include "core/output/SortieFeuille.h"

#include <string>
#include <vector>

// A page that records every text with its place, page and style. Every
// character is 10 pixels wide (12 in bold) and a line of text 20 high.
class FeuilleEnregistree : public SortieFeuille {
public:
    struct Texte {
        int x;
        int y;
        std::string texte;
        int page;
        bool gras;
        bool souligne;
    };

    std::vector<Texte> textes;
    int page = 0;
    bool gras = false;
    bool souligne = false;

    static int Caracteres(std::string_view texte)
    {
        int n = 0;
        for (const char c : texte)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    }

    double Largeur(std::string_view texte) override { return Caracteres(texte) * (gras ? 12.0 : 10.0); }
    double Hauteur(std::string_view) override { return 20; }
    void Ecrire(int x, int y, std::string_view texte) override
    {
        textes.push_back({x, y, std::string(texte), page, gras, souligne});
    }
    void NouvellePage() override { ++page; }
    void Gras(bool valeur) override { gras = valeur; }
    void Souligne(bool valeur) override { souligne = valeur; }

    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> lignes;
        for (const Texte& t : textes)
            lignes.push_back(t.texte);
        return lignes;
    }
};

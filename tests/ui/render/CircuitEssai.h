#pragma once

#include "support/EtatRendu.h"

#include <memory>
#include <string>

// A small board for the renderer tests, 1000 x 700 mil in 100-mil margins,
// holding one of each kind of thing the renderers treat apart: through-hole
// components on both faces (one turned by 45 degrees), surface-mount ones on
// both faces with a drilled pad (so undrilled surface-mount pads show), tracks
// on both faces, copper texts of face 1, face 2 (Split) and both faces, and a
// linked text.
struct CircuitEssai : EtatRendu {
    CircuitEssai()
    {
        Circuit.TailleX = 1000;
        Circuit.TailleY = 700;
        Circuit.MargeX1 = Circuit.MargeY1 = Circuit.MargeX2 = Circuit.MargeY2 = 100;
        Vue.OrigineX = 130;
        Vue.OrigineY = 100;
        Infos[0] = "Auteur";

        auto dip = std::make_shared<TypeCompo>();
        dip->AddPastille(-100, 0, 1, 80, 30);
        dip->AddPastille(100, 0, 3, 80, 30);
        dip->AddSolide(0, 0, 50, 260, 100, 100, 0, 0, 0);
        dip->AddPatte(0, 80, 0, 1);
        auto cms = std::make_shared<TypeCompo>();
        cms->AddPastille(-60, 0, 4, 60, 0);
        cms->AddPastille(60, 0, 1, 60, 24);
        Circuit.Liste_TypeCompo = {dip, cms};

        Composant(dip, 1, 300, 250, 0, "R1", "10k");
        Composant(dip, 2, 650, 450, 45, "R2", "4k7");
        Composant(cms, 3, 750, 220, 90, "C1", "");
        Composant(cms, 4, 350, 480, 0, "", "100n");

        Piste(1, 40, {{200, 250}, {200, 180}, {800, 180}});
        Piste(2, 25, {{300, 250}, {300, 560}, {600, 560}});

        Texte(1, false, 520, 300, 0, "CU1");
        Texte(2, true, 480, 620, 30, "Fg");
        Texte(3, false, 840, 520, 0, "B");
        Texte(3, true, 180, 420, 90, "S");
        Texte(1, false, 850, 380, 0, "")->Lien = 0;
    }

    // Only R1, whose pads are a round and a square one: shapes that every
    // turn and mirror maps pixel for pixel.
    void GarderPastillesR1()
    {
        Circuit.Liste_Composant.resize(1);
        Circuit.Liste_Piste.clear();
        Circuit.Liste_TexteCuivre.clear();
    }

    void Composant(const std::shared_ptr<TypeCompo>& type, int16_t face, int16_t x, int16_t y, int16_t angle,
                   const std::string& ref, const std::string& valeur)
    {
        auto c = std::make_shared<::Composant>();
        c->typec = type;
        c->Face = face;
        c->X = x;
        c->Y = y;
        c->angle = angle;
        c->Ref = ref;
        c->Valeur = valeur;
        Circuit.Liste_Composant.push_back(c);
    }

    void Piste(int16_t face, int16_t largeur, std::initializer_list<std::pair<int16_t, int16_t>> noeuds)
    {
        auto p = std::make_shared<::Piste>();
        p->Face = face;
        p->Largeur = largeur;
        for (const auto& [x, y] : noeuds)
            p->AddNoeud(x, y);
        Circuit.Liste_Piste.push_back(p);
    }

    std::shared_ptr<TexteCuivre> Texte(int16_t face, bool split, int16_t x, int16_t y, int16_t angle,
                                       const std::string& valeur)
    {
        auto t = std::make_shared<TexteCuivre>();
        t->Face = face;
        t->Split = split;
        t->X = x;
        t->Y = y;
        t->angle = angle;
        t->FSize = 10;
        t->FTransparent = true;
        t->Valeur = valeur;
        Circuit.Liste_TexteCuivre.push_back(t);
        return t;
    }
};

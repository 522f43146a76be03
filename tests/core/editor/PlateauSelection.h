#pragma once

#include "core/editor/BoutonsSouris.h"
#include "core/editor/GroupeObjets.h"
#include "core/editor/PointSouris.h"
#include "core/editor/souris/AiguillageSouris.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/model/EtatApplication.h"
#include "core/render/SurfaceDessin.h"
#include "support/BoiteMessageEnregistree.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The picture as the mouse modes leave it: every not-xor drawing of the same
// thing at the same place toggles that ghost on or off, a full redraw clears
// them all, and copy-pen drawings of board objects are counted. A test checks
// that every ghost it erases is the one it drew. The window's side holds the
// panels' values and records the position label and the hidden previews.
class DessinSelectionEnregistre : public FenetreSouris {
public:
    explicit DessinSelectionEnregistre(EtatCircuit& circuit) : circuit_(circuit) {}

    std::map<std::string, int> fantomes;  // ghost on the picture -> 1
    std::vector<std::string> copies;      // objects drawn with the copy pen
    std::vector<std::pair<int32_t, int32_t>> decalages; // the moves of ghosts carried along
    int redessins = 0;

    struct Position {
        int16_t X, Y;
        bool clic;
    };
    std::vector<Position> positions;  // the label, in order
    int prevArretees = 0;
    PanneauComposant panneauComposant;
    PanneauPiste panneauPiste;
    PanneauPointeur panneauPointeur;
    PanneauTexteCu panneauTexteCu;
    // What the pointer's picks showed, in order: "piste", "compo", "compo
    // entier" or "texte".
    std::vector<std::string> prises;
    int explications = 0;
    bool panneauTexteCuMasque = false;
    // The property dialogs opened, in order, each with what it saw: the
    // object selected, and the full redraws done before it.
    struct Dialogue {
        std::string quoi;
        bool selectionne;
        int redessinsAvant;
    };
    std::vector<Dialogue> dialogues;
    // What the user changes in the next dialogs, the object's face raised
    // by one, as a stand-in for an edit.
    bool modifierDansDialogue = false;

    void AfficherPosition(const PointSouris& point, bool clic) override { positions.push_back({point.X, point.Y, clic}); }
    void ArreterPrev() override { ++prevArretees; }
    PanneauComposant LirePanneauComposant() const override { return panneauComposant; }
    void EcrirePanneauComposant(const PanneauComposant& panneau) override { panneauComposant = panneau; }
    PanneauPiste LirePanneauPiste() const override { return panneauPiste; }
    void ActualiserEnregistrer() override {}
    PanneauPointeur LirePanneauPointeur() const override { return panneauPointeur; }
    void MontrerPrisePointeur(const Piste& pist) override
    {
        prises.push_back("piste");
        panneauPointeur.MR_Face = static_cast<int16_t>(pist.Face - 1);
        panneauPointeur.MR_Largeur = std::to_string(pist.Largeur);
    }
    void MontrerPrisePointeur(const Composant& compo, bool entier) override
    {
        prises.push_back(entier ? "compo entier" : "compo");
        panneauPointeur.MR_Face = static_cast<int16_t>(compo.Face - 1);
        panneauPointeur.MR_Ref = compo.Ref;
        panneauPointeur.MR_Valeur = compo.Valeur;
        panneauPointeur.MR_CoefPast = compo.CoefPast;
        if (entier)
            panneauPointeur.MR_Angle = std::to_string(compo.angle);
    }
    void MontrerPrisePointeur(const TexteCuivre& txtcu) override
    {
        prises.push_back("texte");
        panneauPointeur.MR_Face = static_cast<int16_t>(txtcu.Face - 1);
        panneauPointeur.MR_Angle = std::to_string(txtcu.angle);
    }
    void EcrireAnglePointeur(int16_t angle) override { panneauPointeur.MR_Angle = std::to_string(angle); }
    void AdjExplicationsPointeur() override { ++explications; }
    void ProprietesPiste(Piste& pist) override { Ouvrir("piste", pist); }
    void ProprietesComposant(Composant& compo) override { Ouvrir("compo", compo); }
    void EditerTexteCuivre(TexteCuivre& txtcu) override { Ouvrir("texte", txtcu); }
    PanneauTexteCu LirePanneauTexteCu() const override { return panneauTexteCu; }
    void EcrireAngleTexteCu(int16_t angle) override { panneauTexteCu.MT_Angle = std::to_string(angle); }
    void MasquerPanneauTexteCu() override { panneauTexteCuMasque = true; }

    void Dessiner(const Composant& compo, int16_t mode) override { Noter("compo" + Point(compo.X, compo.Y), mode); }
    void Dessiner(const Piste& pist, int16_t mode) override
    {
        std::string quoi = "piste";
        for (const Noeud& noeud : pist.Liste_Noeud)
            quoi += Point(noeud.X, noeud.Y);
        Noter(quoi, mode);
    }
    void Dessiner(TexteCuivre& txtcu, int16_t mode) override { Noter("texte" + Point(txtcu.X, txtcu.Y), mode); }
    void DessinerGroupeFlottant(int16_t mode, std::string_view selecteur) override
    {
        const GroupeObjets groupe = selecteur == "2" ? GroupeDeplace(circuit_) : GroupePressePapiers(circuit_);
        std::string quoi = "groupe " + std::string(selecteur);
        for (const auto& compo : groupe.Composants)
            quoi += Point(compo->X, compo->Y) + "@" + std::to_string(compo->angle);
        for (const auto& texte : groupe.Textes)
            quoi += Point(texte->X, texte->Y) + "@" + std::to_string(texte->angle);
        for (const auto& piste : groupe.Pistes)
            for (const Noeud& noeud : piste->Liste_Noeud)
                quoi += Point(noeud.X, noeud.Y);
        Noter(quoi, mode);
    }
    // Drawn as the ghost of the group where it stands, which is what the
    // moved ghost shows.
    void DessinerGroupeDecale(std::string_view selecteur, int32_t dx, int32_t dy) override
    {
        decalages.emplace_back(dx, dy);
        DessinerGroupeFlottant(SurfaceDessin::ModeNonXor, selecteur);
    }
    // Erasing is noted as the ghost drawn again where it stands, which is
    // where it was drawn last while the group has not moved since.
    void EffacerGroupeFlottant(std::string_view selecteur) override
    {
        DessinerGroupeFlottant(SurfaceDessin::ModeNonXor, selecteur);
    }
    void DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2) override
    {
        Noter("rectangle" + Point(x1, y1) + Point(x2, y2), mode);
    }
    void RedessinerCircuit() override
    {
        fantomes.clear();
        ++redessins;
        if (vue)
            vue->ImageFraiche = true;
    }
    // The view whose picture a full redraw leaves clean, as the real one does.
    VueCircuit* vue = nullptr;

    bool Montre(const std::string& debut) const
    {
        for (const auto& [quoi, present] : fantomes)
            if (quoi.rfind(debut, 0) == 0)
                return true;
        return false;
    }

    static std::string Point(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

private:
    template <class Objet>
    void Ouvrir(const std::string& quoi, Objet& objet)
    {
        dialogues.push_back({quoi, objet.Selected, redessins});
        if (modifierDansDialogue)
            ++objet.Face;
    }

    void Noter(const std::string& quoi, int16_t mode)
    {
        if (mode == SurfaceDessin::ModeCopie) {
            copies.push_back(quoi);
        } else if (fantomes.erase(quoi) == 0) {
            fantomes[quoi] = 1;
        }
    }

    EtatCircuit& circuit_;
};

// A board with two loaded types (a plain one and a stretchable one), the
// mouse at rest in multiple selection, one by one, and a recording picture.
struct PlateauSelection {
    EtatApplication app;
    BoiteMessageEnregistree boite;
    DessinSelectionEnregistre dessin{app.Circuit};
    AiguillageSouris aiguillage{app, dessin, boite};
    EtatSouris& souris = aiguillage.Souris;
    std::shared_ptr<TypeCompo> type = std::make_shared<TypeCompo>();
    std::shared_ptr<TypeCompo> etirable = std::make_shared<TypeCompo>();

    PlateauSelection()
    {
        type->Categ = "Circuits", type->ID = "DIL8";
        etirable->Categ = "Divers", etirable->ID = "Strap", etirable->Etirable = true;
        app.Circuit.Liste_TypeCompo = {type, etirable};
        dessin.vue = &app.Vue;
        souris.ActionEnCours = ActionsSouris::SelectionUnParUn;
    }

    std::shared_ptr<Composant> Compo(int16_t x, int16_t y, bool selected = false)
    {
        auto compo = std::make_shared<Composant>();
        compo->typec = type, compo->X = x, compo->Y = y, compo->Selected = selected;
        app.Circuit.Liste_Composant.push_back(compo);
        return compo;
    }
    std::shared_ptr<Composant> Strap(int16_t x, int16_t y, int16_t x2, int16_t y2, bool selected = false)
    {
        auto compo = Compo(x, y, selected);
        compo->typec = etirable, compo->X2 = x2, compo->Y2 = y2;
        return compo;
    }
    std::shared_ptr<TexteCuivre> Texte(int16_t x, int16_t y, bool selected = false)
    {
        auto texte = std::make_shared<TexteCuivre>();
        texte->X = x, texte->Y = y, texte->Selected = selected, texte->Valeur = "T";
        app.Circuit.Liste_TexteCuivre.push_back(texte);
        return texte;
    }
    std::shared_ptr<Piste> Piste_(std::initializer_list<std::pair<int16_t, int16_t>> noeuds, bool selected = false)
    {
        auto piste = std::make_shared<Piste>();
        for (const auto& [x, y] : noeuds)
            piste->AddNoeud(x, y);
        piste->Selected = selected;
        app.Circuit.Liste_Piste.push_back(piste);
        return piste;
    }

    // Every object the user could still get back: on the board, floating in
    // the move sets, or waiting in the clipboard sets.
    std::size_t ObjetsTenus() const
    {
        const EtatCircuit& c = app.Circuit;
        return c.Liste_Composant.size() + c.Liste_Piste.size() + c.Liste_TexteCuivre.size() +
               c.Liste_CompoDeplace.size() + c.Liste_PisteDeplace.size() + c.Liste_TxtCUDeplace.size() +
               c.Liste_CompoPP.size() + c.Liste_PistePP.size() + c.Liste_TxtCUPP.size();
    }
};

// The same board with the mouse started in mode 0 on a picture of one pixel
// per mil, a grid of `pas` from the origin (`origine`, `origine`), and the
// board's events given in pixels.
struct PlateauSouris : PlateauSelection {
    AiguillageSouris& s = aiguillage;

    explicit PlateauSouris(int16_t pas = 1, int16_t origine = 0, int16_t taille = 32000)
    {
        app.Vue.EchelleEcran = 1.0f;
        app.Vue.PasGrille = pas;
        app.Vue.OrigineX = app.Vue.OrigineY = origine;
        app.Vue.LargeurImage = app.Vue.HauteurImage = taille;
        s.Demarrer();
    }

    void Clic(int x, int y, int16_t bouton = BoutonsSouris::Gauche, int16_t touches = 0)
    {
        s.Cliquer(bouton, touches, x, y);
    }
    void Bouge(int x, int y) { s.Bouger(0, 0, x, y); }
    // How many message boxes showed the text of that key.
    int Messages(const char* cle) const
    {
        int n = 0;
        for (const auto& appel : boite.appels)
            n += appel.texte == cle;
        return n;
    }
};

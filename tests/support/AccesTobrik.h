#pragma once

#include "ui/editor/Tobrik.h"

// The main window's insides that tests check: its controls, the mouse
// state and modes of its dispatcher, and the copper-text editing that the
// pointer's property click will call.
struct AccesTobrik {
    static ControlesTobrik& Controles(Tobrik& tobrik) { return tobrik; }
    static const AiguillageSouris& Aiguillage(const Tobrik& tobrik) { return tobrik.Aiguillage; }
    // For the states no mouse event reaches yet.
    static EtatSouris& Souris(Tobrik& tobrik) { return tobrik.Aiguillage.Souris; }
    static void EditerTexteCuivre(Tobrik& tobrik, TexteCuivre& texte) { tobrik.EditerTexteCuivre(texte); }
    static void ProprietesPiste(Tobrik& tobrik, Piste& piste) { tobrik.ProprietesPiste(piste); }
    static void ProprietesComposant(Tobrik& tobrik, Composant& compo) { tobrik.ProprietesComposant(compo); }
};

inline ControlesTobrik& Controles(Tobrik& tobrik) { return AccesTobrik::Controles(tobrik); }

inline const AiguillageSouris& Aiguillage(const Tobrik& tobrik) { return AccesTobrik::Aiguillage(tobrik); }

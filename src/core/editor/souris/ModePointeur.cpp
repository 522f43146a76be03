#include "core/editor/souris/ModePointeur.h"

#include "core/editor/EtatSouris.h"
#include "core/editor/souris/PlacementComposant.h"
#include "core/editor/souris/TracePiste.h"
#include "core/model/VueCircuit.h"

ModePointeur::ModePointeur(EtatSouris& souris, VueCircuit& vue, PlacementComposant& placement, TracePiste& trace)
    : souris_(souris), vue_(vue), placement_(placement), trace_(trace)
{
}

void ModePointeur::Entrer() { souris_.ActionEnCours = ActionsSouris::Pointeur; }

void ModePointeur::Quitter()
{
    vue_.ImageFraiche = true;
    placement_.CompoFlottant = std::make_shared<Composant>();
    trace_.PisteFlottante = std::make_shared<Piste>();
}

bool ModePointeur::UndoPermis() const { return souris_.ActionEnCours == ActionsSouris::Pointeur; }

bool ModePointeur::EditionEnCours() const { return !UndoPermis(); }

/*
 * Builds mode 3's floating track one node at a time. In Piste, the first click adds two nodes at
 * the point and switches to Piste2. In Piste2, moves drag the last node as a ghost, left clicks
 * add nodes, and any other button commits the track and starts a new empty one. Width and face are
 * read again from the track panel at each step.
 */
#include "core/editor/souris/TracePiste.h"

#include "core/common/NombresSaisis.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/FantomeSouris.h"
#include "core/editor/ValiderObjet.h"
#include "core/model/EtatApplication.h"

void TracePiste::LirePanneau(const PanneauPiste& panneau)
{
    PisteFlottante->Largeur = LireLargeurPiste(panneau.MP_Largeur);
    // The track's face is the panel's index plus one; for example, index 0 gives face 1.
    PisteFlottante->Face = static_cast<int16_t>(panneau.MP_Face + 1);
}

void TracePiste::Cliquer(int16_t px, int16_t py, int16_t bouton, const PanneauPiste& panneau, EtatSouris& souris,
                         EtatApplication& app, DessinEdition& dessin)
{
    if (souris.ActionEnCours == ActionsSouris::Piste) {
        // The first node and the rubber node; nothing shows until the mouse moves.
        PisteFlottante->AddNoeud(px, py);
        PisteFlottante->AddNoeud(px, py);
        LirePanneau(panneau);
        souris.ActionEnCours = ActionsSouris::Piste2;
    } else if (souris.ActionEnCours == ActionsSouris::Piste2) {
        if (bouton == BoutonsSouris::Gauche) {
            // The rubber node stays where the last move put it.
            LirePanneau(panneau);
            // The new node sits at the click and becomes the rubber node that later moves drag;
            // the node before it stays fixed.
            PisteFlottante->AddNoeud(px, py);
        } else {
            // The copy pen covers the rubber band of the same shape: nothing
            // floats any more.
            dessin.Dessiner(*PisteFlottante, SurfaceDessin::ModeCopie);
            app.Vue.ImageFraiche = true;
            ValiderPiste(app, PisteFlottante);
            // The committed track is replaced by a fresh empty one, so later clicks and moves do
            // not touch it.
            PisteFlottante = std::make_shared<Piste>();
            souris.ActionEnCours = ActionsSouris::Piste;
        }
    }
}

void TracePiste::Deplacer(int16_t px, int16_t py, const PanneauPiste& panneau, const EtatSouris& souris,
                          EtatApplication& app, DessinEdition& dessin)
{
    if (souris.ActionEnCours != ActionsSouris::Piste2)
        return;
    EffacerFantome(*PisteFlottante, app.Vue, dessin);
    LirePanneau(panneau);
    PisteFlottante->ModDernierNoeud(px, py);
    MontrerFantome(*PisteFlottante, app.Vue, dessin);
}

void TracePiste::AbandonnerPiste(VueCircuit& vue, DessinEdition& dessin)
{
    // An empty floating track has no ghost on the picture and nothing to replace.
    if (PisteFlottante->Liste_Noeud.empty())
        return;
    RetirerFantome(*PisteFlottante, vue, dessin);
    PisteFlottante = std::make_shared<Piste>();
}

/*
 * Commits a mouse-made component or track by appending it to its list, resetting undo to that
 * object and marking the document modified.
 */
#include "core/editor/ValiderObjet.h"

#include "core/editor/EnregistrementUndo.h"
#include "core/model/EtatApplication.h"

void ValiderComposant(EtatApplication& app, std::shared_ptr<Composant> compo)
{
    app.Circuit.Liste_Composant.push_back(compo);
    // The reset comes before the save, so the undo sets end up holding the new object alone.
    ResetUndo(app.Circuit);
    SauverNouveauCompoUndo(app.Circuit, std::move(compo));
    app.DocumentModifie = true;
}

void ValiderPiste(EtatApplication& app, std::shared_ptr<Piste> pist)
{
    app.Circuit.Liste_Piste.push_back(pist);
    ResetUndo(app.Circuit);
    SauverNouveauPisteUndo(app.Circuit, std::move(pist));
    app.DocumentModifie = true;
}

#pragma once

#include <memory>

struct Composant;
struct EtatApplication;
struct Piste;

// Committing a new object made with the mouse, once it is drawn with the copy
// pen: it is appended to its board list, the undo sets then hold it alone
// (the next toggle takes it off), and the document is modified.
void ValiderComposant(EtatApplication& app, std::shared_ptr<Composant> compo);
void ValiderPiste(EtatApplication& app, std::shared_ptr<Piste> pist);

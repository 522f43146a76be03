#pragma once

#include "core/model/Composant.h"
#include "core/model/Piste.h"
#include "core/model/TexteCuivre.h"

#include <memory>

// New objects made from a board or clipboard object, for a paste or a copy.
// Every field is copied, the selection included; a component keeps the very
// same type object; a track's nodes come back unselected.
std::shared_ptr<Composant> CopierComposant(const Composant& compo);
std::shared_ptr<Piste> CopierPiste(const Piste& piste);
std::shared_ptr<TexteCuivre> CopierTexteCuivre(const TexteCuivre& texte);

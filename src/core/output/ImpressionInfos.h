#pragma once

#include "core/output/FeuilleInfos.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct ChoixInfos;
struct EtatApplication;
class BoiteMessage;

// The library files of the program's folder that the board uses, by name
// without folder, in the order the start-up loads them: a library is used when
// one of its types has the ID and category of a component's type (without
// regard to case, library types carrying their "_" prefix). A refused or
// damaged library counts as unused. `apresChacune` runs after each library.
std::vector<std::string> BibliothequesUtilisees(const std::filesystem::path& dossier, const EtatApplication& etat,
                                                BoiteMessage& boite, const std::function<void()>& apresChacune);

// Lays out the whole information sheet of the open board on the page, after
// the font has been chosen: the ticked information items (`bibliotheques`
// being the libraries used), the component table and the three comments.
void ImprimerInfos(SortieFeuille& sortie, FeuilleInfos::Zone imprimable, const ChoixInfos& choix,
                   const EtatApplication& etat, const std::vector<std::string>& bibliotheques);

#include "ui/editor/Tobrik.h"

#include "ui/common/OuvrirManuel.h"

void Tobrik::Menu_AideAide_Click() { OuvrirManuel(Services(), false); }

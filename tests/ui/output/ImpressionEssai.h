#pragma once

#include "../render/CircuitEssai.h"
#include "core/model/EtatApplication.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ImprimantesPage.h"
#include "ui/common/ServicesFenetres.h"

#include <filesystem>

// What a print dialog test starts from: the renderer tests' small board in
// the program's state, printers on a page in memory, and a modal shower that
// only shows, so the test answers the dialog through its handlers.
struct ImpressionEssai {
    ImpressionEssai()
    {
        CircuitEssai essai;
        etat.Circuit = essai.Circuit;
        etat.Vue = essai.Vue;
        etat.InfosCircuit.Auteur = essai.Infos[0];  // what the linked text shows
    }

    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ImprimantesPage imprimantes;
    ServicesFenetres services{etat, std::filesystem::temp_directory_path(), boite, afficheur, nullptr, nullptr,
                              &imprimantes};
};

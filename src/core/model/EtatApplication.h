#pragma once

#include "core/common/ReglagesEspace.h"
#include "core/model/InfosCircuit.h"
#include "core/language/Langue.h"
#include "core/model/CouleursCircuit.h"
#include "core/model/EtatCircuit.h"
#include "core/model/ReglagesAffichage.h"
#include "core/model/TypeCompo.h"
#include "core/model/VueCircuit.h"
#include "core/model/Html_Data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ListeObjets3D;

// The state of the running program, owned by the application object and
// passed by reference to whatever reads or writes it; a test builds its own.
struct EtatApplication {
    EtatCircuit Circuit;
    VueCircuit Vue;
    CouleursCircuit Couleurs;
    ReglagesAffichage Reglages;
    ::Langue Langue;
    ::InfosCircuit InfosCircuit;
    ReglagesEspace Espace;

    // The open document has unsaved changes; the main window's Save entry is
    // enabled exactly when it is set.
    bool DocumentModifie = false;
    // Path of the open document, empty while it has none.
    std::string NomFichierKRB;
    Html_Data HtmlData;        // dossier settings of the open document
    std::string TexteFinKRB;   // trailing text of the open document, kept unchanged
    // Type names and categories are shown in English.
    bool NomsAlias = false;

    // The one 3D scene, made on first use (see SceneCourante3D); held by
    // pointer because the 3D model lies above the model's layer.
    std::shared_ptr<ListeObjets3D> Scene3D;
    // Step of the 3D window's + and - buttons and factor of its viewpoint drags.
    int16_t Increment3D = 1;

    // The component-type editor's clipboard: the body of the type last
    // copied there, none before the first copy. It belongs to the program,
    // not to the editor, so that it outlives the editor window and the
    // libraries opened in it.
    std::optional<TypeCompo> TypeCompoPP;
};

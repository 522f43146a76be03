#pragma once

#include "core/documents/DocumentCircuit.h"
#include "core/model/Html_Data.h"
#include "core/model/InfosCircuit.h"
#include "core/model/EtatCircuit.h"
#include "core/model/VueCircuit.h"

#include <string>

// Where the open document lives in the program state: the board lists and
// work area in the circuit state, the rest beside it. The document commands
// work on these places; the application builds one from its state.
struct PlaceDocument {
    EtatCircuit& Circuit;
    VueCircuit& Vue;  // the grid origin follows the margins of a document read
    ::InfosCircuit& InfosCircuit;
    Html_Data& HtmlData;
    std::string& TexteFinKRB;
    std::string& NomFichierKRB;
    bool& DocumentModifie;
};

struct EtatApplication;

// The places of the open document in the application's state.
PlaceDocument PlaceDocumentDe(EtatApplication& etat);

// The open document as the writer takes it; the board objects are shared, not
// copied.
DocumentCircuit CopierDocument(const PlaceDocument& place);

// Puts a document read in place of the open one and sets the grid origin to
// its top-left margins. The path and the modified flag are the caller's.
void RemplacerDocument(const PlaceDocument& place, DocumentCircuit document);

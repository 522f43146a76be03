#pragma once

#include "core/documents/DocumentCircuit.h"
#include "core/common/EcrivainItems.h"

// Writes a circuit document: the header, the circuit information, the work
// area, the components, the tracks with their nodes; in the current format
// (version 2) then the copper texts, the dossier settings and the trailing
// text. The previous format writes header version 1 and ends after the last
// track. A list or a text too long for a file leaves the writer in error.
void EcrireDocument(EcrivainItems& ecrivain, const DocumentCircuit& document, bool AncienFormat);

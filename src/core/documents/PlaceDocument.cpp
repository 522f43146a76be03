/*
 * Moves the open document between the program state and a standalone DocumentCircuit.
 * PlaceDocumentDe binds references into EtatApplication, CopierDocument builds a document for the
 * writer from them, and RemplacerDocument moves a read document back into them. A PlaceDocument
 * holds only references, so it must not outlive that state.
 */
#include "core/documents/PlaceDocument.h"

#include "core/model/EtatApplication.h"

#include <utility>

namespace {

// The work area and margins, between the circuit state and a document.
template <class Source, class Cible>
void CopierZoneTravail(const Source& source, Cible& cible)
{
    // The same six fields serve both directions, so the writer and the reader keep the same work
    // area.
    cible.TailleX = source.TailleX;
    cible.TailleY = source.TailleY;
    cible.MargeX1 = source.MargeX1;
    cible.MargeY1 = source.MargeY1;
    cible.MargeX2 = source.MargeX2;
    cible.MargeY2 = source.MargeY2;
}

} // namespace

PlaceDocument PlaceDocumentDe(EtatApplication& etat)
{
    return {etat.Circuit,     etat.Vue,           etat.InfosCircuit,   etat.HtmlData,
            etat.TexteFinKRB, etat.NomFichierKRB, etat.DocumentModifie};
}

DocumentCircuit CopierDocument(const PlaceDocument& place)
{
    DocumentCircuit document{
        .InfosCircuit = place.InfosCircuit,
        .Liste_Composant = place.Circuit.Liste_Composant,
        .Liste_Piste = place.Circuit.Liste_Piste,
        .Liste_TexteCuivre = place.Circuit.Liste_TexteCuivre,
        .HtmlData = place.HtmlData,
        .TexteFinKRB = place.TexteFinKRB,
    };
    // The work area is taken from the circuit state, where the board lists also live.
    CopierZoneTravail(place.Circuit, document);
    return document;
}

void RemplacerDocument(const PlaceDocument& place, DocumentCircuit document)
{
    // Writing through a const PlaceDocument is possible because each of its members is a
    // reference.
    EtatCircuit& circuit = place.Circuit;
    place.InfosCircuit = std::move(document.InfosCircuit);
    CopierZoneTravail(document, circuit);
    circuit.Liste_Composant = std::move(document.Liste_Composant);
    circuit.Liste_Piste = std::move(document.Liste_Piste);
    circuit.Liste_TexteCuivre = std::move(document.Liste_TexteCuivre);
    place.HtmlData = std::move(document.HtmlData);
    place.TexteFinKRB = std::move(document.TexteFinKRB);
    // This runs after the work area is copied, so the origin takes the new document's margins
    // rather than the old ones.
    place.Vue.OrigineX = circuit.MargeX1;
    place.Vue.OrigineY = circuit.MargeY1;
}

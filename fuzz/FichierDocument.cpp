// Opens and inserts a circuit document from a file on disk, as File > Open
// and Edit > "Insérer un fichier..." do, on a board that already holds a
// document, with the small library of fuzz/programme loaded the way start-up
// loads one, so that component records find their types and are kept.
//
// Opening: a refused or damaged file shows exactly one message and leaves the
// open document, its path and its modified flag as they were; a file read
// whole shows none and saves, in either format, to bytes that open again
// whole and save to the very same bytes.
// Insertion: a refused header shows one message and changes nothing; a file
// read shows at most one message (none when it also opened whole), never
// touches the board, and records in the undo sets a copy of every object it
// puts in the clipboard.
#include "SoutienFuzz.h"

#include "core/documents/ChargerTypesCompo.h"
#include "core/documents/CommandesDocument.h"
#include "core/documents/EcrivainDocument.h"
#include "core/editor/PlateauSelection.h"
#include "core/editor/InsertionDocument.h"
#include "core/model/EtatApplication.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The library and the document every input starts from, read once.
struct Depart {
    Liste<TypeCompo> types;
    DocumentCircuit document;

    Depart()
    {
        const Langue langue;
        BoiteMessageEnregistree boite;
        Exiger(ChargerTypesCompo(TOBRIK_FUZZ_PROGRAMME, types, false, langue, boite).Suite ==
               SuiteProgramme::Continuer);
        EtatApplication app;
        app.Circuit.Liste_TypeCompo = types;
        Exiger(Lecture_KRB(TOBRIK_TEST_DATA_DIR "/editor/carte.krb", Place(app), langue, boite).Issue ==
               IssueLecture::Lu);
        Exiger(boite.appels.empty() && !app.Circuit.Liste_Composant.empty());
        document = CopierDocument(Place(app));
    }

    static PlaceDocument Place(EtatApplication& app)
    {
        return {app.Circuit, app.Vue, app.InfosCircuit, app.HtmlData, app.TexteFinKRB, app.NomFichierKRB,
                app.DocumentModifie};
    }

    // A program state with the library loaded, the document open and modified,
    // something in the clipboard and an action to undo.
    void Preparer(EtatApplication& app) const
    {
        app.Circuit.Liste_TypeCompo = types;
        RemplacerDocument(Place(app), document);
        app.NomFichierKRB = "precedent.krb";
        app.DocumentModifie = true;
        EtatCircuit& c = app.Circuit;
        c.Liste_PistePP.push_back(std::make_shared<Piste>(*c.Liste_Piste.front()));
        c.Liste_CompoNouveau.push_back(c.Liste_Composant.front());
        c.Liste_CompoAncien.push_back(std::make_shared<Composant>(*c.Liste_Composant.front()));
    }
};

std::string OctetsObjets(const Liste<Composant>& composants, const Liste<Piste>& pistes,
                         const Liste<TexteCuivre>& textes)
{
    DocumentCircuit document;
    document.Liste_Composant = composants;
    document.Liste_Piste = pistes;
    document.Liste_TexteCuivre = textes;
    EcrivainItems ecrivain;
    EcrireDocument(ecrivain, document, false);
    return ecrivain.Octets();
}

// The open document as it would be saved, with what the file commands keep
// beside it.
std::string EmpreinteDocument(EtatApplication& app)
{
    EcrivainItems ecrivain;
    EcrireDocument(ecrivain, CopierDocument(Depart::Place(app)), false);
    return ecrivain.Octets() + '|' + app.NomFichierKRB + '|' + std::to_string(app.DocumentModifie) + '|' +
           std::to_string(app.Vue.OrigineX) + ',' + std::to_string(app.Vue.OrigineY);
}

std::string EmpreintePressePapiers(const EtatCircuit& c)
{
    return OctetsObjets(c.Liste_CompoPP, c.Liste_PistePP, c.Liste_TxtCUPP);
}

std::string EmpreinteUndo(const EtatCircuit& c)
{
    return OctetsObjets(c.Liste_CompoAncien, c.Liste_PisteAncien, c.Liste_TxtCUAncien) +
           OctetsObjets(c.Liste_CompoNouveau, c.Liste_PisteNouveau, c.Liste_TxtCUNouveau);
}

// Saves the open document, opens what was saved in a fresh state, saves that
// too: both saves must give the same bytes.
void VerifierSauvegardes(EtatApplication& app, const Depart& depart, bool ancienFormat)
{
    const std::filesystem::path dossier = SousDossierFuzz("sauvegardes");
    BoiteMessageEnregistree boite;
    Exiger(Sauve(dossier / "premiere.krb", ancienFormat, Depart::Place(app), app.Langue, boite));
    EtatApplication relue;
    depart.Preparer(relue);
    const OuvertureDocument ouverture = Lecture_KRB(dossier / "premiere.krb", Depart::Place(relue), relue.Langue, boite);
    Exiger(ouverture.Issue == IssueLecture::Lu && ouverture.ComposantsInconnus.empty());
    Exiger(Sauve(dossier / "seconde.krb", ancienFormat, Depart::Place(relue), relue.Langue, boite));
    Exiger(boite.appels.empty());
    Exiger(OctetsFichier(dossier / "premiere.krb") == OctetsFichier(dossier / "seconde.krb"));
}

IssueLecture Ouvrir(const std::filesystem::path& fichier, const Depart& depart)
{
    EtatApplication app;
    depart.Preparer(app);
    const std::string avant = EmpreinteDocument(app);
    BoiteMessageEnregistree boite;
    const OuvertureDocument ouverture = Lecture_KRB(fichier, Depart::Place(app), app.Langue, boite);
    if (ouverture.Issue != IssueLecture::Lu) {
        Exiger(boite.appels.size() == 1 && ouverture.ComposantsInconnus.empty());
        Exiger(EmpreinteDocument(app) == avant);
        return ouverture.Issue;
    }
    Exiger(boite.appels.empty());
    Exiger(app.NomFichierKRB == fichier.string() && !app.DocumentModifie);
    for (const auto& composant : app.Circuit.Liste_Composant)
        Exiger(composant->typec != nullptr);
    VerifierSauvegardes(app, depart, false);
    VerifierSauvegardes(app, depart, true);
    return ouverture.Issue;
}

void Inserer(const std::filesystem::path& fichier, const Depart& depart, IssueLecture ouverture)
{
    EtatApplication app;
    depart.Preparer(app);
    const std::string document = EmpreinteDocument(app);
    const std::string pressePapiers = EmpreintePressePapiers(app.Circuit);
    const std::string undo = EmpreinteUndo(app.Circuit);
    BoiteMessageEnregistree boite;
    DessinSelectionEnregistre fenetre(app.Circuit);
    AiguillageSouris souris(app, fenetre, boite);
    const ResultatInsertion insertion = InsererDocument(fichier, souris, app, boite);
    Exiger(EmpreinteDocument(app) == document);
    // A damaged file that gives nothing pastes nothing, as a refused one.
    Exiger(!insertion.Coller || ouverture != IssueLecture::Refuse);
    if (!insertion.Coller) {
        Exiger(ouverture != IssueLecture::Lu);
        Exiger(boite.appels.size() == 1);
        Exiger(EmpreintePressePapiers(app.Circuit) == pressePapiers && EmpreinteUndo(app.Circuit) == undo);
        return;
    }
    Exiger(boite.appels.size() <= (ouverture == IssueLecture::Lu ? 0u : 1u));
    const EtatCircuit& c = app.Circuit;
    Exiger(c.Liste_CompoNouveau.empty() && c.Liste_PisteNouveau.empty() && c.Liste_TxtCUNouveau.empty());
    Exiger(OctetsObjets(c.Liste_CompoAncien, c.Liste_PisteAncien, c.Liste_TxtCUAncien) ==
           EmpreintePressePapiers(c));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Depart depart;
    const std::filesystem::path fichier = DossierFuzz().Ecrire("entree.krb", Octets(data, size));
    Inserer(fichier, depart, Ouvrir(fichier, depart));
    return 0;
}

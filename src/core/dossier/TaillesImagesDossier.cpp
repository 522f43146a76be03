/*
 * Checks, before any picture is drawn, whether a picture of the dossier would be too large, and
 * reports the first one that is. EtendueImageCircuit is asked for each picture's extent at its
 * scale, and an ErreurRendu marks that picture refused. The sides shown are the board's sides
 * times the scale, each rounded by ArrondiPair.
 */
#include "core/dossier/TaillesImagesDossier.h"

#include "core/common/Arrondi.h"
#include "core/common/BoiteMessage.h"
#include "core/dossier/ImagesDossier.h"
#include "core/dossier/ReglagesDossier.h"
#include "core/language/Langue.h"
#include "core/model/EtatCircuit.h"
#include "core/render/CadreRendu.h"
#include "core/render/ErreurRendu.h"

std::optional<ImageTropGrande> VerifierTaillesImages(const std::vector<ImageDossier>& images,
                                                     const EtatCircuit& circuit)
{
    // Pictures are tried in list order, and the first refused one ends the check, so the message
    // names one picture only.
    for (const ImageDossier& image : images) {
        try {
            EtendueImageCircuit(circuit, image.Echelle);
        } catch (const ErreurRendu&) {
            // The same sides as the picture's, unbounded, for the message.
            return ImageTropGrande{image.Nom, ArrondiPair(circuit.TailleX * static_cast<double>(image.Echelle)),
                                   ArrondiPair(circuit.TailleY * static_cast<double>(image.Echelle))};
        }
    }
    return std::nullopt;
}

std::string MessageImageTropGrande(const ImageTropGrande& refus, const Langue& langue)
{
    return langue.MessageLangue("DossierHTML", "ImageTropGrande1") + refus.Nom +
           langue.MessageLangue("DossierHTML", "ImageTropGrande2") + std::to_string(refus.Largeur) + " x " +
           std::to_string(refus.Hauteur) + langue.MessageLangue("DossierHTML", "ImageTropGrande3");
}

bool RefuserImagesTropGrandes(const ReglagesDossier& reglages, const EtatCircuit& circuit, float EchelleBase,
                              const Langue& langue, BoiteMessage& boite)
{
    const Html_Data& d = reglages.Html;
    const auto refus =
        VerifierTaillesImages(ImagesDossier(d, Coche(reglages.Chk_Bmp), d.Txt6_Racine, EchelleBase), circuit);
    if (!refus)
        return false;
    // The caller gets true, meaning the run must stop, only after the message has been shown with
    // a single OK button.
    boite.Afficher(MessageImageTropGrande(*refus, langue), langue.MessageLangue("DossierHTML", "TermErrT"),
                   BoutonsMessage::OK);
    return true;
}

#include "core/dossier/EtapesDossier.h"

#include "core/dossier/ImagesDossier.h"
#include "core/dossier/ReglagesDossier.h"

// Counts the run's steps by adding the fixed two to the image steps and to each sub-step a checked
// box enables.
int NombreEtapesDossier(const ReglagesDossier& reglages)
{
    const Html_Data& h = reglages.Html;
    int etapes = 2 + NombreEtapesImages(h);
    if (Coche(h.Chk2_Schema))
        etapes += 1 + Coche(h.Chk2_ImApercu) + Coche(h.Chk2_ImSchema);
    if (Coche(h.Chk5_Nomenclature))
        etapes += 1;
    if (Coche(h.Chk5_Telechargement))
        etapes += 1 + Coche(h.Chk5_KRB) + Coche(h.Chk5_KRT) + Coche(h.Chk5_Plus);
    return etapes;
}

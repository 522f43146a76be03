/*
 * Drives the host's overall bar one step at a time and shows each step's task label in the run's
 * language.
 */
#include "core/dossier/AvancementDossier.h"

#include "core/dossier/HoteDossier.h"
#include "core/language/Langue.h"

AvancementDossier::AvancementDossier(HoteDossier& hote, const Langue& langue, int nombreEtapes)
    : Hote(hote), langue(langue), Maximum(nombreEtapes)
{
    // The bar opens at 1 of Maximum, with the start counted as the first step already done.
    Hote.ProgressionGenerale(Valeur, Maximum);
}

void AvancementDossier::Tache(const CleMessage& cle)
{
    Hote.AfficherTache(langue.MessageLangue(cle));
}

void AvancementDossier::Etape(const CleMessage& cle)
{
    // The count rises before the bar is redrawn, so the n-th Etape after construction shows n + 1.
    ++Valeur;
    Hote.ProgressionGenerale(Valeur, Maximum);
    Tache(cle);
}

/*
 * Connects the three print actions of Lanceurs to their handlers and enables them, then opens each
 * print dialog on demand. The Typ and Imp dialogs are refused for an empty board, with a message.
 * The info sheet has no such check. Each dialog is created on first use and shown with Show1, and
 * it is released once Decharge reports it unloaded, so the next click builds it again.
 */
#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/documents/CircuitVide.h"
#include "core/model/EtatApplication.h"
#include "ui/output/ImpImpr.h"
#include "ui/output/InfosImpr.h"
#include "ui/output/TypImpr.h"

#include <QAction>

void Tobrik::ConnecterImpression()
{
    connect(Lanceurs.Menu_FichierImprimerTyp, &QAction::triggered, this, [this] { Menu_FichierImprimerTyp_Click(); });
    connect(Lanceurs.Menu_FichierImprimerImp, &QAction::triggered, this, [this] { Menu_FichierImprimerImp_Click(); });
    Lanceurs.Menu_FichierImprimerTyp->setEnabled(true);
    Lanceurs.Menu_FichierImprimerImp->setEnabled(true);
    connect(Lanceurs.Menu_FichierImprimerInfos, &QAction::triggered, this, [this] { Menu_FichierImprimerInfos_Click(); });
    Lanceurs.Menu_FichierImprimerInfos->setEnabled(true);
}

bool Tobrik::ImpressionPossible()
{
    // Returns true with no message when the board has content; otherwise it shows the print error
    // and returns false.
    if (!CircuitVide(etat_.Circuit))
        return true;
    boite_.Afficher(etat_.Langue.MessageLangue("Tobrik", "ImprimerErreurMsg"),
                    etat_.Langue.MessageLangue("Tobrik", "ImprimerErreurTitre"), BoutonsMessage::OK);
    return false;
}

void Tobrik::Menu_FichierImprimerTyp_Click()
{
    if (!ImpressionPossible())
        return;
    if (!typImpr_)
        typImpr_ = std::make_unique<TypImpr>(Services(), this);
    typImpr_->Show1();
    // Checked after Show1 returns; the dialog is kept between uses unless it was unloaded.
    if (typImpr_->Decharge())
        typImpr_.reset();
}

void Tobrik::Menu_FichierImprimerImp_Click()
{
    if (!ImpressionPossible())
        return;
    if (!impImpr_)
        impImpr_ = std::make_unique<ImpImpr>(Services(), this);
    impImpr_->Show1();
    if (impImpr_->Decharge())
        impImpr_.reset();
}

// An empty board has its sheet too: no check before opening.
void Tobrik::Menu_FichierImprimerInfos_Click()
{
    if (!infosImpr_)
        infosImpr_ = std::make_unique<InfosImpr>(Services(), this);
    infosImpr_->Show1();
    if (infosImpr_->Decharge())
        infosImpr_.reset();
}

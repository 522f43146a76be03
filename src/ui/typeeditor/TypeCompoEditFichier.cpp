/*
 * Implements the editor's File menu (new, open, save and save as) and the shared steps that fill
 * and select both ID lists. The unsaved-changes flag is the Save entry's enabled state: a new
 * library sets it, and a successful read or write clears it. Save writes to the library's own file
 * only when it has one, that file is not the built-in library and FichierEnPlace accepts it;
 * otherwise it falls back to Save As, which also refuses the built-in file. NomFichierKRT changes
 * only on New and after a successful open or write.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/BoiteMessage.h"
#include "core/common/ChoixFichier.h"
#include "core/documents/EcritureKRT.h"
#include "core/documents/FichierEnPlace.h"
#include "core/documents/FichiersBibliotheques.h"
#include "core/documents/LireFichierKRT.h"
#include "core/language/SignalerEchecEcriture.h"
#include "core/model/EtatApplication.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/Mess.h"
#include "ui/common/ReglerControle.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <system_error>

void TypeCompoEdit::RemplirListesID()
{
    QStringList ids;
    QStringList idsAlias;
    // Both lists are filled in library order, so entry i of each is type i.
    for (const auto& type : Liste_TypeCompoEdit) {
        ids << QString::fromStdString(type->ID);
        idsAlias << QString::fromStdString(type->ID_Alias);
    }
    RemplirControle(*Choix_ID, ids);
    RemplirControle(*Choix_ID_Alias, idsAlias);
}

void TypeCompoEdit::SelectionnerType(int index)
{
    ReglerControle(*Choix_ID, index);
    // DCIAC is held true only around the English selection, so its handler does not echo it back.
    // The earlier value is restored, so a caller that had already set it, such as M_FichierOuvrir,
    // keeps it set.
    const bool garde = DCIAC;
    DCIAC = true;
    ReglerControle(*Choix_ID_Alias, index);
    DCIAC = garde;
}

void TypeCompoEdit::M_FichierNouveau_Click()
{
    if (!ConfirmerPerte("FichierNouveauMsg", "FichierNouveauTitre"))
        return;
    Liste_TypeCompoEdit.clear();
    RemplirControle(*Choix_ID_Alias, {});
    RemplirControle(*Choix_ID, {});
    RemplirControle(*Choix_Solide, {});
    RemplirControle(*Choix_Pastille, {});
    NomFichierKRT.clear();
    // A new empty library counts as unsaved. Its empty NomFichierKRT then makes Save ask for a
    // name.
    M_FichierEnregistrer->setEnabled(true);
    TitreADJ();
}

void TypeCompoEdit::M_FichierOuvrir_Click()
{
    if (!ConfirmerPerte("FichierOuvrirMsg", "FichierOuvrirTitre"))
        return;
    const std::string chemin = services_.Fichiers->SFichier(1, "*.krt");
    // An empty path means the user cancelled the file choice.
    if (chemin.empty())
        return;
    // Read apart first: a file the reader refuses or finds damaged (it says
    // why) leaves the edited library, its name and its state as they were,
    // so that a later Save cannot write over the refused file.
    Liste<TypeCompo> lus;
    const LectureFichierKRT lecture =
        LireFichierKRT(chemin, lus, false, services_.Etat.Langue, services_.Boite);
    if (lecture.Etat != EtatLectureKRT::Lue)
        return;
    Liste_TypeCompoEdit = std::move(lus);
    // Held true while the lists are cleared, refilled and the last type is selected.
    DCIAC = true;
    RemplirControle(*Choix_Pastille, {});
    RemplirControle(*Choix_Solide, {});
    RemplirListesID();
    if (!Liste_TypeCompoEdit.empty())
        SelectionnerType(static_cast<int>(Liste_TypeCompoEdit.size()) - 1);
    DCIAC = false;
    Actu_TypeCompo();
    // The read succeeded but the reader reported problems, so the report is shown after the
    // library is already displayed.
    if (!lecture.Rapport.empty()) {
        mess_->DefinirTexte(Mot("OuvrirKrtPb1") + "\r\n\r\n" + lecture.Rapport);
        services_.Afficheur.Afficher(*mess_);
    }
    // The name is recorded and the flag cleared only here, after a good read.
    NomFichierKRT = chemin;
    M_FichierEnregistrer->setEnabled(false);
    TitreADJ();
}

void TypeCompoEdit::M_FichierEnregistrer_Click()
{
    // With no file name, or with the built-in library (RefuserFichierDAT says so first), the user
    // is asked for another path.
    if (NomFichierKRT.empty() || RefuserFichierDAT(NomFichierKRT)) {
        M_FichierEnregistrerSous_Click();
        return;
    }
    // When FichierEnPlace refuses the current file, the code falls back to Save As.
    if (FichierEnPlace(NomFichierKRT, services_.Etat.Langue, services_.Boite)) {
        SauveKRT(NomFichierKRT);
        return;
    }
    M_FichierEnregistrerSous_Click();
}

void TypeCompoEdit::M_FichierEnregistrerSous_Click()
{
    const std::string chemin = services_.Fichiers->SFichier(2, "*.krt");
    // A cancelled choice writes nothing, and so does the built-in file, after its message.
    if (!chemin.empty() && !RefuserFichierDAT(chemin))
        SauveKRT(chemin);
}

bool TypeCompoEdit::RefuserFichierDAT(const std::filesystem::path& chemin)
{
    if (!EstFichierDATProgramme(chemin, services_.DossierProgramme))
        return false;
    services_.Boite.Afficher(Mot("FichierDATMsg"), Mot("FichierDATTitre"), BoutonsMessage::OK);
    return true;
}

void TypeCompoEdit::SauveKRT(const std::filesystem::path& chemin)
{
    const std::error_code erreur = EcrireFichierKRT(chemin, Liste_TypeCompoEdit);
    if (erreur == std::errc::value_too_large) {
        // The counts read back as 16 bits: such a library would not open.
        services_.Boite.Afficher(Mot("TropDElementsMsg"), Mot("TropDElementsTitre"), BoutonsMessage::OK);
    } else if (erreur) {
        // For any other write error the file name and the Save flag stay as they were, so the
        // library still counts as unsaved.
        SignalerEchecEcriture(chemin, erreur, services_.Etat.Langue, services_.Boite);
    } else {
        // After a successful write, the written path becomes the library's file.
        NomFichierKRT = chemin.string();
        M_FichierEnregistrer->setEnabled(false);
        TitreADJ();
    }
}

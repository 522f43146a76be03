#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/language/NomsAlias.h"
#include "core/model/EtatApplication.h"
#include "ui/common/EspaceEcran.h"
#include "ui/common/InfoProjet.h"
#include "ui/common/Mess.h"
#include "ui/common/OuvreurPagesQt.h"
#include "ui/common/PrioriteMenus.h"
#include "ui/common/Select_File.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/editor/ChoixCoefPast.h"
#include "ui/editor/Pres.h"
#include "ui/editor/PressePapiersQt.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/common/AfficheurModal.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>

Tobrik::Tobrik(const ServicesFenetres& services)
    : etat_(services.Etat), dossierProgramme_(services.DossierProgramme), boite_(services.Boite),
      afficheur_(services.Afficheur), Aiguillage(etat_, *this, boite_),
      choixLangue_(etat_.Langue, dossierProgramme_, afficheur_, this), sortie_(etat_, dossierProgramme_, boite_, *this),
      select_File_(services.Fichiers ? nullptr : std::make_unique<Select_File>(services, this)),
      choixFichier_(services.Fichiers ? *services.Fichiers : *select_File_),
      ouvreurPagesQt_(services.Pages ? nullptr : std::make_unique<OuvreurPagesQt>()),
      ouvreurPages_(services.Pages ? *services.Pages : *ouvreurPagesQt_),
      mess_(std::make_unique<Mess>(etat_.Langue, etat_.Espace.EspaceTravail, this)),
      infoProjet_(std::make_unique<InfoProjet>(Services(), this)),
      espaceEcran_(std::make_unique<EspaceEcran>(Services(), this)),
      pres_(std::make_unique<Pres>()), pressePapiersQt_(std::make_unique<PressePapiersQt>()),
      pressePapiers_(pressePapiersQt_.get())
{
    setObjectName("Tobrik");
    setWindowTitle("Tobrik");
    CreerMenus();
    PrioriteMenus::Installer(*this);
    CreerControles();
    AfficherReglages();
    ActualiserEnregistrer();
    // The exit asks an open editor to close, and stops when it refuses.
    sortie_.FermerTypeCompoEdit = [this] {
        return typeCompoEdit_ && typeCompoEdit_->isVisible() && typeCompoEdit_->FermerTypeCompoEdit();
    };
}

Tobrik::~Tobrik() = default;

ServicesFenetres Tobrik::Services() { return {etat_, dossierProgramme_, boite_, afficheur_, &choixFichier_, &ouvreurPages_}; }

void Tobrik::closeEvent(QCloseEvent* evenement)
{
    // Closing takes the road of File > Quitter; the window goes only when the
    // exit ends the program.
    evenement->ignore();
    QuitterTobrik();
}

bool Tobrik::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == zoneClient_ && evenement->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(objet, evenement);
}

void Tobrik::Menu_FichierQuitter_Click() { QuitterTobrik(); }

void Tobrik::QuitterTobrik() { sortie_.QuitterTobrik(); }

void Tobrik::Menu_LangueChanger_Click()
{
    switch (choixLangue_.ChoisirLangue("TOBRIK")) {
    case ResultatChoixLangue::Chargee:
        traductionsQt_.Appliquer(etat_.Langue);
        etat_.NomsAlias = NomsAliasSelonLangue(etat_.Langue.NomLangue());
        if (typeCompoEdit_ && typeCompoEdit_->isVisible())
            typeCompoEdit_->LangueChangee();
        LireMotsFaceGrille();
        TextesInitiauxADJ();
        TraduireListes();
        // The layout fits the panels to the face list's new entries and
        // draws the previews' cover pane in the new language.
        Form_Resize();
        LabelGrilleADJ();
        LabelGrilleADJ2();
        RedessinerCircuit();
        break;
    case ResultatChoixLangue::Illisible:
        boite_.Afficher(etat_.Langue.MessageLangue("Tobrik", "LangueIllisibleMsg"),
                        etat_.Langue.MessageLangue("Tobrik", "LangueIllisibleTitre"), BoutonsMessage::OK);
        break;
    case ResultatChoixLangue::Inchangee:
        break;
    }
}

void Tobrik::LireMotsFaceGrille()
{
    MotFace = etat_.Langue.MessageLangue("Tobrik", "Face");
    MotGrille = etat_.Langue.MessageLangue("Tobrik", "Grille");
}

void Tobrik::DefinirTitre(const std::string& titre) { setWindowTitle(QString::fromStdString(titre)); }

void Tobrik::AfficherMess(const std::string& texte)
{
    mess_->DefinirTexte(texte);
    afficheur_.Afficher(*mess_);
}

void Tobrik::Menu_AffichageEcran_Click() { espaceEcran_->SetWorkArea(); }

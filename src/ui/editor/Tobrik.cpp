/*
 * Builds the main window and wires it to the services it was given. For the file chooser, page
 * opener and printers, a service passed in is used; otherwise the window makes its own. Closing
 * the window and File > Quitter both go through SortieTobrik, which reads the editing state and
 * the type editor through lambdas set here. The language command, the search windows and several
 * tool windows are handled here too. Tool windows are either kept once made, or dropped and
 * rebuilt after their close box unloads them.
 */
#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/language/NomsAlias.h"
#include "core/model/EtatApplication.h"
#include "ui/common/EspaceEcran.h"
#include "ui/common/ImprimantesQt.h"
#include "ui/common/Gestionnaire.h"
#include "ui/common/GestionnaireKRT.h"
#include "ui/common/PrefCouleurs.h"
#include "ui/common/InfoProjet.h"
#include "core/view3d/EnregistrerFichier3DG.h"
#include "core/view3d/ListeObjets3D.h"
#include "ui/view3d/Fenetres3D.h"
#include "ui/common/Mess.h"
#include "ui/common/OuvreurPagesQt.h"
#include "ui/common/PrioriteMenus.h"
#include "ui/common/Select_File.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/dossier/DossierHTML.h"
#include "ui/dossier/Nomenclature.h"
#include "ui/editor/ChoixCoefPast.h"
#include "ui/editor/ChoixTaille.h"
#include "ui/editor/Pres.h"
#include "ui/editor/Props.h"
#include "ui/editor/PressePapiersQt.h"
#include "ui/output/ImpImpr.h"
#include "ui/output/InfosImpr.h"
#include "ui/output/TypImpr.h"
#include "ui/macros/MacroEdit.h"
#include "ui/output/Sauver_Gif.h"
#include "ui/output/Sauver_TyponGif.h"
#include "ui/editor/TexteCuEdit.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/common/AfficheurModal.h"

#include <QCloseEvent>
#include <QLabel>
#include <QEvent>
#include <QFrame>

// Members are built in declaration order. Each chosen reference (choixFichier_, ouvreurPages_,
// imprimantes_) is declared after the owned object it may bind to, so it never refers to an
// unbuilt one. Services() is called in later initializers, and it reads only members that are
// already built by then.
Tobrik::Tobrik(const ServicesFenetres& services)
    : etat_(services.Etat), dossierProgramme_(services.DossierProgramme), boite_(services.Boite),
      afficheur_(services.Afficheur), Aiguillage(etat_, *this, boite_),
      choixLangue_(etat_.Langue, dossierProgramme_, afficheur_, this), sortie_(etat_, dossierProgramme_, boite_, *this),
      select_File_(services.Fichiers ? nullptr : std::make_unique<Select_File>(services, this)),
      choixFichier_(services.Fichiers ? *services.Fichiers : *select_File_),
      ouvreurPagesQt_(services.Pages ? nullptr : std::make_unique<OuvreurPagesQt>()),
      ouvreurPages_(services.Pages ? *services.Pages : *ouvreurPagesQt_),
      imprimantesQt_(services.Impression ? nullptr : std::make_unique<ImprimantesQt>(etat_.Langue, choixFichier_)),
      imprimantes_(services.Impression ? *services.Impression : *imprimantesQt_),
      systemeDossiers_(*services.Dossiers),
      mess_(std::make_unique<Mess>(etat_.Langue, etat_.Espace.EspaceTravail, this)),
      infoProjet_(std::make_unique<InfoProjet>(Services(), this)),
      espaceEcran_(std::make_unique<EspaceEcran>(Services(), this)),
      prefCouleurs_(std::make_unique<PrefCouleurs>(Services(), *this, this)),
      pres_(std::make_unique<Pres>()),
      choixTaille_(std::make_unique<ChoixTaille>(etat_.Langue, etat_.Espace.EspaceTravail, this)),
      pressePapiersQt_(std::make_unique<PressePapiersQt>()),
      pressePapiers_(pressePapiersQt_.get()), fenetres3D_(std::make_unique<Fenetres3D>(Services(), this))
{
    // The scene's objects are cleared before the scene itself is released.
    sortie_.LibererScene3D = [this] {
        if (etat_.Scene3D)
            etat_.Scene3D->Objets.clear();
        etat_.Scene3D.reset();
    };
    setObjectName("Tobrik");
    setWindowTitle("Tobrik");
    CreerMenus();
    ConnecterImpression();
    PrioriteMenus::Installer(*this);
    // AfficherReglages sets the guides on ImagePCB as well as the menu check marks, so it must
    // come after both CreerMenus and CreerControles.
    CreerControles();
    AfficherReglages();
    ActualiserEnregistrer();
    // These lambdas capture this. The exit reads the mouse state at the moment it runs, not a
    // copy.
    sortie_.AccepterCommande = [this] { return Aiguillage.AccepterCommande(); };
    sortie_.ObjetEnConstruction = [this] { return Aiguillage.ObjetEnConstruction(); };
    // The exit asks an open editor to close, and stops when it refuses.
    sortie_.FermerTypeCompoEdit = [this] {
        // False when no type editor exists or it is hidden; otherwise the editor's own answer to
        // FermerTypeCompoEdit.
        return typeCompoEdit_ && typeCompoEdit_->isVisible() && typeCompoEdit_->FermerTypeCompoEdit();
    };
}

Tobrik::~Tobrik()
{
    // Gone before the members that their destruction writes to.
    delete gestionnaire_;
    delete gestionnaireKRT_;
}

ServicesFenetres Tobrik::Services()
{
    // The services returned carry the file chooser, page opener and printers this window settled
    // on, whether they came from outside or are its own.
    return {etat_, dossierProgramme_, boite_, afficheur_, &choixFichier_, &ouvreurPages_,
            &imprimantes_, &systemeDossiers_};
}

void Tobrik::closeEvent(QCloseEvent* evenement)
{
    // Closing takes the road of File > Quitter; the window goes only when the
    // exit ends the program.
    evenement->ignore();
    QuitterTobrik();
}

bool Tobrik::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only resizes of the client area trigger the layout. Every event still goes on to the base
    // filter.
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
        // Only a language that actually loaded is applied to the Qt translations.
        traductionsQt_.Appliquer(etat_.Langue);
        break;
    case ResultatChoixLangue::Illisible:
        boite_.Afficher(etat_.Langue.MessageLangue("Tobrik", "LangueIllisibleMsg"),
                        etat_.Langue.MessageLangue("Tobrik", "LangueIllisibleTitre"), BoutonsMessage::OK);
        break;
    case ResultatChoixLangue::Inchangee:
        break;
    }
    // The naming follows the language loaded, whichever way the chooser ended.
    etat_.NomsAlias = NomsAliasSelonLangue(etat_.Langue.NomLangue());
    AppliquerLangue();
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

void Tobrik::Menu_AffichageCouleurs_Click() { prefCouleurs_->Show1(); }

namespace {

// Shows a search window, creating it when it is not loaded; a window that is
// open comes back as it was.
template <class Fenetre, class Action>
void MontrerRecherche(Fenetre*& fenetre, const ServicesFenetres& services, Action action, QWidget* parent)
{
    // Once the window has been destroyed, the pointer is null again, so the next call creates a
    // new window.
    if (!fenetre) {
        fenetre = new Fenetre(services, action, parent);
        // The lambda writes through a reference to the member pointer of Tobrik. Using parent as
        // the context ends the connection when the parent is destroyed.
        QObject::connect(fenetre, &QObject::destroyed, parent, [&fenetre] { fenetre = nullptr; });
    }
    fenetre->Montrer();
}

} // namespace

void Tobrik::Menu_FichierGestionnaire_Click()
{
    // The manager opens the chosen file in place of the board, asking with the manager's own
    // message keys.
    MontrerRecherche(gestionnaire_, Services(), [this](const std::filesystem::path& chemin) {
        OuvrirDocument(chemin, CleMessage{"Gestionnaire", "FichierOuvrirMsg"},
                       CleMessage{"Gestionnaire", "FichierOuvrirTitre"});
    }, this);
}

void Tobrik::Menu_FichierGestionnaireKRT_Click()
{
    MontrerRecherche(gestionnaireKRT_, Services(),
                     [this](const std::filesystem::path& chemin) { AjouterFichierKRT(chemin); }, this);
}
void Tobrik::Menu_AffichageVue3D_Click() { fenetres3D_->Menu_AffichageVue3D_Click(); }

void Tobrik::Menu_AffichageNomenclature_Click(bool Verif)
{
    // The nomenclature window is made once and kept for later calls.
    if (!nomenclature_)
        nomenclature_ = std::make_unique<Nomenclature>(Services(), *this, this);
    nomenclature_->Show1(Verif);
    // The board is redrawn each time the window returns.
    RedessinerCircuit();
}

void Tobrik::Menu_FichierEnregistrerHTML_Click()
{
    if (!dossierHTML_)
        dossierHTML_ = std::make_unique<DossierHTML>(Services(), this);
    dossierHTML_->Show1();
    // After Show1, a window whose close box unloaded it is dropped, so the next call builds a new
    // one.
    if (dossierHTML_->Decharge())
        dossierHTML_.reset();
}

void Tobrik::Menu_FichierEnregistrer3D_Click() { EnregistrerFichier3DG(etat_, choixFichier_, boite_); }

#pragma once

#include "core/documents/PlaceDocument.h"
#include "core/documents/SuiteProgramme.h"
#include "core/editor/FenetreCircuit.h"
#include "core/editor/ListesBibliotheques.h"
#include "core/editor/souris/AiguillageSouris.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/language/CleMessage.h"
#include "core/model/ReglagesAffichage.h"
#include "core/render/FenetreEditeur.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/editor/ControlesTobrik.h"
#include "ui/editor/SortieTobrik.h"
#include "ui/language/ChoixLangue.h"
#include "ui/language/TraductionsQt.h"

#include <QMainWindow>
#include <QPointF>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AfficheurModal;
class BoiteMessage;
class ChoixCoefPast;
class Nomenclature;
class ChoixTaille;
class DossierHTML;
class ChoixFichier;
class Fenetres3D;
class CommandesSelection;
class EspaceEcran;
class ImpImpr;
class InfosImpr;
class Imprimantes;
class ImprimantesQt;
class Gestionnaire;
class GestionnaireKRT;
class InfoProjet;
class MacroEdit;
class Mess;
class OuvreurPages;
class OuvreurPagesQt;
class PrefCouleurs;
class Pres;
class Props;
struct BullesProps;
class Sauver_Gif;
class Sauver_TyponGif;
class PressePapiers;
class PressePapiersQt;
class Select_File;
class TypImpr;
class TexteCuEdit;
class TypeCompoEdit;
struct DispositionTobrik;
struct EtatApplication;
struct LigneCommande;
struct PointSouris;

// The main window, the board editor and the program's start-up object. Its
// menus show the display settings as check marks; the settings themselves are
// the plain values of EtatApplication::Reglages and of the view parameters,
// which the handlers change and the menus mirror, so that renderers never read
// a widget. The class is spread over several files by concern: controls and
// layout, menus, display settings and status labels, start-up, document
// commands, the mouse on the board picture, the side panels of the modes,
// undo.
//
// It draws the mouse's ghosts for the editing logic into its board picture's
// back buffer, and answers the mouse modes for its controls (FenetreSouris).
// Other windows reach it only through FenetreCircuit; its controls are its
// own.
class Tobrik : public QMainWindow,
               public FenetreSouris,
               public FenetreCircuit,
               private ListesBibliotheques,
               private ControlesTobrik {
    Q_OBJECT
public:
    // Without a file chooser in the services, the program's own chooser
    // window answers the file questions.
    explicit Tobrik(const ServicesFenetres& services);
    ~Tobrik() override;

    // The start-up, from the workspace file to the documents of the command
    // line; Terminer when the built-in library is missing or damaged (already
    // reported).
    SuiteProgramme Form_Load(const LigneCommande& ligne);

    void RedessinerCircuit() override;
    ImageDessin& ImageEcran() override;
    void ImageADJ() override;
    void LabelZoomADJ() override;
    void LabelGrilleADJ() override;
    void LabelGrilleADJ2() override;
    void LabelLayerADJCoul() override;
    void ActualiserListesTypes() override;
    ListesBibliotheques& Bibliotheques() override;
    void CollerGroupe() override;
    void MarquerDocumentModifie() override;
    bool EditionEnCours() const override;
    // A refused or damaged file leaves the open document as it was.
    bool Lecture_KRB(const std::filesystem::path& Fichier) override;
    void ResetUndo() override;

    // Records a library from outside the program's folder and loads it for
    // the board, showing its clashes with the types already loaded.
    void AjouterFichierKRT(const std::filesystem::path& chemin);
    // Where "Copier l'image" puts the board picture; the system clipboard
    // unless a test gives its own.
    void UtiliserPressePapiers(PressePapiers& pressePapiers);
    SortieTobrik& Sortie() { return sortie_; }
    // The 3D viewer's windows.
    Fenetres3D& Fenetres3DCircuit() { return *fenetres3D_; }

protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Tests reach the controls and the mouse state through it.
    friend struct AccesTobrik;

    // ---------------------------------------------------------------- mouse
    // The board picture's mouse, with the button and modifiers as
    // BoutonsSouris and TouchesSouris bits and the position in pixels.
    void ImagePCB_MouseDown(int16_t bouton, int16_t touches, double x, double y);
    void ImagePCB_MouseMove(int16_t bouton, int16_t touches, double x, double y);
    void ImagePCB_MouseUp(int16_t bouton, int16_t touches, double x, double y);
    // A mode button pressed, refused while an action holds the mouse.
    void ImModeSouris_MouseDown(int index);
    // Buttons, panels, idle action and the Cut, Copy, Paste entries for
    // ModeSouris.
    void ModeSourisADJ();
    // Edit > "Annuler / Refaire".
    void M_EditionUndo_Click();

    // The place-component panel's handlers.
    void MC_ListeCateg_Click();
    void MC_ListeID_Click();
    void MC_CoefPast_MouseUp(QPointF position);
    void MC_CoefPastADJ(int16_t coefficient);
    // Appends to the category list every category of the loaded types not yet
    // listed, in their order, with the lists' handlers off; then selects the
    // first category (whose handler fills the type list when `remplirTypes`)
    // and the first type, and turns both handlers on.
    void RemplirListeCateg(bool remplirTypes);

    void Dessiner(const Composant& compo, int16_t mode) override;
    void Dessiner(const Piste& pist, int16_t mode) override;
    void Dessiner(TexteCuivre& txtcu, int16_t mode) override;
    void DessinerGroupeFlottant(int16_t mode, std::string_view selecteur) override;
    void DessinerGroupeDecale(std::string_view selecteur, int32_t dx, int32_t dy) override;
    void EffacerGroupeFlottant(std::string_view selecteur) override;
    void DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;

    // ---------------------------------------------------------------- document
    void Menu_FichierNouveau_Click();
    void Menu_FichierOuvrir_Click();
    void Menu_FichierEnregistrer_Click();
    void Menu_FichierEnregistrerSous_Click();
    void Menu_FichierEnregistrerAncien_Click();
    void Menu_FichierOuvrirKRT_Click();
    void Menu_FichierQuitter_Click();
    void Menu_FichierGestionnaire_Click();
    void Menu_FichierGestionnaireKRT_Click();
    void M_EditionInfos_Click();
    void Menu_FichierEnregistrerGIF_Click();
    void Menu_FichierEnregistrerTyponGIF_Click();
    void Menu_FichierEnregistrerHTML_Click();

    // ---------------------------------------------------------------- edit
    void MM_SelectTout_Click();
    void MM_SelectRien_Click();
    void MM_SelectStyleRect_Click();
    void MM_SelectStyleUn_Click();
    void MM_Deplacer_Click();
    void MM_Couper_Click();
    void MM_Copier_Click();
    void MM_Coller_Click();
    void MM_Supprimer_Click();
    void M_EditionCouper_Click();
    void M_EditionCopier_Click();
    void M_EditionColler_Click();
    void M_EditionInserer_Click();
    void Menu_EditionCopierImage_Click();
    void Menu_FichierActuKRT_Click();
    // Edit > "Taille du circuit...": the board's size and margins, the
    // objects following the left and top margins; refused while an edit is
    // under way.
    void Menu_EditionTaille_Click();
    // Macro > "Piste inductance...", "Piste résistance...", "Piste
    // condensateur...": the macro dialog on that page, then its tracks
    // pasted.
    void M_MacroChoix_Click(int16_t index);
    void Menu_FichierEnregistrer3D_Click();
    // Shows the component-type editor unless it is visible already.
    void M_EditionEditeurTypeCompo_Click();

    // The exit, for File > Quitter and the close box; the window stays when
    // it is refused.
    void QuitterTobrik();

    // ---------------------------------------------------------------- display
    void Menu_LayersNum_Click(int index);
    void Menu_LayersCompo_Click(ChoixSolides solides);
    void Menu_Texte_Click(ChoixTextes textes);
    void Menu_TexteT_Click(int16_t taille);
    void Menu_LayersTexteF_Click();
    void Menu_LayersTexteNoSplit_Click();
    void Menu_ZoomPas_Click(int16_t index);
    void Menu_GrillePas_Click(int16_t index);
    void Menu_GrilleVisible_Click();
    void Menu_GrilleOrigine_Click();
    void Menu_ToleranceVal_Click(int16_t index);
    void Menu_AffichageGuide_Click();
    void Menu_AffichageZoomPrev_Click();
    void Menu_AffichageEcran_Click();
    void Menu_AffichageCouleurs_Click();
    void Menu_AffichageVue3D_Click();
    // "Nomenclature..." and, with the duplicate check, "Vérifier les
    // références...".
    void Menu_AffichageNomenclature_Click(bool Verif);
    void M_EditionInfosDateAuto_Click();
    void M_EditionNumAuto_Click();
    void Menu_LangueChanger_Click();
    void Menu_LangueAnglais_Click();
    void Menu_LangueFrancais_Click();
    // Rebuilds what the language file cannot translate by itself: the texts
    // composed from translated words, the category and type lists in the
    // naming of `NomsAlias` (keeping their places; the chosen type stays),
    // and the open tool windows.
    void AppliquerLangue();
    void LabelZoom_Click();
    void LabelGrille_Click();
    void LabelLayer_MouseDown(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);

    // ---------------------------------------------------------------- help
    void Menu_AideAide_Click();
    void Menu_AideInternet_Click();
    void Menu_AideAPropos_Click();
    // Writes the donation page beside the program and opens it.
    void Menu_FichierDon_Click();

    void CreerMenus();
    void CreerControles();
    void CreerPanneauSelection();
    // After a selection command that set the action, when it was done: the
    // explanation of that action.
    void ExpliquerAction(bool faite);
    void ChoisirStyle(bool rectangle);
    CommandesSelection Commandes();
    void Form_Resize();
    void PlacerZonesVariables(const DispositionTobrik& disposition);
    // The status labels where the design puts them, the grid's as wide as
    // the captions of every step need in the language loaded, the labels
    // after it moved over by what it grew.
    void PlacerLabelsParams();
    void CreerPanneauComposant();
    // A side panel changed size: the place-component lists share its height.
    void OptionsMode_Resize(int index);
    // The place-component lists as wide as the names of the loaded types
    // need in the language in use, whichever category shows.
    void LargeurListesComposantADJ();
    void CreerPanneauPiste();
    // A face list with the four faces of a component, keeping its index.
    void RemplirFaces(QComboBox& liste);
    // The coefficient chosen in the popup opened at a release over a
    // coefficient box (position in the box), or the old one on cancel.
    int16_t ChoisirCoefPast(const QLineEdit& boite, QPointF position, int16_t ancien);

    // The pointer panel.
    void CreerPanneauPointeur();
    void MR_CoefPast_MouseUp(QPointF position);
    void MR_CoefPastADJ(int16_t coefficient);
    PanneauPointeur LirePanneauPointeur() const override;
    void MontrerPrisePointeur(const Piste& pist) override;
    void MontrerPrisePointeur(const Composant& compo, bool entier) override;
    void MontrerPrisePointeur(const TexteCuivre& txtcu) override;
    void EcrireAnglePointeur(int16_t angle) override;
    void AdjExplicationsPointeur() override;
    // The pointer's face list filled for a kind of object.
    enum class FacesPointeur { Aucune, Piste, Composant, Texte };
    void RemplirFacesPointeur(FacesPointeur faces, int16_t face, const QString& bulle);

    // The copper texts: their panel, the Edit-menu command and the editor.
    void CreerPanneauTexteCu();
    PanneauTexteCu LirePanneauTexteCu() const override;
    void EcrireAngleTexteCu(int16_t angle) override;
    void MasquerPanneauTexteCu() override;
    void M_EditionTexteCU_Click();
    // Fills the editor from the text, shows it, and on OK copies it back
    // (position, angle and selection kept) and marks the document modified.
    void EditerTexteCuivre(TexteCuivre& texte) override;
    void ProprietesPiste(Piste& pist) override;
    void ProprietesComposant(Composant& compo) override;
    // The Shift-click's property dialog, created at its first use.
    Props& FenetreProps();
    BullesProps BullesPanneaux() const;
    TexteCuEdit& EditeurTexteCu();
    void AfficherPosition(const PointSouris& point, bool clic) override;
    void ArreterPrev() override;
    PanneauComposant LirePanneauComposant() const override;
    void EcrirePanneauComposant(const PanneauComposant& panneau) override;
    PanneauPiste LirePanneauPiste() const override;
    // The editor view as it stands, for the renderers.
    FenetreEditeur Fenetre();
    // Puts the check marks of the menus in line with the display settings.
    void AfficherReglages();
    // Toggles a check-mark setting, then redraws when asked.
    void Basculer(bool& reglage, bool redessiner);
    // The enabled state of Save follows the document's modified flag.
    void ActualiserEnregistrer() override;
    void LireMotsFaceGrille();
    // The reference and value boxes' initial texts in the language in use;
    // a text the user has typed stays.
    void TextesInitiauxADJ();
    void DefinirTitre(const std::string& titre);
    void ChargerLangueDemarrage(const std::optional<std::filesystem::path>& langueReglages);
    void OuvrirLigneCommande(const LigneCommande& ligne);
    bool ConfirmerPerte(const CleMessage& texte, const CleMessage& titre);
    // Whether a command may replace the board: refused while objects are
    // lifted off it, then the question before a modified board is lost.
    bool AccepterRemplacement(const CleMessage& texte, const CleMessage& titre);
    // Opens a document found on disk in place of the board, asking first with
    // the caller's words.
    void OuvrirDocument(const std::filesystem::path& chemin, const CleMessage& texte, const CleMessage& titre);
    void SauverSous(const std::filesystem::path& chemin);
    void AfficherMess(const std::string& texte);
    PlaceDocument Place();
    // File > "Imprimer typon(s)..." and "Imprimer implantation...": refused
    // for an empty board; each dialog is made at its first use and again
    // after its close box unloaded it.
    void ConnecterImpression();
    void Menu_FichierImprimerTyp_Click();
    void Menu_FichierImprimerImp_Click();
    void Menu_FichierImprimerInfos_Click();
    bool ImpressionPossible();
    // What the windows the main window opens are built with: its own
    // services, with the file chooser it settled on.
    ServicesFenetres Services();

    EtatApplication& etat_;
    std::filesystem::path dossierProgramme_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
    // Mouse mode, editing action, pending one-shot action and the modes.
    AiguillageSouris Aiguillage;
    std::string MotFace;
    std::string MotGrille;
    ChoixLangue choixLangue_;
    TraductionsQt traductionsQt_;
    // The initial texts that the reference and value boxes show until the
    // user types.
    std::string texteInitialRef_ = "Référence";
    std::string texteInitialValeur_ = "Valeur";
    SortieTobrik sortie_;
    std::unique_ptr<Select_File> select_File_;
    ChoixFichier& choixFichier_;
    std::unique_ptr<OuvreurPagesQt> ouvreurPagesQt_;
    OuvreurPages& ouvreurPages_;
    std::unique_ptr<ImprimantesQt> imprimantesQt_;
    Imprimantes& imprimantes_;
    SystemeDossiers& systemeDossiers_;
    std::unique_ptr<Mess> mess_;
    std::unique_ptr<InfoProjet> infoProjet_;
    std::unique_ptr<EspaceEcran> espaceEcran_;
    std::unique_ptr<PrefCouleurs> prefCouleurs_;
    // The search windows while they are loaded; their close box destroys
    // them.
    Gestionnaire* gestionnaire_ = nullptr;
    GestionnaireKRT* gestionnaireKRT_ = nullptr;
    std::unique_ptr<Pres> pres_;
    std::unique_ptr<ChoixCoefPast> choixCoefPast_;
    std::unique_ptr<Props> props_;
    std::unique_ptr<TypImpr> typImpr_;
    std::unique_ptr<ImpImpr> impImpr_;
    std::unique_ptr<InfosImpr> infosImpr_;
    std::unique_ptr<ChoixTaille> choixTaille_;
    std::unique_ptr<Nomenclature> nomenclature_;
    std::unique_ptr<DossierHTML> dossierHTML_;
    // Made at its first use, dropped when its close box destroys it.
    std::unique_ptr<MacroEdit> macroEdit_;
    // Made at first use, and afresh after their close box unloaded them.
    std::unique_ptr<Sauver_Gif> sauver_Gif_;
    std::unique_ptr<Sauver_TyponGif> sauver_TyponGif_;
    std::unique_ptr<TexteCuEdit> texteCuEdit_;
    FacesPointeur facesPointeur_ = FacesPointeur::Aucune;
    std::unique_ptr<TypeCompoEdit> typeCompoEdit_;
    std::unique_ptr<PressePapiersQt> pressePapiersQt_;
    PressePapiers* pressePapiers_;
    std::unique_ptr<Fenetres3D> fenetres3D_;
    QWidget* zoneClient_;
    // The circuit texts that linked copper texts show, for the renderers.
    TextesInfosCircuit infos_{};
};

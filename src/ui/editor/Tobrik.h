#pragma once

#include "core/documents/NomFichierKRT.h"
#include "core/documents/PlaceDocument.h"
#include "core/documents/SuiteProgramme.h"
#include "core/editor/souris/AiguillageSouris.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/language/CleMessage.h"
#include "core/model/ReglagesAffichage.h"
#include "core/render/FenetreEditeur.h"
#include "ui/editor/LanceursFichier.h"
#include "ui/editor/SortieTobrik.h"
#include "ui/language/ChoixLangue.h"
#include "ui/language/TraductionsQt.h"

#include <QMainWindow>
#include <QPointF>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AfficheurModal;
class BoiteMessage;
class BoutonsModeSouris;
class ChoixCoefPast;
class ChoixFichier;
class CommandesSelection;
class EspaceEcran;
class ImagePCB;
class InfoProjet;
class LabelCliquable;
class Langue;
class Mess;
class PanneauxPrev;
class Pres;
class PressePapiers;
class PressePapiersQt;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Select_File;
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
class Tobrik : public QMainWindow, public FenetreSouris {
    Q_OBJECT
public:
    // `choixFichier` answers the file questions; without it the program's own
    // chooser window is used.
    Tobrik(EtatApplication& etat, const std::filesystem::path& dossierProgramme, BoiteMessage& boite,
           AfficheurModal& afficheur, ChoixFichier* choixFichier = nullptr);
    ~Tobrik() override;

    // The start-up, from the workspace file to the documents of the command
    // line; Terminer when the built-in library is missing or damaged (already
    // reported).
    SuiteProgramme Form_Load(const LigneCommande& ligne);

    // ---------------------------------------------------------------- menus
    QMenu* Menu_Fichier;
    QAction* Menu_FichierNouveau;
    QAction* Menu_FichierOuvrir;
    QAction* Menu_FichierEnregistrer;
    QAction* Menu_FichierEnregistrerSous;
    QAction* Menu_FichierEnregistrerAncien;
    QAction* Menu_FichierOuvrirKRT;
    QAction* Menu_FichierActuKRT;
    QAction* Menu_FichierEnregistrer3D;
    QAction* Menu_FichierDon;
    QAction* Menu_FichierQuitter;
    LanceursFichier Lanceurs;

    QMenu* M_Edition;
    QAction* M_EditionUndo;
    QAction* M_EditionCouper;
    QAction* M_EditionCopier;
    QAction* M_EditionColler;
    QAction* Menu_EditionCopierImage;
    QAction* M_EditionInserer;
    QAction* M_EditionTexteCU;
    QAction* Menu_EditionTaille;
    QAction* M_EditionInfos;
    QAction* M_EditionInfosDateAuto;
    QAction* M_EditionNumAuto;
    QAction* M_EditionEditeurTypeCompo;

    QMenu* Menu_Affichage;
    QAction* Menu_AffichageGuide;
    QAction* Menu_AffichageZoomPrev;
    QMenu* Menu_Tolerance;
    std::array<QAction*, 4> Menu_ToleranceVal;
    QAction* Menu_AffichageCouleurs;
    QAction* Menu_AffichageEcran;
    QAction* Menu_AffichageNomenclature;
    QAction* Menu_AffichageVerifRef;
    QAction* Menu_AffichageVue3D;

    QMenu* Menu_Layers;
    std::array<QAction*, 4> Menu_LayersNum;
    QMenu* Menu_LayersCompo;
    QAction* Menu_LayersCompoTous;
    QAction* Menu_LayersCompoFace1;
    QAction* Menu_LayersCompoFace2;
    QMenu* Menu_Texte;
    QAction* Menu_TexteRefValeur;
    QAction* Menu_TexteRef;
    QAction* Menu_TexteValeur;
    QMenu* Menu_TexteTaille;
    // Entries 4 to 12, at positions 0 to 8.
    std::array<QAction*, 9> Menu_TexteT;
    QAction* Menu_LayersTexteF;
    QAction* Menu_LayersTexteNoSplit;

    QMenu* Menu_Grille;
    std::array<QAction*, 8> Menu_GrillePas;
    QAction* Menu_GrilleVisible;
    QAction* Menu_GrilleOrigine;

    QMenu* Menu_Zoom;
    std::array<QAction*, 4> Menu_ZoomPas;

    QMenu* Menu_Macro;
    // Entries 1 to 3, at positions 0 to 2.
    std::array<QAction*, 3> M_MacroChoix;

    QMenu* Menu_Langue;
    QAction* Menu_LangueChanger;
    QAction* Menu_LangueFrancais;
    QAction* Menu_LangueAnglais;

    QMenu* Menu_Aide;
    QAction* Menu_AideAide;
    QAction* Menu_AideInternet;
    QAction* Menu_AideAPropos;

    // ---------------------------------------------------------------- controls
    BoutonsModeSouris* ImModeSouris;
    QFrame* Params;
    LabelCliquable* LabelZoom;
    LabelCliquable* LabelGrille;
    std::array<LabelCliquable*, 4> LabelLayer;
    LabelCliquable* LabelPosition;
    std::array<QFrame*, 4> OptionsMode;
    QFrame* OptionsModeTxtCu;
    ::ImagePCB* ImagePCB;
    QScrollBar* BarreX;
    QScrollBar* BarreY;

    // The place-component panel, OptionsMode(2), top to bottom.
    QLineEdit* MC_Ref;
    QLineEdit* MC_Valeur;
    QComboBox* MC_Face;
    QLineEdit* MC_Angle;
    QLabel* Label5;
    QLabel* Label7;
    // Read-only; the coefficient it shows, per mille, is MC_CoefPastTag.
    QLineEdit* MC_CoefPast;
    QListWidget* MC_ListeCateg;
    QListWidget* MC_ListeID;

    // The track panel, OptionsMode(3), top to bottom.
    QLabel* Label4;
    QLineEdit* MP_Largeur;
    QComboBox* MP_Face;
    QLabel* MP_Explications;

    // The multiple-selection panel, OptionsMode(0).
    QLabel* Label1;
    QPushButton* MM_SelectTout;
    QPushButton* MM_SelectRien;
    QLabel* Label2;
    QRadioButton* MM_SelectStyleRect;
    QRadioButton* MM_SelectStyleUn;
    QLabel* Label6;
    QPushButton* MM_Deplacer;
    QPushButton* MM_Couper;
    QPushButton* MM_Copier;
    QPushButton* MM_Coller;
    QPushButton* MM_Supprimer;
    QLabel* MM_Explications;

    // ---------------------------------------------------------------- shared
    std::vector<NomFichierKRT> Liste_KRT;
    bool AUT_MC_ListeCateg_Click = true;
    bool AUT_MC_ListeID_Click = true;
    std::string MotFace;
    std::string MotGrille;
    // The Tag of MC_CoefPast: the coefficient of the next component.
    int16_t MC_CoefPastTag = 1000;

    // ---------------------------------------------------------------- mouse
    // Mouse mode, editing action, pending one-shot action and the modes.
    AiguillageSouris Aiguillage;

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
    // Multiple selection back to its idle action after a drop or a paste.
    void FinActionSelectionMultiple();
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
    // The lists and the face list again in the names of the language now
    // chosen, keeping their selected places; the chosen type stays.
    void TraduireListes();

    // The type previews over the board picture.
    PanneauxPrev* Prev;

    void Dessiner(const Composant& compo, int16_t mode) override;
    void Dessiner(const Piste& pist, int16_t mode) override;
    void Dessiner(TexteCuivre& txtcu, int16_t mode) override;
    void DessinerGroupeFlottant(int16_t mode, std::string_view selecteur) override;
    void DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;

    // ---------------------------------------------------------------- document
    void Menu_FichierNouveau_Click();
    void Menu_FichierOuvrir_Click();
    void Menu_FichierEnregistrer_Click();
    void Menu_FichierEnregistrerSous_Click();
    void Menu_FichierEnregistrerAncien_Click();
    void Menu_FichierOuvrirKRT_Click();
    void Menu_FichierQuitter_Click();
    void M_EditionInfos_Click();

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
    // Where "Copier l'image" puts the board picture; the system clipboard
    // unless a test gives its own.
    void UtiliserPressePapiers(PressePapiers& pressePapiers);

    // Replaces the open document by the one at the path and shows it; a
    // refused or damaged file leaves the open document as it was (the reader
    // has said why). True when the document was read.
    bool Lecture_KRB(const std::filesystem::path& Fichier);
    // Records a library from outside the program's folder and loads it for
    // the board, showing its clashes with the types already loaded.
    void AjouterFichierKRT(const std::filesystem::path& chemin);
    void ResetUndo();

    // The exit, for File > Quitter and the close box; the window stays when
    // it is refused.
    void QuitterTobrik();
    SortieTobrik& Sortie() { return sortie_; }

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
    void M_EditionInfosDateAuto_Click();
    void M_EditionNumAuto_Click();
    void Menu_LangueChanger_Click();
    void LabelZoom_Click();
    void LabelGrille_Click();
    void LabelLayer_MouseDown(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);

    void LabelZoomADJ();
    void LabelGrilleADJ();
    void LabelGrilleADJ2();
    void LabelLayerADJCoul();
    void ImageADJ();

    // The full redraw of the board picture.
    void RedessinerCircuit() override;

protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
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
    void CreerPanneauComposant();
    void CreerPanneauPiste();
    void RemplirFaces();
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
    void SauverSous(const std::filesystem::path& chemin);
    void AfficherMess(const std::string& texte);
    PlaceDocument Place();

    EtatApplication& etat_;
    std::filesystem::path dossierProgramme_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
    ChoixLangue choixLangue_;
    TraductionsQt traductionsQt_;
    // The initial texts that the reference and value boxes show until the
    // user types.
    std::string texteInitialRef_ = "Référence";
    std::string texteInitialValeur_ = "Valeur";
    SortieTobrik sortie_;
    std::unique_ptr<Select_File> select_File_;
    ChoixFichier& choixFichier_;
    std::unique_ptr<Mess> mess_;
    std::unique_ptr<InfoProjet> infoProjet_;
    std::unique_ptr<EspaceEcran> espaceEcran_;
    std::unique_ptr<Pres> pres_;
    std::unique_ptr<ChoixCoefPast> choixCoefPast_;
    std::unique_ptr<PressePapiersQt> pressePapiersQt_;
    PressePapiers* pressePapiers_;
    QWidget* zoneClient_;
    // The circuit texts that linked copper texts show, for the renderers.
    TextesInfosCircuit infos_{};
};

#pragma once

#include "core/language/CleMessage.h"
#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"
#include "ui/common/ServicesFenetres.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class BoiteImage;
class ChoixCouleur;
class Fenetres3D;
class LabelCliquable;
class ListeRapide;
class Mess;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class TypeCompoEditChoixImg;
class TypeCompoEditImporter;
class RegleImpr;
class TypeCompoEditNouv;
class TypeCompoEditTrad;
class TypeCompoEditVue;
enum class AxeSolide;
enum class ModeNoms;
struct NomsSaisis;

// The component-type editor: a modeless window beside the main window that
// edits one component-type library of its own (independent of the types
// loaded for the board), shows one type at a time in its lists and panels,
// and draws it in three view windows docked beside it.
//
// The library's unsaved-changes flag is the enabled state of File >
// "Enregistrer". The French ID list's selection names the current type; the
// English list always stands on the same index. Closing the editor unloads
// it: its next opening (Form_Load) starts from the design state. Its 3D
// preview opens the program's one 3D viewer, shared with the board's view.
class TypeCompoEdit : public QMainWindow {
    Q_OBJECT
public:
    TypeCompoEdit(const ServicesFenetres& services, Fenetres3D& vues3D, QWidget* parent = nullptr);
    ~TypeCompoEdit() override;

    // The library being edited, in library order: item i is entry i of both
    // ID lists.
    Liste<TypeCompo> Liste_TypeCompoEdit;
    // Set while the editor itself selects in the ID lists, so that the
    // English list does not echo its selection back.
    bool DCIAC = false;
    // The library's file; empty for a library not saved yet.
    std::string NomFichierKRT;

    // Opens the editor from its design state.
    void Form_Load();
    // After the main window loaded another language (the captions are
    // translated already): the colour box's tooltip, the lists, the solid
    // panel and the name columns in the new language.
    void LangueChangee();
    // Asks before unsaved changes are lost; true when the user refused and the
    // editor stays as it was, false once it is closed.
    bool FermerTypeCompoEdit();

    TypeCompo* TypeCompoCourant() const;
    Pastille* PastilleCourant() const;
    Patte* PatteCourant() const;
    Solide* SolideCourant() const;

    void Actu_TypeCompo();
    void Actu_Pastille();
    void Actu_Solide();
    void Ligne_Pastille(const Pastille& pastille, int index, bool etirable);
    void Ligne_Solide(const Solide& solide, int index);
    void Bi_Adj();
    void Dess_TypeCompo(bool VFace, bool VDessus, bool VGauche);
    void SelRapide_Liste_LostFocus();
    void SelRapide_Liste_Alias_LostFocus();

    // ---- Handlers.
    void M_FichierNouveau_Click();
    void M_FichierOuvrir_Click();
    void M_FichierEnregistrer_Click();
    void M_FichierEnregistrerSous_Click();
    void M_FichierFermer_Click();
    void M_Bilingue_Click();
    void M_BilingueInfo_Click();
    void M_BilingueCateg_Click();
    void M_AffichageAuto_Click();
    void M_AffichageTracer_Click();
    void M_AffichageTracer3D_Click();
    void M_AideAide_Click();
    void M_MesureConseil_Click();
    // Asks for the printer and colour, then prints the calibration rulers.
    void M_MesureImprimer_Click();
    void M_VueFace_Click();
    void M_VueDessus_Click();
    void M_VueGauche_Click();
    void M_Zoom_Click(int index);
    void Choix_ID_Click();
    void Choix_ID_Alias_Click();
    void Choix_Categ_Click();
    void Choix_Categ_ALias_Click();
    void SelRapide_Liste_MouseDown();
    void SelRapide_Liste_Alias_MouseDown();
    void Choix_Pastille_Click();
    // The pad and lead fields, in the order of ChampsPastille().
    enum class ChampPastille { X, Y, Calibre, CalibreT, PX, PY, PZ };
    // A character typed into a pad or lead field (13 for Enter): the field's
    // Choix_PX_KeyPress .. Choix_PPZ_KeyPress.
    void ChampPastille_KeyPress(ChampPastille champ, int KeyAscii);
    void CD_Pastille_Bouger_XMoins_Click();
    void CD_Pastille_Bouger_XPlus_Click();
    void CD_Pastille_Bouger_YMoins_Click();
    void CD_Pastille_Bouger_YPlus_Click();
    void CD_Pastille_Bouger_ZMoins_Click();
    void CD_Pastille_Bouger_ZPlus_Click();
    void CD_Pastille_Bouger_TMoins_Click();
    void CD_Pastille_Bouger_TPlus_Click();
    void CD_Pastille_Nouveau_Click();
    void CD_Pastille_Supprimer_Click();
    void Check_Patte_Click();
    void Choix_PTyp_Click();
    void Choix_Solide_Click();
    // The solid fields, in the order of Choix_S, then the angle.
    enum class ChampSolide { X, Y, Z, TX, TY, TZ, Angle };
    // A character typed into a solid field (13 for Enter): the field's
    // Choix_SX_KeyPress .. Choix_SAngle_KeyPress.
    void ChampSolide_KeyPress(ChampSolide champ, int KeyAscii);
    void CD_Solide_Bouger_XMoins_Click();
    void CD_Solide_Bouger_XPlus_Click();
    void CD_Solide_Bouger_YMoins_Click();
    void CD_Solide_Bouger_YPlus_Click();
    void CD_Solide_Bouger_ZMoins_Click();
    void CD_Solide_Bouger_ZPlus_Click();
    void CD_Solide_Bouger_AngleMoins_Click();
    void CD_Solide_Bouger_AnglePLus_Click();
    void CD_Solide_Nouveau_Click();
    void CD_Solide_Supprimer_Click();
    void Choix_STyp_Click();
    void Choix_SCouleur3D_Click();
    void CD_TypeCompo_Nouveau_Click();
    void CD_TypeCompo_Modifier_Click();
    void CD_TypeCompo_Supprimer_Click();
    void Retourner_Click();
    void Form_Click();
    // The type clipboard: the body of a type, copied into another one, also
    // of another library; a type loaded for the board imported whole.
    void M_EditionCopier_Click();
    void M_EditionColler_Click();
    void M_EditionImporter_Click();
    // The whole current type moved by 50 mil, or mirrored across the X axis
    // (Inverser) or the Y axis (Inverser2).
    void CD_TypeCompo_Bouger_XMoins_Click();
    void CD_TypeCompo_Bouger_XPlus_Click();
    void CD_TypeCompo_Bouger_YMoins_Click();
    void CD_TypeCompo_Bouger_YPlus_Click();
    void CD_TypeCompo_Bouger_ZMoins_Click();
    void CD_TypeCompo_Bouger_ZPlus_Click();
    void Inverser_Click();
    void Inverser2_Click();

    // ---- Menus.
    QAction* M_FichierNouveau;
    QAction* M_FichierOuvrir;
    QAction* M_FichierEnregistrer;
    QAction* M_FichierEnregistrerSous;
    QAction* M_FichierFermer;
    QAction* M_EditionCOpier;
    QAction* M_EditionColler;
    QAction* M_EditionImporter;
    QAction* M_Bilingue;
    QAction* M_BilingueInfo;
    QAction* M_BilingueCateg;
    QAction* M_VueFace;
    QAction* M_VueDessus;
    QAction* M_VueGauche;
    QAction* M_AffichageAuto;
    QAction* M_AffichageTracer;
    QAction* M_AffichageTracer3D;
    // By zoom factor 1, 2, 5, 10.
    std::array<QAction*, 4> M_Zoom;
    QAction* M_MesureConseil;
    QAction* M_MesureImprimer;
    QAction* M_AideAide;

    // ---- Type area.
    QLabel* Label_Etirable;
    QLabel* LabelFR;
    QLabel* LabelEN;
    QPushButton* CD_TypeCompo_Modifier;
    QPushButton* CD_TypeCompo_Nouveau;
    QPushButton* CD_TypeCompo_Supprimer;
    QPushButton* Retourner;
    QPushButton* CD_TypeCompo_Bouger_XMoins;
    QPushButton* CD_TypeCompo_Bouger_XPlus;
    QPushButton* CD_TypeCompo_Bouger_YMoins;
    QPushButton* CD_TypeCompo_Bouger_YPlus;
    QPushButton* CD_TypeCompo_Bouger_ZMoins;
    QPushButton* CD_TypeCompo_Bouger_ZPlus;
    QPushButton* Inverser;
    QPushButton* Inverser2;
    QComboBox* Choix_ID;
    QComboBox* Choix_ID_Alias;
    LabelCliquable* Choix_Categ;
    LabelCliquable* Choix_Categ_ALias;
    QLabel* SelRapide_Label;
    QLabel* SelRapide_Label_Alias;
    ListeRapide* SelRapide_Liste;
    ListeRapide* SelRapide_Liste_Alias;
    // The stage of each quick selection: "1" while it lists categories.
    QString SelRapide_Label_Tag;
    QString SelRapide_Label_Alias_Tag;

    // ---- Pad area.
    QListWidget* Choix_Pastille;
    // Compared by eventFilter with every event, those of the controls being
    // made included.
    BoiteImage* Choix_PTyp = nullptr;
    QLabel* Label_PX;
    QLabel* Label_PY;
    QLineEdit* Choix_PX;
    QLineEdit* Choix_PY;
    QLineEdit* Choix_PCal;
    QLabel* Label_PDiamT;
    QLineEdit* Choix_PCalT;
    QCheckBox* Check_Patte;
    std::array<QLabel*, 3> Label_PP;     // PX, PY, PZ
    std::array<QLineEdit*, 3> Choix_PP;  // Choix_PPX, Choix_PPY, Choix_PPZ
    QPushButton* CD_Pastille_Nouveau;
    QPushButton* CD_Pastille_Supprimer;
    QPushButton* CD_Pastille_Bouger_XMoins;
    QPushButton* CD_Pastille_Bouger_XPlus;
    QPushButton* CD_Pastille_Bouger_YMoins;
    QPushButton* CD_Pastille_Bouger_YPlus;
    QPushButton* CD_Pastille_Bouger_ZMoins;
    QPushButton* CD_Pastille_Bouger_ZPlus;
    QPushButton* CD_Pastille_Bouger_TMoins;
    QPushButton* CD_Pastille_Bouger_TPlus;
    QLineEdit& ChampDe(ChampPastille champ) const;
    // The shape chooser, created at its first use.
    TypeCompoEditChoixImg& ChoixImg();
    // Where the chooser's frame opens for a click on `image`: the editor's
    // frame corner moved by the picture's place inside the window's client
    // area, so above and left of the picture by the caption, menu and border.
    QPoint CoinChoixImg(const QWidget& image) const;

    // ---- Solid area.
    QListWidget* Choix_Solide;
    BoiteImage* Choix_STyp;
    // SX, SY, SZ, STX, STY, STZ.
    std::array<QLabel*, 6> Label_S;
    std::array<QLineEdit*, 6> Choix_S;
    QLabel* Label_SAngle;
    QLineEdit* Choix_SAngle;
    QLabel* Choix_SCouleur3D;
    QPushButton* CD_Solide_Nouveau;
    QPushButton* CD_Solide_Supprimer;
    QPushButton* CD_Solide_Bouger_XMoins;
    QPushButton* CD_Solide_Bouger_XPlus;
    QPushButton* CD_Solide_Bouger_YMoins;
    QPushButton* CD_Solide_Bouger_YPlus;
    QPushButton* CD_Solide_Bouger_ZMoins;
    QPushButton* CD_Solide_Bouger_ZPlus;
    QPushButton* CD_Solide_Bouger_AngleMoins;
    QPushButton* CD_Solide_Bouger_AnglePLus;
    QLineEdit& ChampDe(ChampSolide champ) const;
    // The 3D colour chooser, created at its first use.
    ChoixCouleur& DialogueCouleur();

    // The keys of the messages that refuse names: one missing, a clash, and
    // their title.
    struct RefusNoms {
        CleMessage manquant;
        CleMessage conflit;
        CleMessage titre;
    };

    // The three view windows, created at their first use.
    enum Vue { VueFace, VueDessus, VueGauche };
    TypeCompoEditVue& FenetreVue(Vue vue);
    bool VueExiste(Vue vue) const;
    // The naming dialog, created at its first use.
    TypeCompoEditNouv& DialogueNoms();
    // The quick translation window, made afresh after its close box unloaded it.
    TypeCompoEditTrad& Traduction();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreerMenus();
    void CreerControles();
    // Places a control by its design place in twips.
    void Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur);
    void CreerZoneType(QWidget& zone);
    void CreerBoutonsType(QWidget& zone);
    void CreerZonePastilles(QWidget& zone);
    void CreerBoutonsPastille(QWidget& zone);
    void CreerZoneSolides(QWidget& zone);
    void ReglerEtatInitial();
    // The caption: the editor's name and the library's file, or the words
    // of a new library, in the language loaded.
    void TitreADJ();
    // The captions left of the fields, whose places the design fixes, in a
    // font small enough for their texts in the language loaded.
    void LegendesADJ();
    std::string Mot(const char* cle) const;
    // True when nothing unsaved is lost or the user answers Yes; No is the
    // default, so that Enter keeps the library.
    bool ConfirmerPerte(const char* texte, const char* titre);
    void SauveKRT(const std::filesystem::path& chemin);
    // The built-in library may be opened to read, never written: the program
    // would not start again. True, with a message, for that file.
    bool RefuserFichierDAT(const std::filesystem::path& chemin);
    // Fills both ID lists from the library without running their handlers.
    void RemplirListesID();
    // Appends the type to the library and both ID lists and makes it current.
    void AjouterType(std::shared_ptr<TypeCompo> type);
    // Changes the whole current type; a change refused as out of range
    // leaves the type, the window and the modified state as they were.
    void ChangerTypeEntier(bool (*changement)(TypeCompo&));
    // Selects entry `index` of both lists, the French list first, with the
    // English list's echo held off.
    void SelectionnerType(int index);
    void OuvrirSelectionRapide(bool anglais);
    void ChoisirDansSelectionRapide(bool anglais);
    void RemplirCategoriesDialogue(ModeNoms mode);
    // The names of the mode are given and clash with no type but the one
    // renamed; otherwise says why and gives false.
    bool NomsAcceptes(const NomsSaisis& noms, ModeNoms mode, const TypeCompo* renomme, const RefusNoms& refus);
    void Vues_Resize(Vue origine);
    void PlacerVues();
    void AfficherVues();
    // Shows the view in its normal state, or hides it.
    void MontrerVue(Vue vue, bool visible);
    QAction*& EntreeVue(Vue vue);
    void BasculerVue(Vue vue);
    bool Bilingue() const;
    // Redraws the views when "Auto trace" is ticked.
    void RedessinerAuto();
    // A field that takes the characters typed into it as key presses.
    std::optional<ChampPastille> ChampPastilleDe(const QObject* objet) const;
    // With a current pad, writes a step's text into the field, marks the
    // library modified and applies the field as Enter would; a refused step
    // (no text) does nothing.
    void AppliquerPas(ChampPastille champ, std::optional<std::string> texte);
    // The buttons of the solid area and the handlers of its fields and
    // pictures.
    void CreerCommandesSolide(QWidget& zone);
    // Enter in a solid field once painted white: false when there is no
    // current solid or its rule refuses the value, which leaves the solid as
    // it was and the field showing it.
    bool AppliquerChampSolide(ChampSolide champ);
    // After a field was applied: the position and size fields whose shown
    // value the change moved show the new one, the applied field included. A
    // value typed into another field and not applied yet stays.
    void MontrerChangementsSolide(const Solide& avant, const Solide& apres, ChampSolide applique);
    // The field's text as the solid panel shows the current solid.
    void ReafficherChampSolide(ChampSolide champ);
    // A step of 50 mil along an axis: a segment moves both its end points.
    void DeplacerSolide(AxeSolide axe, int pas);
    void TournerSolide(int16_t pas);

    ServicesFenetres services_;
    Fenetres3D& vues3D_;
    std::unique_ptr<Mess> mess_;
    std::unique_ptr<TypeCompoEditNouv> nouv_;
    std::unique_ptr<TypeCompoEditTrad> trad_;
    std::unique_ptr<TypeCompoEditChoixImg> choixImg_;
    std::unique_ptr<ChoixCouleur> choixCouleur_;
    std::unique_ptr<TypeCompoEditImporter> importer_;
    std::unique_ptr<RegleImpr> regleImpr_;
    std::array<QPointer<TypeCompoEditVue>, 3> vues_;
    QWidget* zoneClient_ = nullptr;
    // The colour the 3D-colour box shows, once a solid has been shown.
    std::optional<int64_t> couleurSolide_;
};

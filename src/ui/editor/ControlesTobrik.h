#pragma once

#include "ui/editor/LanceursFichier.h"

#include <array>
#include <cstdint>

class BoutonsModeSouris;
class ImagePCB;
class LabelCliquable;
class PanneauxPrev;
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

// The main window's controls, named as the window's description names them.
// The window's handlers reach them by name; no other window does. Tests reach
// them through their accessor of the main window.
struct ControlesTobrik {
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
    // The entries that open the output and search windows.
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
    // The Tag of MC_CoefPast: the coefficient of the next component.
    int16_t MC_CoefPastTag = 1000;
    QListWidget* MC_ListeCateg;
    QListWidget* MC_ListeID;

    // The pointer panel, OptionsMode(1), at the places of its design.
    QLineEdit* MR_Ref;
    QLineEdit* MR_Valeur;
    QLineEdit* MR_Largeur;
    QComboBox* MR_Face;
    QLineEdit* MR_Angle;
    QLabel* MR_LabelEti;
    QLabel* Label3;
    // Read-only; the coefficient it shows, per mille, is MR_CoefPastTag.
    QLineEdit* MR_CoefPast;
    int16_t MR_CoefPastTag = 1000;
    QLabel* MR_Explications;
    // The copper-text panel, OptionsModeTxtCu.
    QLabel* MT_LblAngle;
    QLineEdit* MT_Angle;
    QComboBox* MT_Face;
    QLabel* MT_Explications;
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

    // The type previews over the board picture.
    PanneauxPrev* Prev;
};

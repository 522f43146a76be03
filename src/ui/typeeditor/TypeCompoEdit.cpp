/*
 * Main window of the component type editor: a menu bar and a fixed-size client area with three
 * bands (type, pads, solids) separated by grooves. The constructor builds the menus once and a
 * first client area. Each Form_Load throws that area away, builds it again in its design state,
 * translates it, sets the one- or two-language columns through Bi_Adj, then shows and places the
 * window and its view windows. Closing asks for confirmation only when a library is loaded and
 * Enregistrer is enabled. It then hides the window and clears the views and the ID lists. An event
 * filter passes on clicks on the client area and on the pad type box, and the keys typed in the
 * pad fields.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/BoiteMessage.h"
#include "core/common/RectangleTwips.h"
#include "core/model/Couches.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/EntreesMenu.h"
#include "ui/common/Mess.h"
#include "ui/common/OuvrirManuel.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/LabelCliquable.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/typeeditor/ChoixCouleur.h"
#include "ui/typeeditor/ListeRapide.h"
#include "ui/typeeditor/TypeCompoEditChoixImg.h"
#include "ui/typeeditor/TypeCompoEditImporter.h"
#include "ui/typeeditor/RegleImpr.h"
#include "ui/typeeditor/TypeCompoEditNouv.h"
#include "ui/typeeditor/TypeCompoEditTrad.h"
#include "ui/typeeditor/TypeCompoEditVue.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include <optional>

namespace {

// Sizes in twips, turned into pixels by PixelsX and PixelsY for this window at each use.
constexpr double LargeurClient = 8040;
constexpr double HauteurClient = 6750;
constexpr double HauteurChamp = 315;
constexpr double LargeurColonne = 2175;
const QColor Gris192(192, 192, 192);
const QColor CyanClair(192, 255, 255);
const QColor JaunePale(255, 255, 192);

// The background only: the text boxes and lists inside keep the white of a
// field that holds no unconfirmed typing.
void Colorer(QWidget& controle, const QColor& couleur)
{
    // The Window role colours the background. Without setAutoFillBackground a child widget would
    // not paint it, and the colour would not show.
    QPalette palette = controle.palette();
    palette.setColor(QPalette::Window, couleur);
    controle.setPalette(palette);
    controle.setAutoFillBackground(true);
}

} // namespace

// The window flags keep only a title bar and a close button. The message helper gets the
// application's language and work area.
TypeCompoEdit::TypeCompoEdit(const ServicesFenetres& services, Fenetres3D& vues3D, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services), vues3D_(vues3D),
      mess_(std::make_unique<Mess>(services.Etat.Langue, services.Etat.Espace.EspaceTravail, this))
{
    setObjectName("TypeCompoEdit");
    setWindowTitle("Tobrik - Editeur de types de composants");
    // The menus are built once and kept for the window's whole life. The client area is built here
    // and again at each Form_Load.
    CreerMenus();
    CreerControles();
}

TypeCompoEdit::~TypeCompoEdit() = default;

// Looks up the key in the "TypeCompoEdit" section of the current language.
std::string TypeCompoEdit::Mot(const char* cle) const { return services_.Etat.Langue.MessageLangue("TypeCompoEdit", cle); }

void TypeCompoEdit::LegendesADJ()
{
    // In the client area: the dialogs that the editor owns have labels of
    // these names too, and the area made anew at each opening comes after
    // them among the editor's children.
    for (const char* nom : {"Label1", "Label2", "Label17"})
        ReduirePourTexte(*zoneClient_->findChild<QLabel*>(nom));
}

void TypeCompoEdit::TitreADJ()
{
    // With no file name the caption is the MeCaption2 text alone. Otherwise it is the MeCaption
    // text followed directly by the name, with nothing added between them.
    setWindowTitle(QString::fromStdString(NomFichierKRT.empty() ? Mot("MeCaption2") : Mot("MeCaption") + NomFichierKRT));
}

// The check mark of the menu entry is the only store of the bilingual state.
bool TypeCompoEdit::Bilingue() const { return M_Bilingue->isChecked(); }

void TypeCompoEdit::CreerMenus()
{
    QMenuBar& barre = *menuBar();
    // Each menu gets an object name as well as its caption.
    auto menu = [&barre](const char* nom, const char* legende) {
        QMenu* m = barre.addMenu(legende);
        m->setObjectName(nom);
        return m;
    };
    QMenu* fichier = menu("M_Fichier", "&Fichier");
    M_FichierNouveau = Entree(*fichier, "M_FichierNouveau", "Nouveau");
    M_FichierOuvrir = Entree(*fichier, "M_FichierOuvrir", "Ouvrir...", "Ctrl+O");
    M_FichierEnregistrer = Entree(*fichier, "M_FichierEnregistrer", "Enregistrer", "Ctrl+S");
    M_FichierEnregistrerSous = Entree(*fichier, "M_FichierEnregistrerSous", "Enregistrer sous...");
    fichier->addSeparator();
    M_FichierFermer = Entree(*fichier, "M_FichierFermer", "Fermer");

    QMenu* edition = menu("M_Edition", "&Edition");
    M_EditionCOpier = Entree(*edition, "M_EditionCOpier", "Copier le type de composant en cours");
    M_EditionColler = Entree(*edition, "M_EditionColler", "Coller le type de composant", "F6");
    edition->addSeparator();
    M_EditionImporter = Entree(*edition, "M_EditionImporter", "Importer un type de composant depuis Tobrik...", "Ctrl+I");
    edition->addSeparator();
    M_Bilingue = Coche(*edition, "M_Bilingue", "Edition bilingue (Français / Anglais)");
    M_BilingueInfo = Entree(*edition, "M_BilingueInfo", "Informations sur le bilinguisme...");
    M_BilingueCateg = Entree(*edition, "M_BilingueCateg", "Outil de traduction rapide (utilisateurs avancés)...");

    QMenu* vues = menu("M_Vues", "&Affichage");
    M_VueFace = Coche(*vues, "M_VueFace", "Vue de &Face");
    M_VueDessus = Coche(*vues, "M_VueDessus", "Vue de &Dessous");
    M_VueGauche = Coche(*vues, "M_VueGauche", "Vue de D&roite");
    vues->addSeparator();
    M_AffichageAuto = Coche(*vues, "M_AffichageAuto", "Auto trace");
    M_AffichageTracer = Entree(*vues, "M_AffichageTracer", "Tracer", "F5");
    M_AffichageTracer3D = Entree(*vues, "M_AffichageTracer3D", "Visualisation 3D");
    vues->addSeparator();
    // Parallel to M_Zoom: both arrays must hold at least M_Zoom.size() entries, since the loop
    // indexes them by M_Zoom's size.
    const char* zooms[] = {"Zoom X1", "Zoom X2", "Zoom X5", "Zoom X10"};
    const char* nomsZoom[] = {"M_Zoom(1)", "M_Zoom(2)", "M_Zoom(5)", "M_Zoom(10)"};
    for (size_t i = 0; i < M_Zoom.size(); ++i)
        M_Zoom[i] = Coche(*vues, nomsZoom[i], zooms[i]);

    QMenu* mesure = menu("M_Mesure", "&Mesure");
    M_MesureConseil = Entree(*mesure, "M_MesureConseil", "&Conseils...");
    mesure->addSeparator();
    M_MesureImprimer = Entree(*mesure, "M_MesureImprimer", "&Imprimer règles...");

    QMenu* aide = menu("M_AIde", "&?");
    M_AideAide = Entree(*aide, "M_AideAide", "&Aide...", "F1");

    // Generic lambda, so each handler keeps its own lambda type when it is connected.
    auto relier = [this](QAction* action, auto gestionnaire) { connect(action, &QAction::triggered, this, gestionnaire); };
    relier(M_FichierNouveau, [this] { M_FichierNouveau_Click(); });
    relier(M_FichierOuvrir, [this] { M_FichierOuvrir_Click(); });
    relier(M_FichierEnregistrer, [this] { M_FichierEnregistrer_Click(); });
    relier(M_FichierEnregistrerSous, [this] { M_FichierEnregistrerSous_Click(); });
    relier(M_FichierFermer, [this] { M_FichierFermer_Click(); });
    relier(M_EditionCOpier, [this] { M_EditionCopier_Click(); });
    relier(M_EditionColler, [this] { M_EditionColler_Click(); });
    relier(M_EditionImporter, [this] { M_EditionImporter_Click(); });
    relier(M_Bilingue, [this] { M_Bilingue_Click(); });
    relier(M_BilingueInfo, [this] { M_BilingueInfo_Click(); });
    relier(M_BilingueCateg, [this] { M_BilingueCateg_Click(); });
    relier(M_VueFace, [this] { M_VueFace_Click(); });
    relier(M_VueDessus, [this] { M_VueDessus_Click(); });
    relier(M_VueGauche, [this] { M_VueGauche_Click(); });
    relier(M_AffichageAuto, [this] { M_AffichageAuto_Click(); });
    relier(M_AffichageTracer, [this] { M_AffichageTracer_Click(); });
    relier(M_AffichageTracer3D, [this] { M_AffichageTracer3D_Click(); });
    // Each entry captures its own factor by value. For example, the third entry, "Zoom X5", calls
    // M_Zoom_Click(5).
    const int facteurs[] = {1, 2, 5, 10};
    for (size_t i = 0; i < M_Zoom.size(); ++i)
        relier(M_Zoom[i], [this, facteur = facteurs[i]] { M_Zoom_Click(facteur); });
    relier(M_MesureConseil, [this] { M_MesureConseil_Click(); });
    relier(M_MesureImprimer, [this] { M_MesureImprimer_Click(); });
    relier(M_AideAide, [this] { M_AideAide_Click(); });
}

void TypeCompoEdit::Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur)
{
    // The twips rectangle is converted with this window's metrics, not the control's.
    controle.setGeometry(RectanglePixels(RectangleTwips{gauche, haut, largeur, hauteur}, *this));
}

void TypeCompoEdit::CreerControles()
{
    // The main window owns the area through setCentralWidget. ReglerEtatInitial takes it back and
    // deletes it with all its children.
    zoneClient_ = new QWidget(this);
    zoneClient_->setObjectName("ZoneClient");
    setCentralWidget(zoneClient_);
    Colorer(*zoneClient_, Gris192);
    zoneClient_->setFixedSize(PixelsX(LargeurClient, *this), PixelsY(HauteurClient, *this));
    // Lets eventFilter see mouse presses on the bare area and run Form_Click.
    zoneClient_->installEventFilter(this);
    // The grooves between the type, pad and solid areas: a grey line above a
    // white one.
    for (double haut : {1560.0, 4200.0}) {
        auto* sombre = new QFrame(zoneClient_);
        Colorer(*sombre, QColor(128, 128, 128));
        sombre->setGeometry(RectanglePixels(RectangleTwips{0, haut, LargeurClient, 15}, *this));
        auto* clair = new QFrame(zoneClient_);
        Colorer(*clair, Qt::white);
        clair->setGeometry(RectanglePixels(RectangleTwips{0, haut + 15, LargeurClient, 15}, *this));
    }
    CreerZonePastilles(*zoneClient_);
    CreerZoneSolides(*zoneClient_);
    // Last, so that the quick selection lists lie over the panels.
    CreerZoneType(*zoneClient_);
    // Makes the window follow the central area's fixed size, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TypeCompoEdit::CreerZoneType(QWidget& zone)
{
    // The caption is a design text; the translation applied in Form_Load may replace it.
    Label_Etirable = CreerControle<QLabel>(&zone, "Label_Etirable", "Type : Non étirable");
    Placer(*Label_Etirable, 60, 120, 2415, HauteurChamp);
    LabelFR = CreerControle<QLabel>(&zone, "LabelFR", "FR");
    LabelEN = CreerControle<QLabel>(&zone, "LabelEN", "EN");
    LabelFR->setAlignment(Qt::AlignCenter);
    LabelEN->setAlignment(Qt::AlignCenter);
    Placer(*LabelFR, 2520, 120, 615, HauteurChamp);
    Placer(*LabelEN, 3240, 120, 615, HauteurChamp);

    CD_TypeCompo_Modifier = CreerControle<QPushButton>(&zone, "CD_TypeCompo_Modifier", "Modifier");
    CD_TypeCompo_Nouveau = CreerControle<QPushButton>(&zone, "CD_TypeCompo_Nouveau", "Nouveau");
    CD_TypeCompo_Supprimer = CreerControle<QPushButton>(&zone, "CD_TypeCompo_Supprimer", "Supprimer");
    CD_TypeCompo_Modifier->setToolTip("Modifie l'ID du composant en cours");
    CD_TypeCompo_Nouveau->setToolTip("Créé un nouveau composant");
    CD_TypeCompo_Supprimer->setToolTip("Supprime le composant en cours");
    Placer(*CD_TypeCompo_Modifier, 4260, 60, 1215, 375);
    Placer(*CD_TypeCompo_Nouveau, 5520, 60, 1215, 375);
    Placer(*CD_TypeCompo_Supprimer, 6780, 60, 1215, 375);
    connect(CD_TypeCompo_Modifier, &QPushButton::clicked, this, [this] { CD_TypeCompo_Modifier_Click(); });
    connect(CD_TypeCompo_Nouveau, &QPushButton::clicked, this, [this] { CD_TypeCompo_Nouveau_Click(); });
    connect(CD_TypeCompo_Supprimer, &QPushButton::clicked, this, [this] { CD_TypeCompo_Supprimer_Click(); });

    // Created hidden and disabled; nothing shows it.
    Retourner = CreerControle<QPushButton>(&zone, "Retourner");
    Placer(*Retourner, 6480, 540, 435, 435);
    Retourner->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Retourner->hide();
    Retourner->setEnabled(false);
    connect(Retourner, &QPushButton::clicked, this, [this] { Retourner_Click(); });
    CreerBoutonsType(zone);

    // Kept only as children found by name: LegendesADJ looks these labels up in the client area.
    auto* label1 = CreerControle<QLabel>(&zone, "Label1", "ID :");
    Placer(*label1, 60, 600, 855, HauteurChamp);
    auto* label2 = CreerControle<QLabel>(&zone, "Label2", "Catégorie :");
    Placer(*label2, 60, 1080, 855, HauteurChamp);

    Choix_ID = CreerControle<QComboBox>(&zone, "Choix_ID");
    Choix_ID_Alias = CreerControle<QComboBox>(&zone, "Choix_ID_Alias");
    Placer(*Choix_ID, 960, 600, LargeurColonne, HauteurChamp);
    Placer(*Choix_ID_Alias, 3240, 600, LargeurColonne, HauteurChamp);
    for (QComboBox* liste : {Choix_ID, Choix_ID_Alias})
        liste->setToolTip("ID du composant en cours");
    RelierControle(*Choix_ID, [this] { Choix_ID_Click(); });
    RelierControle(*Choix_ID_Alias, [this] { Choix_ID_Alias_Click(); });

    Choix_Categ = CreerControle<LabelCliquable>(&zone, "Choix_Categ");
    Choix_Categ_ALias = CreerControle<LabelCliquable>(&zone, "Choix_Categ_ALias");
    Placer(*Choix_Categ, 960, 1080, LargeurColonne, HauteurChamp);
    Placer(*Choix_Categ_ALias, 3240, 1080, LargeurColonne, HauteurChamp);
    for (LabelCliquable* label : {Choix_Categ, Choix_Categ_ALias}) {
        Colorer(*label, Qt::white);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setToolTip("Catégorie du composant en cours - Cliquer ici pour rechercher un type de composant");
    }
    // The mouse button and modifiers are ignored; any press opens the same search.
    Choix_Categ->MouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers) { Choix_Categ_Click(); };
    Choix_Categ_ALias->MouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers) { Choix_Categ_ALias_Click(); };

    SelRapide_Label = CreerControle<QLabel>(&zone, "SelRapide_Label");
    SelRapide_Label_Alias = CreerControle<QLabel>(&zone, "SelRapide_Label_Alias");
    SelRapide_Liste = CreerControle<ListeRapide>(&zone, "SelRapide_Liste");
    SelRapide_Liste_Alias = CreerControle<ListeRapide>(&zone, "SelRapide_Liste_Alias");
    // Each quick-selection label covers its category field exactly. Its list runs from 1380 down
    // to 6510 twips, over the pad and solid bands, within the 6750-twip area. All four start
    // hidden.
    Placer(*SelRapide_Label, 960, 1080, LargeurColonne, HauteurChamp);
    Placer(*SelRapide_Label_Alias, 3240, 1080, LargeurColonne, HauteurChamp);
    Placer(*SelRapide_Liste, 960, 1380, LargeurColonne, 5130);
    Placer(*SelRapide_Liste_Alias, 3240, 1380, LargeurColonne, 5130);
    for (QWidget* controle : std::initializer_list<QWidget*>{SelRapide_Label, SelRapide_Label_Alias, SelRapide_Liste,
                                                             SelRapide_Liste_Alias}) {
        Colorer(*controle, CyanClair);
        controle->hide();
    }
    SelRapide_Label->setAlignment(Qt::AlignCenter);
    SelRapide_Label_Alias->setAlignment(Qt::AlignCenter);
    // Callbacks of ListeRapide, not Qt signals; each is set for both the French and the alias
    // column.
    SelRapide_Liste->MouseDown = [this] { SelRapide_Liste_MouseDown(); };
    SelRapide_Liste_Alias->MouseDown = [this] { SelRapide_Liste_Alias_MouseDown(); };
    SelRapide_Liste->LostFocus = [this] { SelRapide_Liste_LostFocus(); };
    SelRapide_Liste_Alias->LostFocus = [this] { SelRapide_Liste_Alias_LostFocus(); };
}

void TypeCompoEdit::CreerZonePastilles(QWidget& zone)
{
    // The window sees each typed character first: it paints the field and
    // applies it on Enter.
    auto champ = [&](const char* nom, const char* texte, const char* info, double gauche, double haut) {
        auto* boite = CreerControle<QLineEdit>(&zone, nom, texte);
        // Routes every key of the field through eventFilter before the field receives it.
        boite->installEventFilter(this);
        boite->setToolTip(info);
        Placer(*boite, gauche, haut, 855, HauteurChamp);
        return boite;
    };
    auto etiquette = [&](const char* nom, const char* texte, double gauche, double haut, double largeur) {
        auto* label = CreerControle<QLabel>(&zone, nom, texte);
        Placer(*label, gauche, haut, largeur, HauteurChamp);
        return label;
    };
    Choix_Pastille = CreerControle<QListWidget>(&zone, "Choix_Pastille");
    Choix_Pastille->setToolTip("Liste des pastilles et des pattes");
    Placer(*Choix_Pastille, 60, 1680, 7920, 1095);
    // RelierControle ties the list to its click handler, as for the ID combo boxes.
    RelierControle(*Choix_Pastille, [this] { Choix_Pastille_Click(); });

    Choix_PTyp = CreerControle<BoiteImage>(&zone, "Choix_PTyp");
    Choix_PTyp->setToolTip("Cliquer ici pour choisir le type de pastille");
    Choix_PTyp->Image().BackColor(CouleurRGB(255, 255, 192));
    // Placed by its own method in pixels, from the same twips conversion as the other controls.
    Choix_PTyp->Placer(RectanglePixels(RectangleTwips{60, 2880, 735, 735}, *this));
    Choix_PTyp->Image().Cls();

    Label_PX = etiquette("Label_PX", "X :", 900, 2880, 375);
    Choix_PX = champ("Choix_PX", "0", "Coordonnée X de la pastille", 1290, 2880);
    Label_PY = etiquette("Label_PY", "Y :", 900, 3300, 375);
    Choix_PY = champ("Choix_PY", "0", "Coordonnée Y de la pastille", 1290, 3300);
    etiquette("Label_PDiam", "Diam. :", 2280, 2880, 735);
    Choix_PCal = champ("Choix_PCal", "80", "Diamètre de la pastille", 3060, 2880);
    Label_PDiamT = etiquette("Label_PDiamT", "Trou. :", 2280, 3300, 735);
    Choix_PCalT = champ("Choix_PCalT", "26", "Diamètre du trou de la pastille", 3060, 3300);
    Check_Patte = CreerControle<QCheckBox>(&zone, "Check_Patte", "Patte");
    Check_Patte->setToolTip("Cocher cette case pour associer une patte à la pastille");
    // The user's clicks only: the pad refresh sets the mark without adding or
    // removing a lead.
    connect(Check_Patte, &QCheckBox::clicked, this, [this] { Check_Patte_Click(); });
    Placer(*Check_Patte, 4080, 2880, 1095, HauteurChamp);
    const char* nomsLabels[] = {"Label_PPX", "Label_PPY", "Label_PPZ"};
    const char* textesLabels[] = {"PX :", "PY :", "PZ :"};
    const char* nomsChamps[] = {"Choix_PPX", "Choix_PPY", "Choix_PPZ"};
    const char* infos[] = {"Coordonnée X de l'origine de la patte", "Coordonnée Y de l'origine de la patte",
                           "Coordonnée Z de l'origine de la patte"};
    for (size_t i = 0; i < 3; ++i) {
        // Rows at 2880, 3300 and 3720 twips, the same steps as the X and Y rows of the pad.
        const double haut = 2880 + 420 * static_cast<double>(i);
        Label_PP[i] = etiquette(nomsLabels[i], textesLabels[i], 5280, haut, 495);
        Choix_PP[i] = champ(nomsChamps[i], "0", infos[i], 5820, haut);
    }
    // A press on this box is consumed in eventFilter and opens the pad type choice.
    Choix_PTyp->installEventFilter(this);
    CreerBoutonsPastille(zone);
}

void TypeCompoEdit::CreerZoneSolides(QWidget& zone)
{
    Choix_Solide = CreerControle<QListWidget>(&zone, "Choix_Solide");
    Choix_Solide->setToolTip("Liste des solides");
    // Shorter than the pad list, so that the solid buttons stand under it.
    Placer(*Choix_Solide, 60, 4320, 7920, 780);
    RelierControle(*Choix_Solide, [this] { Choix_Solide_Click(); });

    Choix_STyp = CreerControle<BoiteImage>(&zone, "Choix_STyp");
    Choix_STyp->setToolTip("Cliquer ici pour choisir le type de solide");
    Choix_STyp->Image().BackColor(CouleurRGB(255, 255, 192));
    Choix_STyp->Placer(RectanglePixels(RectangleTwips{60, 5520, 735, 735}, *this));
    Choix_STyp->Image().Cls();

    const char* nomsLabels[] = {"Label_SX", "Label_SY", "Label_SZ", "Label_STX", "Label_STY", "Label_STZ"};
    const char* textesLabels[] = {"X :", "Y :", "Z :", "TX :", "TY :", "TZ :"};
    const char* nomsChamps[] = {"Choix_SX", "Choix_SY", "Choix_SZ", "Choix_STX", "Choix_STY", "Choix_STZ"};
    const char* infos[] = {"Coordonnée X du centre du solide", "Coordonnée Y du centre du solide",
                           "Hauteur du solide (distance entre le C.I. et le solide)", "Taille selon X du solide",
                           "Taille selon Y du solide", "Taille selon Z du solide"};
    // Position, sizes and angle in three columns right of the colour box.
    for (size_t i = 0; i < 6; ++i) {
        // Example: for i = 0 to 2 the label stands at 1800 with width 735, so the field starts at
        // 2535; for i = 3 to 5 the label stands at 3480 with width 1455, so the field starts at
        // 4935. The rows are 5520, 5880 and 6240 by i % 3.
        const double gaucheLabel = i < 3 ? 1800 : 3480;
        const double largeurLabel = i < 3 ? 735 : 1455;
        const double haut = 5520 + 360 * static_cast<double>(i % 3);
        Label_S[i] = CreerControle<QLabel>(&zone, nomsLabels[i], textesLabels[i]);
        Placer(*Label_S[i], gaucheLabel, haut, largeurLabel, HauteurChamp);
        // The three position fields start at 0 and the three size fields at 10.
        Choix_S[i] = CreerControle<QLineEdit>(&zone, nomsChamps[i], i < 3 ? "0" : "10");
        Choix_S[i]->setToolTip(infos[i]);
        Placer(*Choix_S[i], gaucheLabel + largeurLabel, haut, 855, HauteurChamp);
    }
    Label_SAngle = CreerControle<QLabel>(&zone, "Label_SAngle", "Angle :");
    Placer(*Label_SAngle, 5880, 5520, 735, HauteurChamp);
    Choix_SAngle = CreerControle<QLineEdit>(&zone, "Choix_SAngle", "0");
    Choix_SAngle->setToolTip("Angle de rotation dans le plan XY du composant");
    Placer(*Choix_SAngle, 6615, 5520, 855, HauteurChamp);

    auto* label17 = CreerControle<QLabel>(&zone, "Label17", "Couleur :");
    Placer(*label17, 60, 6390, 780, HauteurChamp);
    // Shows the solid's 3D colour; its frame sets it apart as a clickable box.
    Choix_SCouleur3D = CreerControle<QLabel>(&zone, "Choix_SCouleur3D");
    Choix_SCouleur3D->setFrameStyle(QFrame::Box | QFrame::Plain);
    Choix_SCouleur3D->setToolTip(
        "Cliquer ici pour choisir la couleur du solide utilisée dans la visualisation en 3D du composant");
    Placer(*Choix_SCouleur3D, 840, 6360, 855, HauteurChamp);
    CreerCommandesSolide(zone);
}

void TypeCompoEdit::ReglerEtatInitial()
{
    // The design state of every opening, since closing unloads the window:
    // the client area made anew shows every control as it was first built
    // (design texts, icons, colours, layout); an empty library; the three
    // views, "Auto trace" and "Zoom X1" ticked, bilingual editing off. The
    // dialogs and the view windows are windows of their own and stay loaded.
    delete takeCentralWidget();
    CreerControles();
    Liste_TypeCompoEdit.clear();
    // No solid colour is remembered from the last opening.
    couleurSolide_.reset();
    SelRapide_Label_Tag.clear();
    SelRapide_Label_Alias_Tag.clear();
    for (QAction* coche : {M_VueFace, M_VueDessus, M_VueGauche, M_AffichageAuto})
        coche->setChecked(true);
    M_Bilingue->setChecked(false);
    M_BilingueCateg->setVisible(true);
    for (size_t i = 0; i < M_Zoom.size(); ++i)
        M_Zoom[i]->setChecked(i == 0);
}

void TypeCompoEdit::Form_Load()
{
    // The area is rebuilt first, so that the translation and the label sizing that follow work on
    // the new controls.
    ReglerEtatInitial();
    TraduireFeuille(services_.Etat.Langue, "TypeCompoEdit");
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    // After the translation, so the labels shrink to the translated captions.
    LegendesADJ();
    Bi_Adj();
    DCIAC = false;
    NomFichierKRT.clear();
    TitreADJ();
    // Enregistrer starts disabled, so ConfirmerPerte will not ask until something enables it.
    M_FichierEnregistrer->setEnabled(false);
    PlacerFenetre(*this, 1, 0, 0, services_.Etat.Espace.EspaceTravail);
    // Shown before the views, which are placed relative to this window.
    show();
    AfficherVues();
    PlacerVues();
    // The views dock to the editor's frame, known only once it is framed.
    AttenteCadre::ApresCadreConnu(*this, "PlacerVues", [this] { PlacerVues(); });
    Actu_TypeCompo();
}

bool TypeCompoEdit::ConfirmerPerte(const char* texte, const char* titre)
{
    // Returns true without asking when no library is loaded or Enregistrer is disabled.
    if (Liste_TypeCompoEdit.empty() || !M_FichierEnregistrer->isEnabled())
        return true;
    // Non is the default button; only Oui lets the close go on.
    return services_.Boite.Afficher(Mot(texte), Mot(titre), BoutonsMessage::OuiNonDefautNon) == ReponseMessage::Oui;
}

// Returns true when the user refuses to lose the changes and the window stays open, false once it
// is hidden and emptied.
bool TypeCompoEdit::FermerTypeCompoEdit()
{
    if (!ConfirmerPerte("FichierFermerMsg", "FichierFermerTitre"))
        return true;
    hide();
    // Entries may be null: only the views already created are cleared, refreshed and hidden.
    for (size_t i = 0; i < vues_.size(); ++i) {
        if (!vues_[i])
            continue;
        vues_[i]->ImageVue->Image().Cls();
        vues_[i]->ImageVue->Image().Refresh();
        vues_[i]->hide();
    }
    Liste_TypeCompoEdit.clear();
    // Empties both ID lists, so nothing of the closed library stays visible.
    RemplirControle(*Choix_ID, {});
    RemplirControle(*Choix_ID_Alias, {});
    return false;
}

void TypeCompoEdit::closeEvent(QCloseEvent* evenement)
{
    // True means the user cancelled, so the close event is ignored and the window stays.
    if (FermerTypeCompoEdit())
        evenement->ignore();
    else
        evenement->accept();
}

// The result is not used: when the user cancels, the window just stays as it is.
void TypeCompoEdit::M_FichierFermer_Click() { FermerTypeCompoEdit(); }

void TypeCompoEdit::changeEvent(QEvent* evenement)
{
    QMainWindow::changeEvent(evenement);
    // After the window is minimised, restored or maximised while visible, the view windows are
    // shown again.
    if (evenement->type() == QEvent::WindowStateChange && isVisible())
        AfficherVues();
}

bool TypeCompoEdit::eventFilter(QObject* objet, QEvent* evenement)
{
    // Not consumed: the press still goes on to the area.
    if (objet == zoneClient_ && evenement->type() == QEvent::MouseButtonPress)
        Form_Click();
    if (objet == Choix_PTyp && evenement->type() == QEvent::MouseButtonPress) {
        Choix_PTyp_Click();
        return true;
    }
    // ChampPastilleDe gives a value only for the pad fields. Enter is passed on as 13 and
    // consumed, so the field never receives it. A key with text, such as "5", is passed on as its
    // first character and then still reaches the field. Keys with no text, such as arrows, are
    // neither passed on nor consumed.
    if (evenement->type() == QEvent::KeyPress)
        if (const auto champ = ChampPastilleDe(objet)) {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
            if (entree || !touche->text().isEmpty())
                ChampPastille_KeyPress(*champ, entree ? 13 : touche->text().at(0).unicode());
            return entree;
        }
    return QMainWindow::eventFilter(objet, evenement);
}

// A click on the bare client area runs the same handling as the quick list losing focus.
void TypeCompoEdit::Form_Click() { SelRapide_Liste_LostFocus(); }

void TypeCompoEdit::M_AffichageAuto_Click()
{
    // Qt has already moved the check mark.
    SelRapide_Liste_LostFocus();
}

void TypeCompoEdit::M_AffichageTracer_Click()
{
    SelRapide_Liste_LostFocus();
    // Draws only the views whose menu entries are ticked.
    Dess_TypeCompo(M_VueFace->isChecked(), M_VueDessus->isChecked(), M_VueGauche->isChecked());
}

void TypeCompoEdit::M_AideAide_Click() { OuvrirManuel(services_, true); }

void TypeCompoEdit::M_Bilingue_Click()
{
    // Qt has already moved the check mark.
    M_BilingueCateg->setVisible(M_Bilingue->isChecked());
    // Lays out the ID and category columns again for the new state.
    Bi_Adj();
}

void TypeCompoEdit::M_BilingueInfo_Click()
{
    services_.Boite.Afficher(Mot("BilingueInfoMsg"), Mot("BilingueInfoTitre"), BoutonsMessage::OK);
}

void TypeCompoEdit::Bi_Adj()
{
    // Sets only the lefts, widths and visibilities of its table: the French
    // column always stands at 960, the English one-language column at 1020.
    auto poser = [this](QWidget& controle, std::optional<double> gauche, double largeur) {
        QRect place = controle.geometry();
        if (gauche)
            place.moveLeft(PixelsX(*gauche, *this));
        place.setWidth(PixelsX(largeur, *this));
        controle.setGeometry(place);
    };
    constexpr double Colonne = 2175;
    constexpr double UneLangue = 4455;
    // Three layouts. Bilingual: both columns 2175 twips wide, the English one moved to 3300. Not
    // bilingual and NomsAlias off: the French column alone, 4455 wide, running from 960 to 5415.
    // Otherwise: the English column alone at 1020, with the French one hidden. The quick-selection
    // labels and lists are moved and sized but never shown or hidden here.
    if (Bilingue()) {
        for (QWidget* controle : std::initializer_list<QWidget*>{Choix_ID, Choix_Categ, SelRapide_Liste, SelRapide_Label})
            poser(*controle, std::nullopt, Colonne);
        for (QWidget* controle : std::initializer_list<QWidget*>{Choix_ID_Alias, Choix_Categ_ALias, SelRapide_Liste_Alias,
                                                                 SelRapide_Label_Alias})
            poser(*controle, 3300, Colonne);
        poser(*LabelFR, std::nullopt, 615);
        poser(*LabelEN, 3300, 614);
        for (QWidget* controle :
             std::initializer_list<QWidget*>{Choix_ID, Choix_ID_Alias, Choix_Categ, Choix_Categ_ALias, LabelFR, LabelEN})
            controle->setVisible(true);
    } else if (!services_.Etat.NomsAlias) {
        for (QWidget* controle : std::initializer_list<QWidget*>{Choix_ID, Choix_Categ, SelRapide_Liste, SelRapide_Label})
            poser(*controle, std::nullopt, UneLangue);
        poser(*LabelFR, std::nullopt, 1335);
        for (QWidget* controle : std::initializer_list<QWidget*>{Choix_ID, Choix_Categ, LabelFR})
            controle->setVisible(true);
        for (QWidget* controle : std::initializer_list<QWidget*>{Choix_ID_Alias, Choix_Categ_ALias, LabelEN})
            controle->setVisible(false);
    } else {
        for (QWidget* controle : std::initializer_list<QWidget*>{Choix_ID_Alias, Choix_Categ_ALias, SelRapide_Liste_Alias,
                                                                 SelRapide_Label_Alias})
            poser(*controle, 1020, UneLangue);
        // The column heading moves to 2580 when it stands alone above the single wide column.
        poser(*LabelEN, 2580, 1335);
        for (QWidget* controle : std::initializer_list<QWidget*>{Choix_ID_Alias, Choix_Categ_ALias, LabelEN})
            controle->setVisible(true);
        for (QWidget* controle : std::initializer_list<QWidget*>{Choix_ID, Choix_Categ, LabelFR})
            controle->setVisible(false);
    }
}

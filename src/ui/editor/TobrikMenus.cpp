/*
 * Builds the main window's menu bar with French captions, stores each action in a Tobrik member,
 * then connects each action's triggered signal to its _Click handler. Menu and SousMenu give every
 * menu an object name, and NomElement names array entries as name(index), so each menu and entry
 * can be found by name. Arrays of similar entries are filled in loops, and each entry's loop index
 * is also the value its handler receives, so the order of each label table decides what a click
 * passes on. The file launchers come from AjouterLanceursFichier and must exist before the 3D
 * export is placed among them.
 */
#include "ui/editor/Tobrik.h"

#include "ui/common/EntreesMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds a top-level menu with the given caption and gives it the object name nom.
QMenu* Menu(QMenuBar& barre, const char* nom, const char* legende)
{
    QMenu* menu = barre.addMenu(legende);
    menu->setObjectName(nom);
    return menu;
}

// Works like Menu, but nests the new menu inside parent, where it shows as a submenu entry.
QMenu* SousMenu(QMenu& parent, const char* nom, const char* legende)
{
    QMenu* menu = parent.addMenu(legende);
    menu->setObjectName(nom);
    return menu;
}

// Object name of an array entry: for example, NomElement("Menu_TexteT", 8) gives "Menu_TexteT(8)".
QString NomElement(const char* nom, int index) { return QString("%1(%2)").arg(nom).arg(index); }

} // namespace

// Must run before any handler connected here can fire, and before AppliquerLangue, which reads
// Menu_GrillePas and the two language entries created below.
void Tobrik::CreerMenus()
{
    // menuBar() creates the window's bar if it has none yet; every menu below hangs from it.
    QMenuBar& barre = *menuBar();

    Menu_Fichier = Menu(barre, "Menu_Fichier", "Fichier");
    Menu_FichierNouveau = Entree(*Menu_Fichier, "Menu_FichierNouveau", "Nouveau");
    Menu_FichierOuvrir = Entree(*Menu_Fichier, "Menu_FichierOuvrir", "Ouvrir...", "Ctrl+O");
    Menu_FichierEnregistrer = Entree(*Menu_Fichier, "Menu_FichierEnregistrer", "Enregistrer", "Ctrl+S");
    Menu_FichierEnregistrerSous = Entree(*Menu_Fichier, "Menu_FichierEnregistrerSous", "Enregistrer sous...");
    Menu_FichierEnregistrerAncien =
        Entree(*Menu_Fichier, "Menu_FichierEnregistrerAncien", "Enregistrer sous l'ancien format...");
    Menu_Fichier->addSeparator();
    Menu_FichierOuvrirKRT =
        Entree(*Menu_Fichier, "Menu_FichierOuvrirKRT", "Ajouter un fichier de types de composant...", "Ctrl+L");
    Menu_FichierActuKRT = Entree(*Menu_Fichier, "Menu_FichierActuKRT",
                                    "Relire les fichiers de types de composant...", "Ctrl+N");
    Menu_Fichier->addSeparator();
    Menu_FichierDon = Entree(*Menu_Fichier, "Menu_FichierDon", "Faire un don...");
    Menu_Fichier->addSeparator();
    Menu_FichierQuitter = Entree(*Menu_Fichier, "Menu_FichierQuitter", "Quitter");
    // AjouterLanceursFichier receives the donation entry, so that entry has to be created first;
    // its result holds the launcher actions that are enabled and connected further down.
    Lanceurs = AjouterLanceursFichier(*Menu_Fichier, Menu_FichierDon);
    // The 3D export sits between the artwork images and the dossier.
    Menu_FichierEnregistrer3D = Entree(*Menu_Fichier, "Menu_FichierEnregistrer3D", "Enregistrer pour 3D Studio...");
    // Entree first appends the 3D entry at the end; insertAction then moves it just before the
    // HTML launcher, which only works once Lanceurs is filled.
    Menu_Fichier->insertAction(Lanceurs.Menu_FichierEnregistrerHTML, Menu_FichierEnregistrer3D);

    M_Edition = Menu(barre, "M_Edition", "Edition");
    M_EditionUndo = Entree(*M_Edition, "M_EditionUndo", "Annuler / Refaire", "Ctrl+Z");
    M_Edition->addSeparator();
    M_EditionCouper = Entree(*M_Edition, "M_EditionCouper", "Couper", "Ctrl+X");
    M_EditionCopier = Entree(*M_Edition, "M_EditionCopier", "Copier", "Ctrl+C");
    M_EditionColler = Entree(*M_Edition, "M_EditionColler", "Coller", "Ctrl+V");
    Menu_EditionCopierImage = Entree(*M_Edition, "Menu_EditionCopierImage", "Copier l'image");
    M_Edition->addSeparator();
    M_EditionInserer = Entree(*M_Edition, "M_EditionInserer", "Insérer un fichier...", "Ctrl+U");
    M_EditionTexteCU = Entree(*M_Edition, "M_EditionTexteCU", "Insérer un texte cuivre...", "Ctrl+W");
    Menu_EditionTaille = Entree(*M_Edition, "Menu_EditionTaille", "Taille du circuit...", "Ctrl+T");
    M_Edition->addSeparator();
    M_EditionInfos = Entree(*M_Edition, "M_EditionInfos", "Informations sur le circuit...", "Ctrl+A");
    M_EditionInfosDateAuto = Coche(*M_Edition, "M_EditionInfosDateAuto", "Mise à jour automatique de la date");
    M_EditionNumAuto = Coche(*M_Edition, "M_EditionNumAuto", "Numérotation automatique");
    M_Edition->addSeparator();
    M_EditionEditeurTypeCompo = Entree(*M_Edition, "M_EditionEditeurTypeCompo", "Editeur de composants...", "Ctrl+E");

    Menu_Affichage = Menu(barre, "Menu_Affichage", "Affichage");
    Menu_AffichageGuide = Coche(*Menu_Affichage, "Menu_AffichageGuide", "Guides visibles");
    Menu_AffichageZoomPrev =
        Coche(*Menu_Affichage, "Menu_AffichageZoomPrev", "Utiliser le zoom pour la prévisualisation");
    Menu_Tolerance = SousMenu(*Menu_Affichage, "Menu_Tolerance", "Tolérance de sélection");
    // Entry i of this table becomes Menu_ToleranceVal[i], and clicking it calls
    // Menu_ToleranceVal_Click(i), so the handler sees 0 for no tolerance up to 3 for 100 mil.
    const char* tolerances[] = {"Aucune", "10 mil (0,254 mm)", "50 mil (1,27 mm)", "100 mil (2,54 mm)"};
    for (int i = 0; i < 4; ++i)
        Menu_ToleranceVal[i] = Coche(*Menu_Tolerance, NomElement("Menu_ToleranceVal", i), tolerances[i]);
    Menu_Affichage->addSeparator();
    Menu_AffichageCouleurs = Entree(*Menu_Affichage, "Menu_AffichageCouleurs", "Couleurs...", "Ctrl+Y");
    Menu_AffichageEcran = Entree(*Menu_Affichage, "Menu_AffichageEcran", "Espace occupé à l'écran...");
    Menu_Affichage->addSeparator();
    Menu_AffichageNomenclature = Entree(*Menu_Affichage, "Menu_AffichageNomenclature", "Nomenclature...");
    Menu_AffichageVerifRef = Entree(*Menu_Affichage, "Menu_AffichageVerifRef", "Vérifier les références...");
    Menu_AffichageVue3D = Entree(*Menu_Affichage, "Menu_AffichageVue3D", "Vue en 3D...");

    Menu_Layers = Menu(barre, "Menu_Layers", "Couches");
    const char* couches[] = {"Cuivre face 1", "Cuivre face 2", "Solide", "Texte"};
    // Shortcuts pair with the captions by index, F1 for the first layer up to F4 for the text
    // layer.
    const char* touchesCouches[] = {"F1", "F2", "F3", "F4"};
    for (int i = 0; i < 4; ++i)
        Menu_LayersNum[i] = Coche(*Menu_Layers, NomElement("Menu_LayersNum", i), couches[i], touchesCouches[i]);
    Menu_Layers->addSeparator();
    Menu_LayersCompo = SousMenu(*Menu_Layers, "Menu_LayersCompo", "Solides affichés");
    Menu_LayersCompoTous = Coche(*Menu_LayersCompo, "Menu_LayersCompoTous", "Tous (face 1 et 2)");
    Menu_LayersCompoFace1 = Coche(*Menu_LayersCompo, "Menu_LayersCompoFace1", "Face 1");
    Menu_LayersCompoFace2 = Coche(*Menu_LayersCompo, "Menu_LayersCompoFace2", "Face 2");
    Menu_Texte = SousMenu(*Menu_Layers, "Menu_Texte", "Textes des composants");
    Menu_TexteRefValeur = Coche(*Menu_Texte, "Menu_TexteRefValeur", "Référence, valeur");
    Menu_TexteRef = Coche(*Menu_Texte, "Menu_TexteRef", "Référence");
    Menu_TexteValeur = Coche(*Menu_Texte, "Menu_TexteValeur", "Valeur");
    Menu_Texte->addSeparator();
    Menu_TexteTaille = SousMenu(*Menu_Texte, "Menu_TexteTaille", "Taille");
    // Sizes 4 to 12 give nine entries stored at taille - 4, so size 8 sits at index 4; its handler
    // is later given the size itself, not the index.
    for (int taille = 4; taille <= 12; ++taille)
        Menu_TexteT[taille - 4] = Coche(*Menu_TexteTaille, NomElement("Menu_TexteT", taille),
                                        taille == 8 ? QString("8 (normal)") : QString::number(taille));
    Menu_LayersTexteF = Coche(*Menu_Layers, "Menu_LayersTexteF", "Texte sur fond blanc", "Shift+F4");
    Menu_LayersTexteNoSplit =
        Coche(*Menu_Layers, "Menu_LayersTexteNoSplit", "Toujours afficher les textes non retournés", "Ctrl+F4");

    Menu_Grille = Menu(barre, "Menu_Grille", "Grille");
    // The position of each step in this table is the index that Menu_GrillePas_Click receives, and
    // AppliquerLangue recovers that index from the checked entry's position, so reordering the
    // table changes what every stored step index selects.
    const char* pas[] = {"100 mil (2,54 mm)", "50 mil (1,27 mm)",    "10 mil (0,254 mm)",     "5 mil (0,127 mm)",
                         "1 mil (0,0254 mm)", "1 mm (39,37... mil)", "0,1 mm (3,937... mil)", ""};
    // Shortcuts pair with the steps by index; the last slot of both tables is an empty string.
    const char* touchesPas[] = {"F5", "F6", "F7", "F8", "F9", "F11", "F12", ""};
    for (int i = 0; i < 8; ++i)
        Menu_GrillePas[i] = Coche(*Menu_Grille, NomElement("Menu_GrillePas", i), pas[i], touchesPas[i]);
    Menu_Grille->addSeparator();
    Menu_GrilleVisible = Coche(*Menu_Grille, "Menu_GrilleVisible", "Afficher quadrillage 100 mil (2,54 mm)");
    Menu_GrilleOrigine = Entree(*Menu_Grille, "Menu_GrilleOrigine", "Origine...");

    Menu_Zoom = Menu(barre, "Menu_Zoom", "Zoom");
    // Zoom entry i calls Menu_ZoomPas_Click(i), so the handler sees 0 to 3, not the factor shown
    // in the caption.
    const char* zooms[] = {"X 1", "X 2", "X 5", "X 10"};
    for (int i = 0; i < 4; ++i)
        Menu_ZoomPas[i] = Coche(*Menu_Zoom, NomElement("Menu_ZoomPas", i), zooms[i]);

    Menu_Macro = Menu(barre, "Menu_Macro", "Macro");
    // Macro entries are numbered from 1: entry i is named M_MacroChoix(i + 1) and calls
    // M_MacroChoix_Click(i + 1), which passes that number on to MacroEdit::Show1.
    const char* macros[] = {"Piste inductance...", "Piste résistance...", "Piste condensateur..."};
    for (int i = 0; i < 3; ++i)
        M_MacroChoix[i] = Entree(*Menu_Macro, NomElement("M_MacroChoix", i + 1), macros[i]);

    Menu_Langue = Menu(barre, "Menu_Langue", "Langue");
    Menu_LangueChanger = Entree(*Menu_Langue, "Menu_LangueChanger", "Changer...");
    Menu_LangueFrancais = Coche(*Menu_Langue, "Menu_LangueFrancais", "Composants Français");
    Menu_LangueAnglais = Coche(*Menu_Langue, "Menu_LangueAnglais", "Composants Anglais");
    // Both language entries start hidden; AppliquerLangue checks one of them according to
    // etat_.NomsAlias.
    Menu_LangueFrancais->setVisible(false);
    Menu_LangueAnglais->setVisible(false);

    Menu_Aide = Menu(barre, "Menu_Aide", "?");
    Menu_AideAide = Entree(*Menu_Aide, "Menu_AideAide", "Aide en ligne...", "Shift+F1");
    Menu_AideInternet = Entree(*Menu_Aide, "Menu_AideInternet", "Site Internet de l'auteur...");
    Menu_AideAPropos = Entree(*Menu_Aide, "Menu_AideAPropos", "A propos de Tobrik...");

    // Passing this as the context object makes Qt drop each connection when the window is
    // destroyed; gestionnaire is generic so that any lambda fits.
    auto relier = [this](QAction* action, auto gestionnaire) {
        connect(action, &QAction::triggered, this, gestionnaire);
    };
    relier(Menu_FichierNouveau, [this] { Menu_FichierNouveau_Click(); });
    relier(Menu_FichierOuvrir, [this] { Menu_FichierOuvrir_Click(); });
    relier(Menu_FichierEnregistrer, [this] { Menu_FichierEnregistrer_Click(); });
    relier(Menu_FichierEnregistrerSous, [this] { Menu_FichierEnregistrerSous_Click(); });
    relier(Menu_FichierEnregistrerAncien, [this] { Menu_FichierEnregistrerAncien_Click(); });
    relier(Menu_FichierOuvrirKRT, [this] { Menu_FichierOuvrirKRT_Click(); });
    relier(Menu_FichierQuitter, [this] { Menu_FichierQuitter_Click(); });
    relier(Menu_FichierActuKRT, [this] { Menu_FichierActuKRT_Click(); });
    relier(Lanceurs.Menu_FichierEnregistrerGIF, [this] { Menu_FichierEnregistrerGIF_Click(); });
    // Each launcher used here is enabled right beside its connection, whatever state
    // AjouterLanceursFichier left it in.
    Lanceurs.Menu_FichierEnregistrerGIF->setEnabled(true);
    relier(Lanceurs.Menu_FichierEnregistrerTyponGIF, [this] { Menu_FichierEnregistrerTyponGIF_Click(); });
    Lanceurs.Menu_FichierEnregistrerTyponGIF->setEnabled(true);
    relier(Lanceurs.Menu_FichierEnregistrerHTML, [this] { Menu_FichierEnregistrerHTML_Click(); });
    Lanceurs.Menu_FichierEnregistrerHTML->setEnabled(true);
    relier(Menu_FichierEnregistrer3D, [this] { Menu_FichierEnregistrer3D_Click(); });
    relier(Menu_AffichageVue3D, [this] { Menu_AffichageVue3D_Click(); });
    // Both entries share one handler; only the reference-check entry passes true.
    relier(Menu_AffichageNomenclature, [this] { Menu_AffichageNomenclature_Click(false); });
    relier(Menu_AffichageVerifRef, [this] { Menu_AffichageNomenclature_Click(true); });
    relier(M_EditionUndo, [this] { M_EditionUndo_Click(); });
    relier(M_EditionCouper, [this] { M_EditionCouper_Click(); });
    relier(M_EditionCopier, [this] { M_EditionCopier_Click(); });
    relier(M_EditionColler, [this] { M_EditionColler_Click(); });
    relier(Menu_EditionCopierImage, [this] { Menu_EditionCopierImage_Click(); });
    relier(M_EditionInserer, [this] { M_EditionInserer_Click(); });
    relier(Menu_EditionTaille, [this] { Menu_EditionTaille_Click(); });
    relier(M_EditionTexteCU, [this] { M_EditionTexteCU_Click(); });
    relier(M_EditionInfos, [this] { M_EditionInfos_Click(); });
    relier(M_EditionInfosDateAuto, [this] { M_EditionInfosDateAuto_Click(); });
    relier(M_EditionNumAuto, [this] { M_EditionNumAuto_Click(); });
    relier(M_EditionEditeurTypeCompo, [this] { M_EditionEditeurTypeCompo_Click(); });
    relier(Menu_AffichageGuide, [this] { Menu_AffichageGuide_Click(); });
    relier(Menu_AffichageZoomPrev, [this] { Menu_AffichageZoomPrev_Click(); });
    relier(Menu_AffichageEcran, [this] { Menu_AffichageEcran_Click(); });
    relier(Menu_AffichageCouleurs, [this] { Menu_AffichageCouleurs_Click(); });
    Lanceurs.Menu_FichierGestionnaire->setEnabled(true);
    Lanceurs.Menu_FichierGestionnaireKRT->setEnabled(true);
    relier(Lanceurs.Menu_FichierGestionnaire, [this] { Menu_FichierGestionnaire_Click(); });
    relier(Lanceurs.Menu_FichierGestionnaireKRT, [this] { Menu_FichierGestionnaireKRT_Click(); });
    // The three four-entry arrays share one loop, and i is captured by value so each lambda keeps
    // its own index; Menu_LayersNum_Click takes it as int, the others as int16_t.
    for (int i = 0; i < 4; ++i) {
        relier(Menu_ToleranceVal[i], [this, i] { Menu_ToleranceVal_Click(static_cast<int16_t>(i)); });
        relier(Menu_LayersNum[i], [this, i] { Menu_LayersNum_Click(i); });
        relier(Menu_ZoomPas[i], [this, i] { Menu_ZoomPas_Click(static_cast<int16_t>(i)); });
    }
    // Each entry passes its own enum value, so the three entries share one handler.
    relier(Menu_LayersCompoTous, [this] { Menu_LayersCompo_Click(ChoixSolides::Tous); });
    relier(Menu_LayersCompoFace1, [this] { Menu_LayersCompo_Click(ChoixSolides::Face1); });
    relier(Menu_LayersCompoFace2, [this] { Menu_LayersCompo_Click(ChoixSolides::Face2); });
    relier(Menu_TexteRefValeur, [this] { Menu_Texte_Click(ChoixTextes::RefValeur); });
    relier(Menu_TexteRef, [this] { Menu_Texte_Click(ChoixTextes::Ref); });
    relier(Menu_TexteValeur, [this] { Menu_Texte_Click(ChoixTextes::Valeur); });
    for (int taille = 4; taille <= 12; ++taille)
        relier(Menu_TexteT[taille - 4], [this, taille] { Menu_TexteT_Click(static_cast<int16_t>(taille)); });
    relier(Menu_LayersTexteF, [this] { Menu_LayersTexteF_Click(); });
    relier(Menu_LayersTexteNoSplit, [this] { Menu_LayersTexteNoSplit_Click(); });
    // Step index i, in the order of the tables above, goes straight to Menu_GrillePas_Click.
    for (int i = 0; i < 8; ++i)
        relier(Menu_GrillePas[i], [this, i] { Menu_GrillePas_Click(static_cast<int16_t>(i)); });
    relier(Menu_GrilleVisible, [this] { Menu_GrilleVisible_Click(); });
    relier(Menu_GrilleOrigine, [this] { Menu_GrilleOrigine_Click(); });
    relier(Menu_LangueChanger, [this] { Menu_LangueChanger_Click(); });
    relier(Menu_LangueAnglais, [this] { Menu_LangueAnglais_Click(); });
    relier(Menu_LangueFrancais, [this] { Menu_LangueFrancais_Click(); });
    relier(Menu_AideAide, [this] { Menu_AideAide_Click(); });
    relier(Menu_AideInternet, [this] { Menu_AideInternet_Click(); });
    relier(Menu_AideAPropos, [this] { Menu_AideAPropos_Click(); });
    relier(Menu_FichierDon, [this] { Menu_FichierDon_Click(); });
    for (int i = 0; i < 3; ++i)
        relier(M_MacroChoix[i], [this, i] { M_MacroChoix_Click(static_cast<int16_t>(i + 1)); });
}

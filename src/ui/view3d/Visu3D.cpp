/*
 * Builds the 3D viewer's control window. It has viewpoint boxes with minus and plus buttons,
 * viewpoint angle bars, object rotation and light bars, mouse option and display mode choices, and
 * the redraw controls. Each control change goes through Redessiner, which draws only while
 * Affichage Auto is ticked. Trace_Click rotates and projects the shared current scene with the
 * controls' values and draws it in the picture window, creating and showing that window if needed.
 * ValeursActuelles and EcrireGlisse read and write the same controls for mouse drags. Closing
 * hides the picture window and deletes this one.
 */
#include "ui/view3d/Visu3D.h"

#include "core/common/Arrondi.h"
#include "core/model/EtatApplication.h"
#include "core/view3d/ListeObjets3D.h"
#include "core/view3d/SceneCourante3D.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/ImagePCB.h"
#include "ui/view3d/Fenetres3D.h"
#include "ui/view3d/Visu3D2.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Both steps start at 1. The PasA box later changes the page step of the angle bars, while the
// single step stays 1.
QScrollBar* Barre(QWidget* parent, const char* nom, Qt::Orientation sens, int min, int max, int valeur)
{
    auto* barre = CreerControle<QScrollBar>(parent, nom, sens);
    barre->setRange(min, max);
    barre->setValue(valeur);
    barre->setSingleStep(1);
    barre->setPageStep(1);
    if (sens == Qt::Vertical)
        barre->setMinimumHeight(90);
    return barre;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte)
{
    auto* etiquette = CreerControle<QLabel>(parent, nom, texte);
    etiquette->setAlignment(Qt::AlignCenter);
    return etiquette;
}

// For example, Nom("Option", 1) gives "Option1".
QString Nom(const char* base, int index) { return QString("%1%2").arg(base).arg(index); }

} // namespace

Visu3D::Visu3D(EtatApplication& etat, Fenetres3D& fenetres, const std::string& credit, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      etat_(etat), fenetres_(fenetres)
{
    setObjectName("Visu3D");
    setWindowTitle(QString::fromStdString("Visu 3D - " + credit));
    CreerControles();
    Relier();
}

void Visu3D::CreerControles()
{
    auto* menus = new QMenuBar(this);
    QMenu* fichier = menus->addMenu("Fichier");
    fichier->setObjectName("Menu_Fichier");
    Menu_Tracer = fichier->addAction("Tracer");
    Menu_Tracer->setObjectName("Menu_Tracer");
    Menu_Tracer->setShortcut(QKeySequence(Qt::Key_F5));
    // With a window context, F5 works from any control in this window and not only from the menu.
    Menu_Tracer->setShortcutContext(Qt::WindowShortcut);
    fichier->addSeparator();
    Menu_Quitter = fichier->addAction("Fermer");
    Menu_Quitter->setObjectName("Menu_Quitter");

    auto* principal = new QVBoxLayout(this);
    principal->setMenuBar(menus);
    // A fixed-size constraint makes the window follow its layout's size hint and stops the user
    // resizing it. Traduire depends on this when captions change.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // Viewpoint, screen distance and zoom.
    auto* cadreVue = CreerControle<QGroupBox>(this, "CadreVue", "Point de vue :");
    auto* grilleVue = new QGridLayout(cadreVue);
    const char* nomsBoites[] = {"VueX", "VueY", "VueZ", "D", "K"};
    const char* libelles[] = {"X", "Y", "Z", "Distance écran", "Zoom"};
    const char* valeurs[] = {"0", "0", "0", "15", "35"};
    const char* nomsMoins[] = {"VueX_M", "VueY_M", "VueZ_M", "D_M", "K_M"};
    const char* nomsPlus[] = {"VueXP", "VueY_P", "VueZ_P", "D_P", "K_P"};
    // Filled in the order X, Y, Z, D, K. BoutonsMoins and BoutonsPlus use the same index, and
    // Relier pairs them with the boxes by that index.
    std::array<QLineEdit*, 5> boites{};
    for (int i = 0; i < 5; ++i) {
        grilleVue->addWidget(CreerControle<QLabel>(cadreVue, Nom("LabelVue", i + 1).toLatin1().constData(),
                                                   libelles[i]), i, 0);
        boites[i] = CreerControle<QLineEdit>(cadreVue, nomsBoites[i], valeurs[i]);
        boites[i]->setMaximumWidth(70);
        grilleVue->addWidget(boites[i], i, 1);
        BoutonsMoins[i] = CreerControle<QPushButton>(cadreVue, nomsMoins[i], "-");
        BoutonsPlus[i] = CreerControle<QPushButton>(cadreVue, nomsPlus[i], "+");
        for (QPushButton* b : {BoutonsMoins[i], BoutonsPlus[i]}) {
            b->setFixedWidth(24);
            // No button here becomes the default on Return; Return is bound to drawing by the
            // shortcut below.
            b->setAutoDefault(false);
        }
        grilleVue->addWidget(BoutonsMoins[i], i, 2);
        grilleVue->addWidget(BoutonsPlus[i], i, 3);
    }
    VueX = boites[0], VueY = boites[1], VueZ = boites[2], D = boites[3], K = boites[4];
    AngleX = Barre(cadreVue, "AngleX", Qt::Vertical, -90, 90, 0);
    AngleY = Barre(cadreVue, "AngleY", Qt::Horizontal, -180, 180, 0);
    LabelX = Etiquette(cadreVue, "LabelX", "0");
    LabelY = Etiquette(cadreVue, "LabelY", "0");
    // The vertical viewpoint bar spans rows 0 to 3 of column 4, with its value label under it in
    // row 4.
    grilleVue->addWidget(AngleX, 0, 4, 4, 1);
    grilleVue->addWidget(LabelX, 4, 4);
    grilleVue->addWidget(AngleY, 5, 0, 1, 4);
    grilleVue->addWidget(LabelY, 5, 4);

    // Turn of the objects and light.
    auto* cadreRotation = CreerControle<QGroupBox>(this, "CadreRotation", "Rotation objets :");
    auto* grilleRotation = new QGridLayout(cadreRotation);
    grilleRotation->addWidget(CreerControle<QLabel>(cadreRotation, "LabelAxeR", "--- AXE ---"), 0, 0, 1, 2,
                              Qt::AlignCenter);
    grilleRotation->addWidget(CreerControle<QLabel>(cadreRotation, "LabelAngleR", "Angle"), 0, 2, Qt::AlignCenter);
    RAX = Barre(cadreRotation, "RAX", Qt::Vertical, -180, 180, 0);
    // RAY starts at 90, and its label reads -90 because these labels show the bar's value negated.
    RAY = Barre(cadreRotation, "RAY", Qt::Vertical, -180, 180, 90);
    RAR = Barre(cadreRotation, "RAR", Qt::Vertical, -180, 180, 0);
    LabelRAX = Etiquette(cadreRotation, "LabelRAX", "0");
    LabelRAY = Etiquette(cadreRotation, "LabelRAY", "-90");
    LabelRAR = Etiquette(cadreRotation, "LabelRAR", "0");
    int colonne = 0;
    for (auto [barre, etiquette] : {std::pair{RAX, LabelRAX}, std::pair{RAY, LabelRAY}, std::pair{RAR, LabelRAR}}) {
        grilleRotation->addWidget(barre, 1, colonne, Qt::AlignHCenter);
        grilleRotation->addWidget(etiquette, 2, colonne++);
    }

    auto* cadreLumiere = CreerControle<QGroupBox>(this, "CadreLumiere", "Lumière :");
    auto* grilleLumiere = new QGridLayout(cadreLumiere);
    grilleLumiere->addWidget(CreerControle<QLabel>(cadreLumiere, "LabelAxeL", "--- AXE ---"), 0, 0, 1, 2,
                             Qt::AlignCenter);
    grilleLumiere->addWidget(CreerControle<QLabel>(cadreLumiere, "LabelInt", "Int."), 0, 2, Qt::AlignCenter);
    LAX = Barre(cadreLumiere, "LAX", Qt::Vertical, -180, 180, 0);
    LAY = Barre(cadreLumiere, "LAY", Qt::Vertical, -180, 180, 0);
    // The light intensity runs from 0 to 255 and starts at 204, which is the 80% its label shows
    // (204 / 255 = 0.8).
    LI = Barre(cadreLumiere, "LI", Qt::Vertical, 0, 255, 204);
    LabelLAX = Etiquette(cadreLumiere, "LabelLAX", "0");
    LabelLAY = Etiquette(cadreLumiere, "LabelLAY", "0");
    LabelLI = Etiquette(cadreLumiere, "LabelLI", "80%");
    colonne = 0;
    for (auto [barre, etiquette] : {std::pair{LAX, LabelLAX}, std::pair{LAY, LabelLAY}, std::pair{LI, LabelLI}}) {
        grilleLumiere->addWidget(barre, 1, colonne, Qt::AlignHCenter);
        grilleLumiere->addWidget(etiquette, 2, colonne++);
    }

    auto* ligneHaut = new QHBoxLayout;
    ligneHaut->addWidget(cadreVue);
    ligneHaut->addWidget(cadreRotation);
    ligneHaut->addWidget(cadreLumiere);
    principal->addLayout(ligneHaut);

    // What a drag changes, and the display mode.
    auto* cadreSouris = CreerControle<QGroupBox>(this, "CadreSouris", "Contrôle de l'image avec la souris :");
    auto* colonneSouris = new QVBoxLayout(cadreSouris);
    const char* options[] = {"Position du point de vue", "Orientation du point de vue", "Rotation objets",
                             "Orientation de la lumière"};
    for (int i = 0; i < 4; ++i) {
        Option[i] = CreerControle<QRadioButton>(cadreSouris, Nom("Option", i + 1).toLatin1().constData(), options[i]);
        colonneSouris->addWidget(Option[i]);
    }
    // The third option, "Rotation objets", starts ticked. This matches OptionChoisie's fallback of
    // 3.
    Option[2]->setChecked(true);
    Explications = CreerControle<QLabel>(cadreSouris, "Explications",
                                         "Faites glisser la souris en maintenant appuyé le bouton gauche pour régler "
                                         "l'angle de rotation, ou le bouton droit pour régler l'axe de rotation.");
    Explications->setWordWrap(true);
    Explications->setFixedWidth(260);
    colonneSouris->addWidget(Explications);

    auto* cadreMode = CreerControle<QGroupBox>(this, "CadreMode", "Mode de visualisation :");
    auto* colonneMode = new QVBoxLayout(cadreMode);
    const char* modes[] = {"Contours (3D fil de fer)", "Volumes", "Contours puis Volumes", "Volumes puis Contours"};
    for (int i = 0; i < 4; ++i) {
        Visu[i] = CreerControle<QRadioButton>(cadreMode, Nom("Visu", i + 1).toLatin1().constData(), modes[i]);
        colonneMode->addWidget(Visu[i]);
    }
    // Wireframe is the initial display mode.
    Visu[0]->setChecked(true);

    auto* ligneBas = new QHBoxLayout;
    ligneBas->addWidget(cadreSouris);
    ligneBas->addWidget(cadreMode);
    principal->addLayout(ligneBas);

    // Outside the frames.
    auto* commandes = new QGridLayout;
    Command1 = CreerControle<QPushButton>(this, "Command1", "Reset");
    Trace = CreerControle<QPushButton>(this, "Trace", "Tracer (F5)");
    AffAuto = CreerControle<QCheckBox>(this, "AffAuto", "Affichage Auto");
    // Automatic drawing starts on, so any control change redraws at once.
    AffAuto->setChecked(true);
    Inc = CreerControle<QLineEdit>(this, "Inc", "1");
    PasA = CreerControle<QLineEdit>(this, "PasA", "1");
    Inc->setMaximumWidth(50);
    PasA->setMaximumWidth(50);
    commandes->addWidget(Command1, 0, 0);
    commandes->addWidget(Trace, 0, 1);
    commandes->addWidget(AffAuto, 0, 2);
    commandes->addWidget(CreerControle<QLabel>(this, "LabelInc", "Incrément coordonnées :"), 1, 0, 1, 2);
    commandes->addWidget(Inc, 1, 2);
    commandes->addWidget(CreerControle<QLabel>(this, "LabelPasA", "Incrément angle :"), 2, 0, 1, 2);
    commandes->addWidget(PasA, 2, 2);
    principal->addLayout(commandes);

    // The window's default and cancel buttons.
    auto* entree = new QShortcut(QKeySequence(Qt::Key_Return), this);
    // Return draws and Escape resets the view, as a dialog's default and cancel buttons would.
    connect(entree, &QShortcut::activated, this, [this] { Trace_Click(); });
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, this, [this] { Command1_Click(); });
}

void Visu3D::Relier()
{
    // Each bar given to this helper labels itself with its value negated and then asks for a
    // redraw. For example, a bar at 30 shows -30. AngleY and LI are wired separately below.
    const auto libelleOppose = [this](QScrollBar* barre, QLabel* etiquette) {
        connect(barre, &QScrollBar::valueChanged, this, [this, etiquette](int v) {
            etiquette->setText(QString::number(-v));
            Redessiner();
        });
    };
    libelleOppose(AngleX, LabelX);
    for (auto [barre, etiquette] : {std::pair{RAX, LabelRAX}, std::pair{RAY, LabelRAY}, std::pair{RAR, LabelRAR},
                                    std::pair{LAX, LabelLAX}, std::pair{LAY, LabelLAY}})
        libelleOppose(barre, etiquette);
    connect(AngleY, &QScrollBar::valueChanged, this, [this](int v) {
        LabelY->setText(QString::number(v));
        Redessiner();
    });
    connect(LI, &QScrollBar::valueChanged, this, [this](int v) {
        // The intensity label text comes from LibelleIntensite, not from the raw 0 to 255 value.
        LabelLI->setText(QString::fromStdString(LibelleIntensite(v)));
        Redessiner();
    });
    for (QLineEdit* vue : {VueX, VueY, VueZ})
        RelierControle(*vue, [this] { Redessiner(); });
    const std::array<QLineEdit*, 5> boites{VueX, VueY, VueZ, D, K};
    for (size_t i = 0; i < boites.size(); ++i)
        for (const int signe : {-1, 1}) {
            QPushButton* bouton = signe < 0 ? BoutonsMoins[i] : BoutonsPlus[i];
            QLineEdit* boite = boites[i];
            // Each button captures its own box and sign. It steps the box's text by Increment3D in
            // that direction through PasBouton, then redraws.
            connect(bouton, &QPushButton::clicked, this, [this, boite, signe] {
                ReglerControle(*boite,
                               QString::fromStdString(PasBouton(boite->text().toStdString(), etat_.Increment3D, signe)));
                Redessiner();
            });
        }
    for (QRadioButton* mode : Visu)
        RelierControle(*mode, [this] { Redessiner(); });
    for (QRadioButton* option : Option)
        RelierControle(*option, [this] { ExplicationsADJ(); });
    RelierControle(*Inc, [this] {
        // Text that LireIncrement rejects leaves the current increment unchanged.
        if (const auto increment = LireIncrement(Inc->text().toStdString()))
            etat_.Increment3D = *increment;
    });
    RelierControle(*PasA, [this] {
        // Only the seven angle bars take the new page step; the intensity bar LI keeps its own.
        if (const auto pas = LirePasAngle(PasA->text().toStdString()))
            for (QScrollBar* barre : {AngleY, AngleX, RAX, RAY, RAR, LAX, LAY})
                barre->setPageStep(*pas);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Trace, &QPushButton::clicked, this, [this] { Trace_Click(); });
    connect(Menu_Tracer, &QAction::triggered, this, [this] { Trace_Click(); });
    connect(Menu_Quitter, &QAction::triggered, this, [this] {
        // Fermer only hides both windows, unlike the close box, which deletes this window.
        fenetres_.MasquerImage();
        hide();
    });
}

void Visu3D::Traduire()
{
    // The caption is set before the layout is activated, so the window's new size includes the
    // explanation text.
    ExplicationsADJ();
    // The layout would resize the window only at its next event, after the
    // picture window was placed against its old frame.
    layout()->activate();
    fenetres_.PlacerImage();
}

void Visu3D::ExplicationsADJ()
{
    // The message key is "ControleSouris" followed by the option number from 1 to 4. For example,
    // the default option gives "ControleSouris3".
    const std::string cle = "ControleSouris" + std::to_string(OptionChoisie());
    Explications->setText(QString::fromStdString(etat_.Langue.MessageLangue("Visu3D", cle)));
}

int Visu3D::OptionChoisie() const
{
    for (int i = 0; i < 4; ++i)
        if (Option[i]->isChecked())
            return i + 1;
    // With no option ticked, the result is the same as the default option.
    return 3;
}

void Visu3D::Redessiner()
{
    if (AffAuto->isChecked())
        Trace_Click();
}

void Visu3D::Trace_Click()
{
    // Image() recreates the picture window if its close box removed it.
    Visu3D2& fenetre = fenetres_.Image();
    if (!fenetre.isVisible())
        fenetre.show();
    ImageQt& image = fenetre.Image3D->Tampon();
    // The steps run in a set order: clear, turn the objects, project from the viewpoint, and only
    // then draw. The turn must precede the projection, which uses the turned scene.
    image.Cls();
    ListeObjets3D& scene = SceneCourante3D(etat_);
    scene.Tourner(AngleVisu3D(RAX->value()), AngleVisu3D(RAY->value()), AngleVisu3D(RAR->value()));
    scene.Projection(NombreVisu3D(VueX->text().toStdString()), NombreVisu3D(VueY->text().toStdString()),
                     NombreVisu3D(VueZ->text().toStdString()), AngleVisu3D(AngleX->value()),
                     AngleVisu3D(AngleY->value()), NombreVisu3D(D->text().toStdString()),
                     NombreVisu3D(K->text().toStdString()), image);
    const auto surfaces = [&] {
        scene.TraceSurfaces(image, AngleVisu3D(LAX->value()), AngleVisu3D(LAY->value()),
                            static_cast<int16_t>(LI->value()));
    };
    // Mode 1 draws lines only and mode 2 surfaces only. Mode 3 draws lines then surfaces and mode
    // 4 surfaces then lines, so whichever is drawn second lies over the first.
    if (Visu[0]->isChecked())
        scene.TraceLignes(image);
    else if (Visu[1]->isChecked())
        surfaces();
    else if (Visu[2]->isChecked()) {
        scene.TraceLignes(image);
        surfaces();
    } else {
        surfaces();
        scene.TraceLignes(image);
    }
    // The buffer is drawn off screen and appears only when refreshed here.
    image.Refresh();
}

void Visu3D::Command1_Click()
{
    const bool auto_ = AffAuto->isChecked();
    // Automatic drawing is off during the reset, so the changes below do not each redraw. It is
    // restored to its previous state at the end.
    ReglerControle(*AffAuto, false);
    AngleY->setValue(0);
    AngleX->setValue(0);
    // Only RAR, the viewpoint, the distance and the zoom come from the reset values; the other
    // bars return to fixed values. LI, the display mode, the mouse option and the step boxes keep
    // their current settings.
    RAR->setValue(ValeursReset3D.RAR);
    RAX->setValue(0);
    RAY->setValue(90);
    LAX->setValue(0);
    LAY->setValue(0);
    ReglerControle(*VueX, ValeursReset3D.VueX);
    ReglerControle(*VueY, ValeursReset3D.VueY);
    ReglerControle(*VueZ, ValeursReset3D.VueZ);
    ReglerControle(*D, DistanceReset3D);
    ReglerControle(*K, ValeursReset3D.K);
    ReglerControle(*AffAuto, auto_);
}

ValeursGlisse3D Visu3D::ValeursActuelles() const
{
    // The bars give whole numbers and the viewpoint boxes are parsed from their text. The distance
    // and zoom boxes are not part of a drag's values.
    ValeursGlisse3D v;
    v.AngleX = static_cast<float>(AngleX->value());
    v.AngleY = static_cast<float>(AngleY->value());
    v.RAX = static_cast<float>(RAX->value());
    v.RAY = static_cast<float>(RAY->value());
    v.RAR = static_cast<float>(RAR->value());
    v.LAX = static_cast<float>(LAX->value());
    v.LAY = static_cast<float>(LAY->value());
    v.LI = static_cast<float>(LI->value());
    v.VueX = NombreVisu3D(VueX->text().toStdString());
    v.VueY = NombreVisu3D(VueY->text().toStdString());
    v.VueZ = NombreVisu3D(VueZ->text().toStdString());
    return v;
}

void Visu3D::EcrireGlisse(const ValeursGlisse3D& v, const Glisse3D::Changements& c)
{
    const auto texte = [](QLineEdit* boite, float valeur) {
        ReglerControle(*boite, QString::fromStdString(TexteVisu3D(valeur)));
    };
    if (c.VueX)
        texte(VueX, v.VueX);
    if (c.VueY)
        texte(VueY, v.VueY);
    if (c.VueZ)
        texte(VueZ, v.VueZ);
    // In the order of the drag's formulas: the vertical quantity first.
    const std::pair<bool, std::pair<QScrollBar*, float>> barres[] = {
        {c.AngleX, {AngleX, v.AngleX}}, {c.AngleY, {AngleY, v.AngleY}}, {c.RAR, {RAR, v.RAR}},
        {c.RAX, {RAX, v.RAX}},          {c.RAY, {RAY, v.RAY}},          {c.LI, {LI, v.LI}},
        {c.LAX, {LAX, v.LAX}},          {c.LAY, {LAY, v.LAY}}};
    // Only the quantities the drag changed are written. Each bar's value is rounded to a whole
    // number through ArrondiPair, and each setValue reaches Redessiner through the bar's signal.
    for (const auto& [change, barre] : barres)
        if (change)
            barre.first->setValue(static_cast<int>(ArrondiPair(barre.second)));
}

void Visu3D::closeEvent(QCloseEvent* evenement)
{
    fenetres_.MasquerImage();
    evenement->accept();
    // Deleting later lets the close event finish first. Afterwards Fenetres3D's QPointer reads
    // null, and the next scene builds a new control window.
    deleteLater();
}

void Visu3D::changeEvent(QEvent* evenement)
{
    QWidget::changeEvent(evenement);
    // Minimising this window hides the picture window, and restoring it shows that window again,
    // creating it if needed. A window that is not visible changes nothing.
    if (evenement->type() == QEvent::WindowStateChange && isVisible())
        fenetres_.MontrerImage(!isMinimized());
}

/*
 * Builds and lays out the Tobrik window's widgets. CreerControles creates every control under
 * zoneClient_, connects the mouse and scroll signals to the window's handlers, and places the
 * controls at the layout from DispositionConception. Positions are twips rectangles, converted to
 * pixels against the window. Form_Resize computes a new layout from the client size and the widest
 * side panel. It then moves only the variable zones, so the Params labels stay where
 * PlacerLabelsParams put them.
 */
#include "ui/editor/Tobrik.h"

#include "core/editor/DispositionTobrik.h"
#include "core/editor/TextesAffichage.h"
#include "core/editor/TextesLabelPositionLongs.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/Twips.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/common/BoutonsSourisQt.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/LabelCliquable.h"
#include "ui/editor/PanneauxPrev.h"
#include "ui/editor/TouchesSourisQt.h"

#include <QFont>
#include <QFrame>
#include <QScrollBar>

#include <algorithm>

namespace {

// Builds control-array style names such as "LabelLayer(0)", with the index in parentheses.
QString NomElement(const char* nom, std::size_t index) { return QString("%1(%2)").arg(nom).arg(index); }

// Creates a control of the given type under parent and names it like an element of a control
// array.
template <class Controle>
Controle* CreerElement(QWidget* parent, const char* nom, std::size_t index)
{
    auto* controle = new Controle(parent);
    controle->setObjectName(NomElement(nom, index));
    return controle;
}

// Makes a sunken panel label with centred text that fills its own background.
LabelCliquable* CreerLabel(QWidget* parent, const QString& nom)
{
    auto* label = new LabelCliquable(parent);
    label->setObjectName(nom);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    return label;
}

// The twips rectangle is converted using the metrics of reference; callers pass the window as
// reference, not the control's parent.
void Placer(QWidget& controle, const RectangleTwips& place, const QWidget& reference)
{
    controle.setGeometry(RectanglePixels(place, reference));
}

// The width, in pixels, that the widest contents of the side panels need.
int LargeurPanneaux(const std::array<QFrame*, 4>& panneaux, const QFrame& panneauTexteCuivre)
{
    // Starts from the copper text panel and takes the largest of the four option panels;
    // Form_Resize uses the result for its layout.
    int largeur = panneauTexteCuivre.minimumSizeHint().width();
    for (const QFrame* panneau : panneaux)
        largeur = std::max(largeur, panneau->minimumSizeHint().width());
    return largeur;
}

} // namespace

void Tobrik::CreerControles()
{
    // Every later control is a child of zoneClient_, the central widget; the event filter goes
    // onto it at the end.
    zoneClient_ = new QWidget(this);
    zoneClient_->setObjectName("ZoneClient");
    setCentralWidget(zoneClient_);

    ImModeSouris = new BoutonsModeSouris(zoneClient_);
    connect(ImModeSouris, &BoutonsModeSouris::MouseDown, this, [this](int16_t index) { ImModeSouris_MouseDown(index); });

    Params = CreerControle<QFrame>(zoneClient_, "Params");
    Params->setFrameShape(QFrame::StyledPanel);
    // The labels are sized for the small status font of the window's design.
    Params->setFont(QFont("Arial", 8));
    LabelZoom = CreerLabel(Params, "LabelZoom");
    LabelGrille = CreerLabel(Params, "LabelGrille");
    // Each layer label captures its own index i by value, so a click reports which layer was hit.
    for (std::size_t i = 0; i < LabelLayer.size(); ++i) {
        LabelLayer[i] = CreerLabel(Params, NomElement("LabelLayer", i));
        LabelLayer[i]->MouseDown = [this, i](Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
            LabelLayer_MouseDown(static_cast<int>(i), bouton, touches);
        };
    }
    LabelLayer[0]->setText("CU1");
    LabelLayer[1]->setText("CU2");
    LabelPosition = CreerLabel(Params, "LabelPosition");
    // This is the text before any pointer move; PlacerLabelsParams later widens the label for the
    // longest position texts.
    LabelPosition->setText("0 * 0 (0 * 0 mm)");
    LabelPosition->setToolTip("Position en unités et en mm");
    LabelZoom->MouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers) { LabelZoom_Click(); };
    LabelGrille->MouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers) { LabelGrille_Click(); };

    // One frame per mode's options; all of them, and OptionsModeTxtCu, are placed on the same
    // rectangle in PlacerZonesVariables.
    for (std::size_t i = 0; i < OptionsMode.size(); ++i) {
        OptionsMode[i] = CreerElement<QFrame>(zoneClient_, "OptionsMode", i);
        OptionsMode[i]->setFrameShape(QFrame::StyledPanel);
    }
    CreerPanneauSelection();
    OptionsModeTxtCu = CreerControle<QFrame>(zoneClient_, "OptionsModeTxtCu");
    OptionsModeTxtCu->setFrameShape(QFrame::StyledPanel);
    CreerPanneauComposant();
    CreerPanneauPiste();
    CreerPanneauPointeur();
    CreerPanneauTexteCu();

    // ::ImagePCB names the class, because inside Tobrik the member ImagePCB hides it.
    ImagePCB = new ::ImagePCB(zoneClient_);
    // A new buffer is blank until the board is drawn into it.
    connect(ImagePCB, &::ImagePCB::TailleChangee, this, [this] { RedessinerCircuit(); });
    connect(ImagePCB, &::ImagePCB::MouseDown, this,
            [this](Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPointF position) {
                // The Qt button and modifiers are converted to the window's own codes, and the
                // point is split into x and y.
                ImagePCB_MouseDown(BoutonsSourisQt(bouton), TouchesSourisQt(touches), position.x(), position.y());
            });
    connect(ImagePCB, &::ImagePCB::MouseMove, this,
            [this](Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, QPointF position) {
                ImagePCB_MouseMove(BoutonsSourisQt(boutons), TouchesSourisQt(touches), position.x(), position.y());
            });
    connect(ImagePCB, &::ImagePCB::MouseUp, this,
            [this](Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPointF position) {
                ImagePCB_MouseUp(BoutonsSourisQt(bouton), TouchesSourisQt(touches), position.x(), position.y());
            });
    // PanneauxPrev is given etat_ and is laid out against the board picture in
    // PlacerZonesVariables.
    Prev = new PanneauxPrev(etat_, zoneClient_);
    BarreX = CreerControle<QScrollBar>(zoneClient_, "BarreX", Qt::Horizontal);
    BarreY = CreerControle<QScrollBar>(zoneClient_, "BarreY", Qt::Vertical);
    // The board follows the thumb while it is dragged; the view keeps the
    // offset, the bars show it.
    connect(BarreX, &QScrollBar::valueChanged, this, [this](int valeur) {
        etat_.Vue.BarreX = static_cast<int16_t>(valeur);
        RedessinerCircuit();
    });
    connect(BarreY, &QScrollBar::valueChanged, this, [this](int valeur) {
        etat_.Vue.BarreY = static_cast<int16_t>(valeur);
        RedessinerCircuit();
    });

    // The design layout places the mode buttons and the Params labels once; only the variable
    // zones move on resize.
    const DispositionTobrik conception = DispositionConception();
    for (std::size_t i = 0; i < ImModeSouris->size(); ++i)
        Placer(*(*ImModeSouris)[i], conception.ImModeSouris[i], *this);
    PlacerLabelsParams();
    PlacerZonesVariables(conception);
    zoneClient_->installEventFilter(this);
    ModeSourisADJ();
}

// Widens LabelGrille to fit the longest grid text over indexes 0 to IndexGrillePerso. The layer
// labels and the position label to its right are then shifted by the same number of pixels so they
// do not overlap it.
void Tobrik::PlacerLabelsParams()
{
    const DispositionTobrik conception = DispositionConception();
    Placer(*LabelZoom, conception.LabelZoom, *this);
    Placer(*LabelGrille, conception.LabelGrille, *this);
    std::vector<std::string> textesGrille;
    for (int16_t index = 0; index <= IndexGrillePerso; ++index)
        textesGrille.push_back(MotGrille + TexteLabelGrille(index, etat_.Vue.PasGrillePerso, SeparateurDecimal()));
    // The design width is measured just after Placer. For example, 60 px widened to 75 gives a
    // surplus of 15, and each later label moves right by 15.
    const int largeurConception = LabelGrille->width();
    ElargirPourTextes(*LabelGrille, textesGrille);
    const int surplus = LabelGrille->width() - largeurConception;
    // Places a label at its design spot and then moves it right by surplus, which is zero when no
    // grid text needed more room.
    const auto placerApres = [&](QWidget& label, const RectangleTwips& place) {
        Placer(label, place, *this);
        label.move(label.x() + surplus, label.y());
    };
    for (std::size_t i = 0; i < LabelLayer.size(); ++i)
        placerApres(*LabelLayer[i], conception.LabelLayer[i]);
    placerApres(*LabelPosition, conception.LabelPosition);
    // Widened after being shifted, to fit the longest position texts with the current decimal
    // separator.
    ElargirPourTextes(*LabelPosition, TextesLabelPositionLongs(SeparateurDecimal()));
}

void Tobrik::PlacerZonesVariables(const DispositionTobrik& disposition)
{
    // All the option frames and OptionsModeTxtCu share one rectangle.
    for (QFrame* panneau : OptionsMode)
        Placer(*panneau, disposition.OptionsMode, *this);
    Placer(*OptionsModeTxtCu, disposition.OptionsMode, *this);
    Placer(*Params, disposition.Params, *this);
    Placer(*ImagePCB, disposition.ImagePCB, *this);
    Placer(*BarreY, disposition.BarreY, *this);
    Placer(*BarreX, disposition.BarreX, *this);
    // The preview panels follow the board picture's geometry, so this must come after ImagePCB is
    // placed. The type chosen for placing is passed as a raw pointer.
    Prev->Disposer(ImagePCB->geometry(), Aiguillage.Placer.Placement.TypeCompoChoisi.get());
}

void Tobrik::Form_Resize()
{
    // The client size and the panel width are converted to twips, the unit DisposerTobrik works
    // in.
    const std::optional<DispositionTobrik> disposition =
        DisposerTobrik(TwipsX(zoneClient_->width(), *this), TwipsY(zoneClient_->height(), *this),
                       TwipsX(LargeurPanneaux(OptionsMode, *OptionsModeTxtCu), *this));
    // When DisposerTobrik returns nothing, no control moves and ImageADJ is not called.
    if (!disposition)
        return;
    PlacerZonesVariables(*disposition);
    ImageADJ();
}

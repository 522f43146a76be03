#include "ui/editor/Tobrik.h"

#include "core/editor/DispositionTobrik.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Twips.h"
#include "ui/editor/ImagePCB.h"
#include "ui/editor/LabelCliquable.h"

#include <QFont>
#include <QFrame>
#include <QScrollBar>
#include <QToolButton>

namespace {

// The tooltips of the four mode buttons.
constexpr const char* InfoModes[] = {"Sélection multiple", "Pointeur - Modifier un élement", "Placer un composant",
                                     "Tracer une piste"};
constexpr const char* SymboleModes[] = {"[ ]", "↖", "⊕", "╱"};

QString NomElement(const char* nom, std::size_t index) { return QString("%1(%2)").arg(nom).arg(index); }

template <class Controle>
Controle* CreerElement(QWidget* parent, const char* nom, std::size_t index)
{
    auto* controle = new Controle(parent);
    controle->setObjectName(NomElement(nom, index));
    return controle;
}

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

void Placer(QWidget& controle, const RectangleTwips& place, const QWidget& reference)
{
    controle.setGeometry(RectanglePixels(place, reference));
}

} // namespace

void Tobrik::CreerControles()
{
    zoneClient_ = new QWidget(this);
    zoneClient_->setObjectName("ZoneClient");
    setCentralWidget(zoneClient_);

    for (std::size_t i = 0; i < ImModeSouris.size(); ++i) {
        ImModeSouris[i] = CreerElement<QToolButton>(zoneClient_, "ImModeSouris", i);
        ImModeSouris[i]->setCheckable(true);
        ImModeSouris[i]->setText(SymboleModes[i]);
        ImModeSouris[i]->setToolTip(InfoModes[i]);
        connect(ImModeSouris[i], &QToolButton::clicked, this, [this, i] { ImModeSouris_Click(static_cast<int>(i)); });
    }

    Params = CreerControle<QFrame>(zoneClient_, "Params");
    Params->setFrameShape(QFrame::StyledPanel);
    // The labels are sized for the small status font of the window's design.
    Params->setFont(QFont("Arial", 8));
    LabelZoom = CreerLabel(Params, "LabelZoom");
    LabelGrille = CreerLabel(Params, "LabelGrille");
    for (std::size_t i = 0; i < LabelLayer.size(); ++i) {
        LabelLayer[i] = CreerLabel(Params, NomElement("LabelLayer", i));
        LabelLayer[i]->MouseDown = [this, i](Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
            LabelLayer_MouseDown(static_cast<int>(i), bouton, touches);
        };
    }
    LabelLayer[0]->setText("CU1");
    LabelLayer[1]->setText("CU2");
    LabelPosition = CreerLabel(Params, "LabelPosition");
    LabelZoom->MouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers) { LabelZoom_Click(); };
    LabelGrille->MouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers) { LabelGrille_Click(); };

    for (std::size_t i = 0; i < OptionsMode.size(); ++i) {
        OptionsMode[i] = CreerElement<QFrame>(zoneClient_, "OptionsMode", i);
        OptionsMode[i]->setFrameShape(QFrame::StyledPanel);
    }
    CreerPanneauSelection();
    OptionsModeTxtCu = CreerControle<QFrame>(zoneClient_, "OptionsModeTxtCu");
    OptionsModeTxtCu->setFrameShape(QFrame::StyledPanel);

    ImagePCB = new ::ImagePCB(zoneClient_);
    // A new buffer is blank until the board is drawn into it.
    connect(ImagePCB, &::ImagePCB::TailleChangee, this, [this] { RedessinerCircuit(); });
    BarreX = CreerControle<QScrollBar>(zoneClient_, "BarreX", Qt::Horizontal);
    BarreY = CreerControle<QScrollBar>(zoneClient_, "BarreY", Qt::Vertical);
    // The board follows the thumb while it is dragged.
    connect(BarreX, &QScrollBar::valueChanged, this, [this] { RedessinerCircuit(); });
    connect(BarreY, &QScrollBar::valueChanged, this, [this] { RedessinerCircuit(); });

    GuideH = CreerControle<QFrame>(ImagePCB, "GuideH");
    GuideH->setFrameShape(QFrame::HLine);
    GuideV = CreerControle<QFrame>(ImagePCB, "GuideV");
    GuideV->setFrameShape(QFrame::VLine);

    const DispositionTobrik conception = DispositionConception();
    for (std::size_t i = 0; i < ImModeSouris.size(); ++i)
        Placer(*ImModeSouris[i], conception.ImModeSouris[i], *this);
    Placer(*LabelZoom, conception.LabelZoom, *this);
    Placer(*LabelGrille, conception.LabelGrille, *this);
    for (std::size_t i = 0; i < LabelLayer.size(); ++i)
        Placer(*LabelLayer[i], conception.LabelLayer[i], *this);
    Placer(*LabelPosition, conception.LabelPosition, *this);
    PlacerZonesVariables(conception);
    zoneClient_->installEventFilter(this);
    ModeSourisADJ();
}

void Tobrik::PlacerZonesVariables(const DispositionTobrik& disposition)
{
    for (QFrame* panneau : OptionsMode)
        Placer(*panneau, disposition.OptionsMode, *this);
    Placer(*OptionsModeTxtCu, disposition.OptionsMode, *this);
    Placer(*Params, disposition.Params, *this);
    Placer(*ImagePCB, disposition.ImagePCB, *this);
    Placer(*BarreY, disposition.BarreY, *this);
    Placer(*BarreX, disposition.BarreX, *this);
    GuideH->setGeometry(0, 0, ImagePCB->width(), 1);
    GuideV->setGeometry(0, 0, 1, ImagePCB->height());
}

void Tobrik::Form_Resize()
{
    const std::optional<DispositionTobrik> disposition =
        DisposerTobrik(TwipsX(zoneClient_->width(), *this), TwipsY(zoneClient_->height(), *this));
    if (!disposition)
        return;
    PlacerZonesVariables(*disposition);
    ImageADJ();
}

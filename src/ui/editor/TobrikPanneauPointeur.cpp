/*
 * Builds the pointer mode's options panel and keeps it in step with what the pointer holds.
 * CreerPanneauPointeur creates the fields once, places them from twips rectangles and hides all
 * but the explanation text. The MontrerPrisePointeur overloads then fill the fields from a grabbed
 * track, component or copper text, and AdjExplicationsPointeur shows the controls that the current
 * action asks for. The pad coefficient changes only through clicks on its read-only field.
 * LirePanneauPointeur hands back the number held in MR_CoefPastTag, not the field's text, together
 * with the raw texts and the face row.
 */
#include "ui/editor/Tobrik.h"

#include "core/editor/ExplicationsPointeur.h"
#include "core/editor/TexteCoefPast.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/FiltreEvenement.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {

QString Qt8(const std::string& texte) { return QString::fromStdString(texte); }

std::string Texte(const QLineEdit& boite) { return boite.text().toStdString(); }

// Positions a control from a twips rectangle (left, top, width, height), converted to pixels by
// RectanglePixels against `reference`.
void Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur, const QWidget& reference)
{
    controle.setGeometry(RectanglePixels({gauche, haut, largeur, hauteur}, reference));
}

} // namespace

void Tobrik::CreerPanneauPointeur()
{
    // Every control is a child of the frame at OptionsMode[1], so ModeSourisADJ shows or hides
    // them all together with that frame.
    QFrame& panneau = *OptionsMode[1];
    MR_Ref = CreerControle<QLineEdit>(&panneau, "MR_Ref", "Référence");
    MR_Ref->setToolTip("Vous pouvez changer le nom du composant");
    MR_Valeur = CreerControle<QLineEdit>(&panneau, "MR_Valeur", "Valeur");
    MR_Valeur->setToolTip("Vous pouvez changer la valeur du composant");
    MR_Largeur = CreerControle<QLineEdit>(&panneau, "MR_Largeur", "50");
    MR_Largeur->setToolTip("Largeur de la piste (en centièmes de pas)");
    MR_Face = CreerControle<QComboBox>(&panneau, "MR_Face");
    MR_Face->setToolTip("Face du composant (toujours face 1 pour un CI simple face)");
    MR_Angle = CreerControle<QLineEdit>(&panneau, "MR_Angle", "0");
    MR_Angle->setToolTip("Angle d'orientation du composant (0 à 360)");
    MR_LabelEti = CreerControle<QLabel>(&panneau, "MR_LabelEti", "E T I R A B L E");
    MR_LabelEti->setAlignment(Qt::AlignCenter);
    Label3 = CreerControle<QLabel>(&panneau, "Label3", "Pastilles :");
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MR_CoefPast = CreerControle<QLineEdit>(&panneau, "MR_CoefPast", "100,0%");
    MR_CoefPast->setReadOnly(true);
    MR_CoefPast->setToolTip("Coefficient pour ajuster la taille des pastilles du composant en cours.");
    MR_Explications = CreerControle<QLabel>(&panneau, "MR_Explications", "Label7");
    MR_Explications->setToolTip("Ce que le logiciel attend de vous est écrit ici");
    MR_Explications->setWordWrap(true);
    MR_Explications->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    Placer(*MR_Ref, 60, 60, 1935, 312, *this);
    Placer(*MR_Valeur, 60, 420, 1935, 312, *this);
    // Shares MR_Valeur's rectangle; which of the two shows is decided by the visibility flags that
    // AdjExplicationsPointeur applies.
    Placer(*MR_Largeur, 60, 420, 1935, 312, *this);
    Placer(*MR_Face, 60, 780, 1935, 315, *this);
    Placer(*MR_Angle, 60, 1140, 1935, 288, *this);
    // Shares MR_Angle's top: MontrerPrisePointeur shows one or the other, depending on whether the
    // grabbed component is stretchable.
    Placer(*MR_LabelEti, 60, 1140, 1335, 315, *this);
    Placer(*Label3, 60, 1530, 915, 315, *this);
    Placer(*MR_CoefPast, 1020, 1500, 975, 288, *this);
    Placer(*MR_Explications, 60, 1860, 1995, 5415, *this);
    // Everything except the explanation starts hidden until an action or a grabbed object calls
    // for it.
    for (QWidget* controle : {static_cast<QWidget*>(MR_Ref), static_cast<QWidget*>(MR_Valeur),
                              static_cast<QWidget*>(MR_Largeur), static_cast<QWidget*>(MR_Face),
                              static_cast<QWidget*>(MR_Angle), static_cast<QWidget*>(MR_LabelEti),
                              static_cast<QWidget*>(MR_CoefPast)})
        controle->hide();
    // The tag holds the coefficient in force: ChoisirCoefPast starts from it, and
    // LirePanneauPointeur returns it.
    MR_CoefPastTag = 1000;

    // The read-only field reacts when the button is released; the event position is given in the
    // field's own coordinates.
    FiltreEvenement::Installer(*MR_CoefPast, QEvent::MouseButtonRelease, [this](QEvent& evenement) {
        MR_CoefPast_MouseUp(static_cast<QMouseEvent&>(evenement).position());
    });
}

void Tobrik::MR_CoefPast_MouseUp(QPointF position)
{
    // ChoisirCoefPast derives the new coefficient from where the field was clicked and from the
    // current tag; MR_CoefPastADJ then stores it and shows it.
    MR_CoefPastADJ(ChoisirCoefPast(*MR_CoefPast, position, MR_CoefPastTag));
}

void Tobrik::MR_CoefPastADJ(int16_t coefficient)
{
    // The tag is stored before the text is written, so the tag and the shown text stay in step;
    // the text uses the system's decimal separator.
    MR_CoefPastTag = coefficient;
    MR_CoefPast->setText(Qt8(TexteCoefPast(coefficient, SeparateurDecimal())));
}

void Tobrik::AdjExplicationsPointeur()
{
    const std::optional<ExplicationsPointeur> e = ExplicationsDePointeur(Aiguillage.Souris.ActionEnCours);
    // If the current action has no explanation, the panel stays exactly as it was.
    if (!e)
        return;
    MR_Face->setVisible(e->MR_Face);
    MR_Largeur->setVisible(e->MR_Largeur);
    MR_Ref->setVisible(e->MR_RefValeur);
    MR_Valeur->setVisible(e->MR_RefValeur);
    // Angle and stretch label change here only when the action sets them; otherwise they keep what
    // MontrerPrisePointeur chose for the grabbed component.
    if (e->MR_Angle)
        MR_Angle->setVisible(*e->MR_Angle);
    if (e->MR_LabelEti)
        MR_LabelEti->setVisible(*e->MR_LabelEti);
    MR_CoefPast->setVisible(e->MR_CoefPast);
    // The caption "Pastilles :" shows and hides with its field.
    Label3->setVisible(e->MR_CoefPast);
    MR_Explications->setText(Qt8(etat_.Langue.MessageLangue(e->Cle)));
}

void Tobrik::RemplirFacesPointeur(FacesPointeur faces, int16_t face, const QString& bulle)
{
    facesPointeur_ = faces;
    MR_Face->clear();
    // The list depends on the object: a track gets the two copper faces, a copper text gets the
    // face word with CU1, CU2 or both, and a component gets whatever RemplirFaces puts in.
    if (faces == FacesPointeur::Piste)
        MR_Face->addItems({"CU1", "CU2"});
    else if (faces == FacesPointeur::Texte)
        for (const char* suffixe : {" CU1", " CU2", " CU1 & CU2"})
            MR_Face->addItem(Qt8(MotFace + suffixe));
    else
        RemplirFaces(*MR_Face);
    MR_Face->setToolTip(bulle);
    // Faces count from 1 and rows from 0, so face 2 selects row 1.
    MR_Face->setCurrentIndex(face - 1);
    // The panels are as wide as the component panel's faces need.
    ElargirPourContenu(*MR_Face);
}

void Tobrik::MontrerPrisePointeur(const Piste& pist)
{
    RemplirFacesPointeur(FacesPointeur::Piste, pist.Face, MP_Face->toolTip());
    MR_Largeur->setText(QString::number(pist.Largeur));
}

void Tobrik::MontrerPrisePointeur(const Composant& compo, bool entier)
{
    RemplirFacesPointeur(FacesPointeur::Composant, compo.Face, MC_Face->toolTip());
    MR_Ref->setText(Qt8(compo.Ref));
    MR_Valeur->setText(Qt8(compo.Valeur));
    MR_CoefPastADJ(compo.CoefPast);
    // A partial grab stops here and leaves the angle field and the stretch label as they were.
    if (!entier)
        return;
    // A component with no type counts as not stretchable, so its angle is shown.
    const bool etirable = compo.typec && compo.typec->Etirable;
    MR_Angle->setVisible(!etirable);
    MR_LabelEti->setVisible(etirable);
    if (!etirable)
        MR_Angle->setText(QString::number(compo.angle));
}

void Tobrik::MontrerPrisePointeur(const TexteCuivre& txtcu)
{
    RemplirFacesPointeur(FacesPointeur::Texte, txtcu.Face, MC_Face->toolTip());
    MR_Angle->setText(QString::number(txtcu.angle));
}

void Tobrik::EcrireAnglePointeur(int16_t angle) { MR_Angle->setText(QString::number(angle)); }

PanneauPointeur Tobrik::LirePanneauPointeur() const
{
    // The texts are returned unparsed. The face is the combo's 0-based row, and an empty box (row
    // -1) reads as 0.
    return PanneauPointeur{Texte(*MR_Ref),   Texte(*MR_Valeur),
                           Texte(*MR_Largeur), Texte(*MR_Angle),
                           static_cast<int16_t>(std::max(0, MR_Face->currentIndex())), MR_CoefPastTag};
}

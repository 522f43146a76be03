/*
 * Manages copper text. It covers the small panel for the angle and face of a text being placed,
 * and the edit dialog used both to start a new text and to edit one already on the board. The
 * dialog is rebuilt when it is missing or unloaded. A new text reaches Aiguillage only after OK,
 * while an edited text is written back and the document marked modified.
 */
#include "ui/editor/Tobrik.h"

#include "core/model/EtatApplication.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/CreerControle.h"
#include "ui/editor/TexteCuEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

void Tobrik::CreerPanneauTexteCu()
{
    QFrame& panneau = *OptionsModeTxtCu;
    MT_LblAngle = CreerControle<QLabel>(&panneau, "MT_LblAngle", "Angle :");
    MT_Angle = CreerControle<QLineEdit>(&panneau, "MT_Angle", "0");
    MT_Angle->setToolTip("Angle d'orientation du texte cuivre (0 à 360)");
    MT_Face = CreerControle<QComboBox>(&panneau, "MT_Face");
    MT_Face->addItems({"CU1", "CU2", "CU1 & CU2"});
    MT_Face->setToolTip("Face du texte cuivre (toujours face 1 pour un CI simple face)");
    MT_Explications = CreerControle<QLabel>(&panneau, "MT_Explications");
    MT_Explications->setToolTip("Ce que le logiciel attend de vous est écrit ici");
    MT_Explications->setWordWrap(true);
    MT_Explications->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* colonne = new QVBoxLayout(&panneau);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(3);
    colonne->addWidget(MT_LblAngle);
    colonne->addWidget(MT_Angle);
    colonne->addWidget(MT_Face);
    colonne->addWidget(MT_Explications, 1);
    // It lies over the mode's panel, which must not show through.
    panneau.setAutoFillBackground(true);
    // Hidden until a new text is started.
    panneau.hide();
}

PanneauTexteCu Tobrik::LirePanneauTexteCu() const
{
    // The angle text is returned unparsed; the face is the combo row, and no selection reads as 0.
    return PanneauTexteCu{MT_Angle->text().toStdString(), static_cast<int16_t>(std::max(0, MT_Face->currentIndex()))};
}

void Tobrik::EcrireAngleTexteCu(int16_t angle) { MT_Angle->setText(QString::number(angle)); }

void Tobrik::MasquerPanneauTexteCu() { OptionsModeTxtCu->hide(); }

TexteCuEdit& Tobrik::EditeurTexteCu()
{
    // A dialog marked Decharge is replaced by a fresh one rather than reused.
    if (!texteCuEdit_ || texteCuEdit_->Decharge)
        texteCuEdit_ = std::make_unique<TexteCuEdit>(etat_, this);
    return *texteCuEdit_;
}

void Tobrik::M_EditionTexteCU_Click()
{
    // When the switcher refuses a new text, no dialog opens.
    if (!Aiguillage.AccepterTexteCuivre())
        return;
    TexteCuEdit& editeur = EditeurTexteCu();
    afficheur_.Afficher(editeur);
    if (editeur.Tag != "OK")
        return;
    auto texte = std::make_shared<TexteCuivre>();
    editeur.Copier(*texte);
    Aiguillage.CommencerTexteCuivre(texte);
    OptionsModeTxtCu->show();
    OptionsModeTxtCu->raise();
    // Rows start at 0 and faces at 1.
    MT_Face->setCurrentIndex(texte->Face - 1);
}

void Tobrik::EditerTexteCuivre(TexteCuivre& texte)
{
    TexteCuEdit& editeur = EditeurTexteCu();
    // The dialog is loaded and filled from the text before it shows; Cancel leaves the text
    // untouched.
    editeur.Charger();
    editeur.Remplir(texte);
    afficheur_.Afficher(editeur);
    if (editeur.Tag != "OK")
        return;
    editeur.Copier(texte);
    MarquerDocumentModifie();
}

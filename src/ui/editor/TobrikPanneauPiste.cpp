/*
 * Builds the track panel in OptionsMode[3], holding a width field, a copper-side choice and an
 * explanation label, and reads the width and side back for drawing tracks.
 */
#include "ui/editor/Tobrik.h"

#include "ui/common/CreerControle.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

void Tobrik::CreerPanneauPiste()
{
    QFrame& panneau = *OptionsMode[3];
    Label4 = CreerControle<QLabel>(&panneau, "Label4", "Largeur :");
    MP_Largeur = CreerControle<QLineEdit>(&panneau, "MP_Largeur", "50");
    MP_Largeur->setToolTip("Largeur de la piste (en centièmes de pas)");
    MP_Face = CreerControle<QComboBox>(&panneau, "MP_Face");
    // Side index 0 is CU1 and 1 is CU2; LirePanneauPiste returns this index.
    MP_Face->addItems({"CU1", "CU2"});
    MP_Face->setCurrentIndex(0);
    MP_Explications = CreerControle<QLabel>(
        &panneau, "MP_Explications",
        "Cliquez sur le bouton gauche de la souris pour définir les noeuds de la pistes.");
    MP_Explications->setToolTip("Ce que le logiciel attend de vous est écrit ici");
    MP_Explications->setWordWrap(true);
    MP_Explications->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* colonne = new QVBoxLayout(&panneau);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(3);
    colonne->addWidget(Label4);
    colonne->addWidget(MP_Largeur);
    colonne->addWidget(MP_Face);
    // The label takes whatever height remains below the fields.
    colonne->addWidget(MP_Explications, 1);
}

PanneauPiste Tobrik::LirePanneauPiste() const
{
    // The width is passed on as raw text; -1 from an empty combo becomes 0.
    return PanneauPiste{MP_Largeur->text().toStdString(), static_cast<int16_t>(std::max(0, MP_Face->currentIndex()))};
}

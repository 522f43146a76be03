/*
 * Sizes labels and controls to fit their texts, either widening them while one edge stays fixed or
 * shrinking a label's font until its text fits.
 */
#include "ui/common/ElargirPourTextes.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

void ElargirPourTextes(QLabel& label, const std::vector<std::string>& textes)
{
    const QFontMetrics mesures = label.fontMetrics();
    int texte = 0;
    for (const std::string& t : textes)
        texte = std::max(texte, mesures.size(0, QString::fromStdString(t)).width());
    // The frame and the margins lie between the label's edge and its text.
    const int bords = label.width() - label.contentsRect().width() + 2 * label.margin();
    label.resize(std::max(label.width(), texte + bords), label.height());
}

int ElargirPourContenu(QWidget& controle, Qt::Edge bordFixe)
{
    // A drop-down list measures its entries once unless told to follow them.
    if (auto* liste = qobject_cast<QComboBox*>(&controle))
        liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QRect avant = controle.geometry();
    const int largeur = std::max(avant.width(), controle.sizeHint().width());
    // With the right edge fixed, the left edge moves out: a 100-pixel control at left 50 that
    // grows to 130 now starts at 20.
    const int gauche = bordFixe == Qt::RightEdge ? avant.right() + 1 - largeur : avant.left();
    controle.setGeometry(gauche, avant.top(), largeur, avant.height());
    return largeur - avant.width();
}

int ElargirDepuisConception(QWidget& controle, int largeurConception)
{
    controle.resize(largeurConception, controle.height());
    return ElargirPourContenu(controle);
}

void ReduirePourTexte(QLabel& label)
{
    // Starting again from the default font lets a shorter text return to full size.
    label.setFont(QFont());
    QFont police = label.font();
    const auto place = [&label] { return label.contentsRect().width() - 2 * label.margin(); };
    // The 6-point floor ends the loop even when the text can never fit.
    while (QFontMetrics(police).size(0, label.text()).width() > place() && police.pointSizeF() > 6)
        police.setPointSizeF(police.pointSizeF() - 0.5);
    label.setFont(police);
}

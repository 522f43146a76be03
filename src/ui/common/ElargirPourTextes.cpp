#include "ui/common/ElargirPourTextes.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

void ElargirPourTextes(QLabel& label, const std::vector<std::string>& textes)
{
    const QFontMetrics mesures = label.fontMetrics();
    int texte = 0;
    for (const std::string& t : textes)
        texte = std::max(texte, mesures.horizontalAdvance(QString::fromStdString(t)));
    // The frame and the margins lie between the label's edge and its text.
    const int bords = label.width() - label.contentsRect().width() + 2 * label.margin();
    label.resize(std::max(label.width(), texte + bords), label.height());
}

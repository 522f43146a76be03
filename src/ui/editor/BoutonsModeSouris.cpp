/*
 * Creates the four mode buttons. The mode of each one equals its index. Each button's MouseDown is
 * forwarded unchanged, and Afficher presses only the button whose mode matches.
 */
#include "ui/editor/BoutonsModeSouris.h"

namespace {

constexpr const char* InfosModes[] = {"Sélection multiple", "Pointeur - Modifier un élement", "Placer un composant",
                                      "Tracer une piste"};

} // namespace

BoutonsModeSouris::BoutonsModeSouris(QWidget* parent) : QObject(parent)
{
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        // The buttons belong to the parent window so they appear in it. This object only relays
        // their signals.
        Elements[i] = new BoutonModeSouris(static_cast<int16_t>(i), parent);
        Elements[i]->setObjectName(QString("ImModeSouris(%1)").arg(i));
        Elements[i]->setToolTip(InfosModes[i]);
        // A signal-to-signal connection: the index it carries is the button's mode, which is also
        // its index here.
        connect(Elements[i], &BoutonModeSouris::MouseDown, this, &BoutonsModeSouris::MouseDown);
    }
}

void BoutonsModeSouris::Afficher(int16_t modeSouris)
{
    for (BoutonModeSouris* bouton : Elements)
        bouton->Enfonce(bouton->Mode() == modeSouris);
}

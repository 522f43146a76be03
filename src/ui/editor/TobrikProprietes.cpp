/*
 * Opens the properties dialog for a track or a component, with its corner on the main window's
 * outer frame corner, measured in twips. The dialog is created on first request and kept in
 * props_, and each call passes the panels' current tooltips along.
 */
#include "ui/editor/Tobrik.h"

#include "core/model/EtatApplication.h"
#include "ui/common/Twips.h"
#include "ui/editor/Props.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The dialog's corner: the main window's outer frame corner, in twips.
void CoinFenetre(const QWidget& fenetre, float& x, float& y)
{
    const QPoint coin = fenetre.frameGeometry().topLeft();
    x = static_cast<float>(TwipsX(coin.x(), fenetre));
    y = static_cast<float>(TwipsY(coin.y(), fenetre));
}

} // namespace

Props& Tobrik::FenetreProps()
{
    // Created on first request and reused afterwards.
    if (!props_)
        props_ = std::make_unique<Props>(etat_.Langue, etat_.Vue, *this, *this, afficheur_, this);
    return *props_;
}

BullesProps Tobrik::BullesPanneaux() const
{
    return {MP_Face->toolTip(), MP_Largeur->toolTip(), MC_Face->toolTip(), MC_Ref->toolTip()};
}

void Tobrik::ProprietesPiste(Piste& pist)
{
    float x = 0;
    float y = 0;
    CoinFenetre(*this, x, y);
    FenetreProps().Piste(pist, x, y, BullesPanneaux());
}

void Tobrik::ProprietesComposant(Composant& compo)
{
    float x = 0;
    float y = 0;
    CoinFenetre(*this, x, y);
    FenetreProps().Composant(compo, x, y, BullesPanneaux());
}

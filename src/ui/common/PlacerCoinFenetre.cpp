#include "ui/common/PlacerCoinFenetre.h"

#include "ui/common/AttenteCadre.h"

#include <QPoint>
#include <QWidget>

#include <utility>

void PlacerCoinFenetre(QWidget& fenetre, std::function<QPoint()> coin)
{
    AttenteCadre::PlacerCoin(fenetre, coin());
    // Under PlacerFenetre's key: a window placed by a mode and then at a
    // point of its own must not go back to the mode's place.
    AttenteCadre::ApresCadreConnu(fenetre, "PlacerFenetre",
                                  [&fenetre, coin = std::move(coin)] { AttenteCadre::PlacerCoin(fenetre, coin()); });
}

#include "ui/common/PlacerCoinFenetre.h"

#include "ui/common/AttenteCadre.h"
#include "ui/common/ReglePlacement.h"

#include <QPoint>
#include <QWidget>

#include <utility>

void PlacerCoinFenetre(QWidget& fenetre, std::function<QPoint()> coin)
{
    // As the window's rule: a window placed by a mode and then at a point of
    // its own must not go back to the mode's place when it is resized.
    ReglePlacement::Appliquer(fenetre,
                              [&fenetre, coin = std::move(coin)] { AttenteCadre::PlacerCoin(fenetre, coin()); });
}

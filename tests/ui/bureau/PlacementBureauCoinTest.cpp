// A framed window put again at the corner where it stands, under a window
// manager that frames it. CTest runs this check through
// tests/bureau/lancer.sh; elsewhere it is skipped.
#include "support/CadreBureau.h"
#include "ui/common/AttenteCadre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The inside's corner that Qt reports at each move of the window.
class Deplacements : public QObject {
public:
    explicit Deplacements(QWidget& fenetre) : fenetre_(fenetre) { fenetre.installEventFilter(this); }

    std::vector<QPoint> vus;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == &fenetre_ && evenement->type() == QEvent::Move)
            vus.push_back(fenetre_.pos());
        return QObject::eventFilter(objet, evenement);
    }

private:
    QWidget& fenetre_;
};

} // namespace

// Each placing of a window is done again once the window manager has
// answered: by then the window stands at its corner, and asking the window
// manager to move it there must not move it at all, not even for a moment.
TEST(PlacementBureauCoin, AFramedWindowPutAgainWhereItStandsDoesNotMove)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a display with a window manager (tests/bureau/lancer.sh)";
    QWidget fenetre(nullptr, Qt::Window);
    fenetre.setFixedSize(300, 200);
    fenetre.show();
    CadreFinal(fenetre);
    const QPoint coin = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(100, 80);
    AttenteCadre::PlacerCoin(fenetre, coin);
    const QRect cadre = CadreFinal(fenetre);
    ASSERT_EQ(cadre.topLeft(), coin) << Texte(cadre);

    const Deplacements deplacements(fenetre);
    for (int fois = 0; fois < 5; ++fois) {
        AttenteCadre::PlacerCoin(fenetre, coin);
        QTest::qWait(100);
    }
    EXPECT_EQ(CadreFinal(fenetre), cadre);
    std::string vus;
    for (const QPoint& point : deplacements.vus)
        vus += std::to_string(point.x()) + "," + std::to_string(point.y()) + " ";
    EXPECT_TRUE(deplacements.vus.empty()) << "moved to " << vus << "from " << Texte(fenetre.geometry());
}

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// A window manager frames a window only once the window is shown, and only
// then does Qt know the frame's margins. Until then a place or a size meant
// for the frame is taken for the inside. `ApresCadreConnu` keeps what must be
// done again once the frame is known, and does it on the first event after
// that, or, for a window that hears of nothing more, once a short look again
// finds it. Under a window system that draws no frame nothing is ever done
// again, as nothing needs to be.
class AttenteCadre : public QObject {
    Q_OBJECT
public:
    // The frame's margins as the window manager gives them; none before it
    // has framed the window. Qt's own may stay those it read while the
    // frame was still being built.
    static QMargins Marges(const QWidget& fenetre);

    // The window's frame: its inside with those margins.
    static QRect Cadre(const QWidget& fenetre);

    // True once the window is shown inside a frame whose margins are known.
    static bool CadreConnu(const QWidget& fenetre);

    // Moves the window's frame corner to `coin`.
    static void PlacerCoin(QWidget& fenetre, const QPoint& coin);

    // Runs `action` once the window's frame is known, unless it is known
    // already (the caller has then done what it meant). A later call under
    // the same `cle` drops an earlier action not yet run: only the latest
    // placement of a kind counts.
    static void ApresCadreConnu(QWidget& fenetre, const std::string& cle, std::function<void()> action);

    // True while something waits for the window's frame, or for the window
    // manager's answer to what was done once it was known.
    static bool EnAttente(const QWidget& fenetre);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    explicit AttenteCadre(QWidget& fenetre);

    // Runs the actions on the next turn once the frame is known.
    void Verifier();
    void Executer();

    QWidget& fenetre_;
    std::vector<std::pair<std::string, std::function<void()>>> actions_;
    // Done once the frame was known, to be done again once the window
    // manager has answered.
    std::vector<std::pair<std::string, std::function<void()>>> confirmations_;
    bool prevue_ = false;
    // Looking for the frame of a window that no event tells it of.
    bool sondagePrevu_ = false;
    int sondages_ = 0;
};

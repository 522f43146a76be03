#pragma once

#include <QWidget>

// The splash window shown during start-up: a picture without border or
// task-bar entry, 573 x 452 pixels, centred in the screen area.
class Pres : public QWidget {
    Q_OBJECT
public:
    explicit Pres(QWidget* parent = nullptr);

    static constexpr int Largeur = 573;
    static constexpr int Hauteur = 452;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

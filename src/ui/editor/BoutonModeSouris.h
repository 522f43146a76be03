#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

// One mouse-mode button. It shows its pressed picture (ImMSS) while its mode
// is the current one and its raised picture (ImMSU) otherwise; a click never
// changes that by itself: the main window sets it when the mode changes, so
// that a refused change leaves the buttons as they were.
class BoutonModeSouris : public QWidget {
    Q_OBJECT
public:
    BoutonModeSouris(int16_t mode, QWidget* parent = nullptr);

    int16_t Mode() const { return mode_; }
    bool Enfonce() const { return enfonce_; }
    void Enfonce(bool enfonce);

    QSize sizeHint() const override;

signals:
    // Any mouse button pressed on the button.
    void MouseDown(int16_t mode);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    int16_t mode_;
    bool enfonce_ = false;
    QImage ImMSS;
    QImage ImMSU;
};

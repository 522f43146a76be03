#pragma once

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

// A run of pixels x1 to x2 (both included) of row y.
struct PlagePixels {
    int32_t Y;
    int32_t X1;
    int32_t X2;
};

// Appends the runs of the picture's pixels for which `pose(pixel)` holds, row
// by row and left to right, each run as long as it goes, its coordinates
// less `origine`: how a shape drawn once by the toolkit on a scratch picture
// is kept as runs to place anywhere.
template <class Predicat>
void AjouterPlages(const QImage& image, Predicat pose, QPoint origine, std::vector<PlagePixels>& plages)
{
    const int largeur = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < largeur;) {
            if (!pose(ligne[x])) {
                ++x;
                continue;
            }
            const int debut = x;
            while (x < largeur && pose(ligne[x]))
                ++x;
            plages.push_back({y - origine.y(), debut - origine.x(), x - 1 - origine.x()});
        }
    }
}

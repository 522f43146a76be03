#pragma once

class QImage;
class QString;

// Saves the picture as a BMP file through the program's one way of writing a
// whole file (EcrireFichierAtomique), so that a failed save leaves any previous
// file intact. False when the file could not be written.
bool EnregistrerBMP(const QImage& image, const QString& chemin);

#pragma once

#include <Qt>

#include <string>
#include <vector>

class QLabel;
class QWidget;

// Widens the label, from its left edge, so that each of the texts (UTF-8)
// shows whole in the label's font; a label already wide enough keeps its
// width.
void ElargirPourTextes(QLabel& label, const std::vector<std::string>& textes);

// Widens the control to the width that its caption, or every entry of a
// drop-down list, takes in its font with the control's own box, frame or
// arrow around it, keeping the edge given (a right-aligned caption keeps its
// right edge); a control already wide enough keeps its width. Returns the
// pixels it grew by.
int ElargirPourContenu(QWidget& controle, Qt::Edge bordFixe = Qt::LeftEdge);

// Gives the control back its design width, `largeurConception` pixels, then
// widens it from its left edge as above, so that a caption shorter in the
// language now loaded lets it shrink again. Returns the pixels it is wider
// than designed, for the window to grow with it.
int ElargirDepuisConception(QWidget& controle, int largeurConception);

// Makes the label's font smaller, by half points, until its text shows whole
// in the label: for a caption whose neighbours the window's design places
// where its text would need to be. A text that fits keeps the window's font.
void ReduirePourTexte(QLabel& label);

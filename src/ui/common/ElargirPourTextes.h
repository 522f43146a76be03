#pragma once

#include <string>
#include <vector>

class QLabel;

// Widens the label, from its left edge, so that each of the texts (UTF-8)
// shows whole in the label's font; a label already wide enough keeps its
// width.
void ElargirPourTextes(QLabel& label, const std::vector<std::string>& textes);

#pragma once

#include <memory>
#include <vector>

// A list of board objects (components, tracks, copper texts, loaded types).
//
// Board objects move by identity between the board lists, the move sets, the
// clipboard sets and the undo sets, and an undo puts back the very objects an
// action put on the board. Holding them by shared_ptr keeps that simple and
// safe: moving an object is moving its pointer, "the same object" is pointer
// equality, and a set that still refers to an object the board has dropped can
// never dangle. A list owns its share; a copy (for undo or the clipboard) is a
// new object made with the copy constructor, see Composant.h.
//
// C++ positions are 0-based; where the system numbers list positions from 1
// (a lead's pad, a dragged node), the caller subtracts 1.
template <class T>
using Liste = std::vector<std::shared_ptr<T>>;

#pragma once

#include <string>

class ListeObjets3D;

// The text of a .3DG file: a line "p<n>(x,y,z)" for every point of every
// volume, numbered from 0 across the volumes, at its position as built
// (volume plus point), then a line "f(a,b,c)" for every face with those
// numbers. Lines end with CR LF; the numbers run on beyond 16 bits.
std::string TexteFichier3DG(const ListeObjets3D& scene);

#pragma once

#include <QStringList>

// The font families that the font lists of the program offer: the system's
// families in its order, with "Arial" added in its alphabetical place when
// the system does not list it but answers for it with a family of its own
// (fontconfig gives Liberation Sans for it). Documents then keep "Arial" as
// their font name, and a first use finds it as on the systems that have it.
QStringList ListePolices();

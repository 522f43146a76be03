#pragma once

#include <QStringList>

// The drives a user can start from: the root, then every other mounted
// volume that is ready. The file chooser, the image exports and the searches
// of every disk all start from this one list.
QStringList ListerLecteurs();

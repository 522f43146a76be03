#pragma once

#include <QStringList>

class SystemeDossiers;

// The drives a user can start from: the root, then every other volume that
// the system mounts and that is ready. The file chooser, the image exports
// and the searches of every disk all start from this one list.
QStringList LecteursDe(SystemeDossiers& systeme);

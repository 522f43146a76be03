/*
 * Hands the URL to QDesktopServices without checking whether it opened.
 */
#include "ui/common/OuvreurPagesQt.h"

#include <QDesktopServices>
#include <QUrl>

void OuvreurPagesQt::Ouvrir(const QUrl& page) { QDesktopServices::openUrl(page); }

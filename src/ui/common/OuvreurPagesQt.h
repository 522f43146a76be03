/*
 * The real page opener, passing each URL to the desktop through Qt.
 */
#pragma once

#include "ui/common/OuvreurPages.h"

class OuvreurPagesQt : public OuvreurPages {
public:
    void Ouvrir(const QUrl& page) override;
};

#pragma once

#include "ui/common/OuvreurPages.h"

#include <QUrl>

#include <vector>

// Records the pages the program asks to open, instead of opening them.
class OuvreurPagesEnregistre : public OuvreurPages {
public:
    void Ouvrir(const QUrl& page) override { Pages.push_back(page); }
    std::vector<QUrl> Pages;
};

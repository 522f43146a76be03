#pragma once

class QUrl;

// Opens a page or a folder in the desktop's own program (browser, file
// manager). The page is handed over as a URL built from its parts, never as a
// command string, so that a name found on disk or in a setting cannot change
// what runs. The program does not wait, and a page that cannot be opened is
// not reported. Tests give their own, which records the URLs.
class OuvreurPages {
public:
    virtual ~OuvreurPages() = default;
    virtual void Ouvrir(const QUrl& page) = 0;
};

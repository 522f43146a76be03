#pragma once

class QImage;

// The system clipboard as the main window uses it: the board picture goes
// there whole. Tests give their own, so that no test touches the desktop's
// clipboard.
class PressePapiers {
public:
    virtual ~PressePapiers() = default;
    // Empties the clipboard, then puts the picture on it as a bitmap.
    virtual void CopierImage(const QImage& image) = 0;
};

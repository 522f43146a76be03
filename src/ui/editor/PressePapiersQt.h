/*
 * Declares the clipboard implementation that goes through Qt's application clipboard.
 */
#pragma once

#include "ui/editor/PressePapiers.h"

// The application's clipboard.
class PressePapiersQt : public PressePapiers {
public:
    void CopierImage(const QImage& image) override;
};

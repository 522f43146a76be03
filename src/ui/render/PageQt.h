#pragma once

#include "core/render/SurfaceDessin.h"
#include "ui/render/PeintrePageQt.h"

#include <QPainter>

// A drawing surface on a page: a QPrinter's current page, or any paint
// device, through a painter the caller has begun and keeps for the page.
// Pages take finished pictures (PaintPicture) and the occasional line or text.
class PageQt : public SurfaceDessin {
public:
    explicit PageQt(QPainter& peintre) : PeintrePage(peintre) {}

protected:
    PeintreSurface& Peintre() const override { return PeintrePage; }

private:
    mutable PeintrePageQt PeintrePage;
};

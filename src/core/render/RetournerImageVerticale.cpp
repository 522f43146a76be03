#include "core/render/RetournerImageVerticale.h"

void RetournerImageVerticale(ImageDessin& Ctrl, const CederBoucle& ceder)
{
    // The picture exchanges its rows as one block in place: no pixel goes
    // through the drawing calls.
    Ctrl.RetournerVerticalement();
    Ceder(ceder);
    Ctrl.Refresh();
}

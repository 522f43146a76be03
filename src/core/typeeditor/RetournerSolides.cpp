/*
 * Turns each solid of a type a quarter turn about X in place: it moves the coordinates and adapts
 * the sizes by primitive code. Codes other than 0, 1 and 2 only move.
 */
#include "core/typeeditor/RetournerSolides.h"

#include "core/model/TypeCompo.h"

#include <utility>

void RetournerSolides(TypeCompo& type)
{
    for (Solide& solide : type.Liste_Solide) {
        const int16_t ancienY = solide.Y;
        solide.Y = solide.Z;
        solide.Z = static_cast<int16_t>(-ancienY);
        switch (solide.Typ) {
        case 0:
            std::swap(solide.TY, solide.TZ);
            break;
        case 1:
            // At 90 or 270 degrees the body becomes type 2: its length TX moves to TZ, and its old
            // TZ gives the two other sizes.
            if (solide.angle == 90 || solide.angle == 270) {
                const int16_t longueur = solide.TX;
                solide.angle = 0;
                solide.Typ = 2;
                solide.TX = solide.TZ;
                solide.TY = solide.TZ;
                solide.TZ = longueur;
            } else {
                std::swap(solide.TY, solide.TZ);
            }
            break;
        // Type 2 goes back to type 1 at 90 degrees, which undoes the case above.
        case 2: {
            const int16_t diametre = solide.TX;
            solide.angle = 90;
            solide.Typ = 1;
            solide.TX = solide.TZ;
            solide.TY = diametre;
            solide.TZ = diametre;
            break;
        }
        default:
            break;
        }
    }
}

#pragma once

#include "core/language/Langue.h"
#include "core/model/Solide.h"

// The words of the type editor's lines as recognisable marks, so that a test
// reads which word stands where.
inline void AjouterMotsEssai(Langue& langue)
{
    auto& mots = langue.TextesMessages["TypeCompoEdit"];
    mots["ChoixPast1"] = "[round]";
    mots["ChoixPast3"] = "[square]";
    mots["ChoixPast6"] = "[tall]";
    mots["ChoixPast7"] = "[tall drilled]";
    mots["ChoixSol0"] = "[box]";
    mots["ChoixSol5"] = "[segment]";
    mots["Calibre"] = "[Calibre]";
    mots["Trou"] = "[Trou]";
    mots["Patte"] = "[Patte]";
    mots["PastilleGauche"] = "[left]";
    mots["PastilleDroite"] = "[right]";
    mots["Sol0_LabelSTX.Cap"] = "Length :";
    mots["Sol_ChoixSX.TTT"] = "Centre X";
}

inline Solide Corps(int16_t typ, int16_t x, int16_t y, int16_t z, int16_t tx, int16_t ty, int16_t tz, int16_t angle)
{
    Solide s;
    s.Typ = typ;
    s.X = x;
    s.Y = y;
    s.Z = z;
    s.TX = tx;
    s.TY = ty;
    s.TZ = tz;
    s.angle = angle;
    return s;
}

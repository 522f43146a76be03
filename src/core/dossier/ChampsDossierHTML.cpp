/*
 * Tables that tie each Html_Data field to the name of its wizard control and to the values that
 * control can show. Integer fields carry a range, options a group number, and texts only their
 * member. ReglagesDossierDansBornes walks the same tables to pull a loaded record back inside
 * those ranges. The span accessors expose the tables so the wizard can copy fields to controls and
 * back.
 */
#include "core/dossier/ChampsDossierHTML.h"

#include <map>

namespace {

using H = Html_Data;

constexpr int16_t Case = 2;  // a check box's largest value: partly checked
// A list's largest index is its length minus one. The 13 preview zooms give 0..12, and the 4
// angles give 0..3.
constexpr int16_t ZoomApercu = NombreZoomsApercu - 1;
constexpr int16_t ZoomGrand = NombreZoomsGrands - 1;
constexpr int16_t Angle = NombreAngles - 1;

// Each row holds the control name, the member and the inclusive minimum and maximum. Both copy
// directions follow this table, so a field missing here is neither shown nor saved.
const ChampEntierDossier Entiers[] = {
    {"Chk1_Projet", &H::Chk1_Projet, 0, Case},
    {"Chk1_Carte", &H::Chk1_Carte, 0, Case},
    {"Chk1_Date", &H::Chk1_Date, 0, Case},
    {"Chk1_Version", &H::Chk1_Version, 0, Case},
    {"Chk1_Auteur", &H::Chk1_Auteur, 0, Case},
    {"Chk1_Organisation", &H::Chk1_Organisation, 0, Case},
    {"Chk1_Coordonnees", &H::Chk1_Coordonnees, 0, Case},
    {"Chk1_Mail", &H::Chk1_Mail, 0, Case},
    {"Chk1_www", &H::Chk1_www, 0, Case},
    {"Chk2_Schema", &H::Chk2_Schema, 0, Case},
    {"Chk2_ImApercu", &H::Chk2_ImApercu, 0, Case},
    {"Chk2_ImSchema", &H::Chk2_ImSchema, 0, Case},
    {"Chk3_Implantation", &H::Chk3_Implantation, 0, Case},
    {"Chk3_Comm", &H::Chk3_Comm, 0, Case},
    {"Chk3_ImApercu", &H::Chk3_ImApercu, 0, Case},
    {"Chk3_ImImplantation", &H::Chk3_ImImplantation, 0, Case},
    {"Ld3_ZApercu", &H::Ld3_ZApercu, 0, ZoomApercu},
    {"Ld3_ZImplantation", &H::Ld3_ZImplantation, 0, ZoomGrand},
    {"Ld3_Angle", &H::Ld3_Angle, 0, Angle},
    {"Chk3_CU1", &H::Chk3_CU1, 0, Case},
    {"Chk3_CU2", &H::Chk3_CU2, 0, Case},
    {"Chk3_SOL", &H::Chk3_SOL, 0, Case},
    {"Chk3_Grille", &H::Chk3_Grille, 0, Case},
    {"Chk3_TXT", &H::Chk3_TXT, 0, Case},
    {"Chk3_TxtRef", &H::Chk3_TxtRef, 0, Case},
    {"Chk3_TxtValeur", &H::Chk3_TxtValeur, 0, Case},
    {"Chk3_TxtF", &H::Chk3_TxtF, 0, Case},
    {"Ld3_TxtTaille", &H::Ld3_TxtTaille, 0, NombreTaillesTexte - 1},
    {"Chk3_Apercu1", &H::Chk3_Apercu1, 0, Case},
    {"Chk3_Im1", &H::Chk3_Im1, 0, Case},
    {"Chk3_Apercu2", &H::Chk3_Apercu2, 0, Case},
    {"Chk3_Im2", &H::Chk3_Im2, 0, Case},
    {"Chk5_Nomenclature", &H::Chk5_Nomenclature, 0, Case},
    {"Chk5_Liste", &H::Chk5_Liste, 0, Case},
    {"Chk5_Comm", &H::Chk5_Comm, 0, Case},
    {"Chk4_Typon", &H::Chk4_Typon, 0, Case},
    {"Chk4_Comm", &H::Chk4_Comm, 0, Case},
    {"Chk4_Face1", &H::Chk4_Face1, 0, Case},
    {"Chk4_Face2", &H::Chk4_Face2, 0, Case},
    {"Chk4_ImApercu", &H::Chk4_ImApercu, 0, Case},
    {"Chk4_ImTypon", &H::Chk4_ImTypon, 0, Case},
    {"Ld4_ZApercu", &H::Ld4_ZApercu, 0, ZoomApercu},
    {"Ld4_ZTypon", &H::Ld4_ZTypon, 0, ZoomGrand},
    {"Ld4_Angle", &H::Ld4_Angle, 0, Angle},
    {"Sc4_Pastille", &H::Sc4_Pastille, CoeffMin, CoeffMax},
    {"Sc4_Piste", &H::Sc4_Piste, CoeffMin, CoeffMax},
    {"Chk4_CMSnonP", &H::Chk4_CMSnonP, 0, Case},
    {"Sc4_EC", &H::Sc4_EC, EcartMin, EcartMax},
    {"Chk5_Telechargement", &H::Chk5_Telechargement, 0, Case},
    {"Chk5_KRB", &H::Chk5_KRB, 0, Case},
    {"Chk5_KRT", &H::Chk5_KRT, 0, Case},
    {"Chk5_Plus", &H::Chk5_Plus, 0, Case},
    {"Chk5_Plus2", &H::Chk5_Plus2, 0, Case},
    {"Chk5_CPlus", &H::Chk5_CPlus, 0, Case},
    {"Chk6_SsDossier", &H::Chk6_SsDossier, 0, Case},
};

// Options with the same group number form one set in which exactly one should be chosen. Group 5
// holds the three Opt4_G buttons, and group 6 holds the two text modes.
const ChampOptionDossier Options[] = {
    {"Opt2_CNon", &H::Opt2_CNon, 2},
    {"Opt2_CF", &H::Opt2_CF, 2},
    {"Opt2_CT", &H::Opt2_CT, 2},
    {"Op3_Normal", &H::Op3_Normal, 3},
    {"Op3_Reel", &H::Op3_Reel, 3},
    {"Opt4_In", &H::Opt4_In, 4},
    {"Opt4_Ii", &H::Opt4_Ii, 4},
    {"Opt4_Gn", &H::Opt4_Gn, 5},
    {"Opt4_Gpm", &H::Opt4_Gpm, 5},
    {"Opt4_Gan", &H::Opt4_Gan, 5},
    {"Opt4_TxtCUNormal", &H::Opt4_TxtCUNormal, 6},
    {"Opt4_TxtCUNegatif", &H::Opt4_TxtCUNegatif, 6},
};

// Texts have no range, so ReglagesDansBornes leaves them as they are.
const ChampTexteDossier Textes[] = {
    {"Txt2_FApercu", &H::Txt2_FApercu},   {"Txt2_FSchema", &H::Txt2_FSchema},
    {"Txt2_FComm", &H::Txt2_FComm},       {"Txt2_Comm", &H::Txt2_Comm},
    {"Txt3_Apercu1", &H::Txt3_Apercu1},   {"Txt3_Im1", &H::Txt3_Im1},
    {"Txt3_Apercu2", &H::Txt3_Apercu2},   {"Txt3_Im2", &H::Txt3_Im2},
    {"Txt5_FPlus", &H::Txt5_FPlus},       {"Txt5_FPlus2", &H::Txt5_FPlus2},
    {"Txt5_CommPlus", &H::Txt5_CommPlus}, {"Txt6_Racine", &H::Txt6_Racine},
    {"Txt6_Emplacement", &H::Txt6_Emplacement},
};

} // namespace

// The spans view static arrays, so they stay valid for the whole run.
std::span<const ChampEntierDossier> ChampsEntiersDossier() { return Entiers; }
std::span<const ChampOptionDossier> ChampsOptionsDossier() { return Options; }
std::span<const ChampTexteDossier> ChampsTextesDossier() { return Textes; }

// The record is taken by value and returned corrected, so the caller's copy is not touched.
Html_Data ReglagesDansBornes(Html_Data reglages)
{
    // A default-built record supplies the Reset value of every field.
    const Html_Data reset;
    for (const ChampEntierDossier& c : Entiers) {
        const int16_t valeur = reglages.*c.Champ;
        // A Ld3_Angle of 7 is above its maximum of 3 and goes back to its Reset value. A Sc4_EC of
        // 10 or 50 is kept.
        if (valeur < c.Min || valeur > c.Max)
            reglages.*c.Champ = reset.*c.Champ;
    }
    // The first pass counts the chosen options of each group. The counts must be complete before
    // any option can be judged, hence two loops.
    std::map<int16_t, int> choisies;
    for (const ChampOptionDossier& c : Options)
        choisies[c.Groupe] += reglages.*c.Champ ? 1 : 0;
    for (const ChampOptionDossier& c : Options)
        if (choisies[c.Groupe] != 1)
            reglages.*c.Champ = reset.*c.Champ;
    return reglages;
}

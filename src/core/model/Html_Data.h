#pragma once

#include "core/common/EcrivainItems.h"
#include "core/common/LecteurItems.h"

#include <cstdint>
#include <string>

// The settings of the HTML technical dossier of the open document, kept in
// every version-2 document so that the dossier wizard opens on the choices
// made the last time. Fields are named after the wizard's controls: Chk a
// check box (1 checked, 0 not), Ld a drop-down list index, Sc4 a scroll bar
// value, Opt/Op3 an option button, Txt a path or a typed text.
//
// The initialisers are the values of Reset, so a new record is already reset.
// The block in a document follows its own order (see Html_Data.cpp): it
// differs from the declared order for Op3_Normal and Op3_Reel.
struct Html_Data {
    int16_t Chk1_Projet = 1;
    int16_t Chk1_Carte = 1;
    int16_t Chk1_Date = 1;
    int16_t Chk1_Version = 1;
    int16_t Chk1_Auteur = 1;
    int16_t Chk1_Organisation = 1;
    int16_t Chk1_Coordonnees = 1;
    int16_t Chk1_Mail = 1;
    int16_t Chk1_www = 1;

    int16_t Chk2_Schema = 0;
    int16_t Chk2_ImApercu = 1;
    std::string Txt2_FApercu;
    int16_t Chk2_ImSchema = 1;
    std::string Txt2_FSchema;
    bool Opt2_CNon = false;
    bool Opt2_CF = false;
    bool Opt2_CT = true;
    std::string Txt2_FComm;
    std::string Txt2_Comm;  // free text, stored raw

    int16_t Chk3_Implantation = 1;
    int16_t Chk3_Comm = 1;
    int16_t Chk3_ImApercu = 1;
    int16_t Chk3_ImImplantation = 1;
    int16_t Ld3_ZApercu = 3;        // "Zoom X1/4", "X1/2", "X3/4", "X1" ... "X10"
    int16_t Ld3_ZImplantation = 1;  // "Zoom X1" ... "X10"
    int16_t Ld3_Angle = 0;          // 0, 90, 180, 270 degrees
    int16_t Chk3_CU1 = 1;
    int16_t Chk3_CU2 = 1;
    int16_t Chk3_SOL = 1;
    int16_t Chk3_Grille = 0;
    int16_t Chk3_TXT = 1;
    int16_t Chk3_TxtRef = 1;
    int16_t Chk3_TxtValeur = 0;
    int16_t Chk3_TxtF = 1;
    int16_t Ld3_TxtTaille = 4;  // size 4 + index
    int16_t Chk3_Apercu1 = 0;
    std::string Txt3_Apercu1;
    int16_t Chk3_Im1 = 0;
    std::string Txt3_Im1;
    int16_t Chk3_Apercu2 = 0;
    std::string Txt3_Apercu2;
    int16_t Chk3_Im2 = 0;
    std::string Txt3_Im2;
    bool Op3_Normal = true;
    bool Op3_Reel = false;

    int16_t Chk5_Nomenclature = 1;
    int16_t Chk5_Liste = 1;
    int16_t Chk5_Comm = 1;

    int16_t Chk4_Typon = 1;
    int16_t Chk4_Comm = 1;
    int16_t Chk4_Face1 = 1;
    int16_t Chk4_Face2 = 1;
    int16_t Chk4_ImApercu = 1;
    int16_t Chk4_ImTypon = 1;
    int16_t Ld4_ZApercu = 3;
    int16_t Ld4_ZTypon = 3;
    int16_t Ld4_Angle = 0;
    bool Opt4_In = true;
    bool Opt4_Ii = false;
    int16_t Sc4_Pastille = 100;  // percent, 50 to 200
    int16_t Sc4_Piste = 100;     // percent, 50 to 200
    int16_t Chk4_CMSnonP = 0;
    bool Opt4_Gn = true;
    bool Opt4_Gpm = false;
    bool Opt4_Gan = false;
    bool Opt4_TxtCUNormal = true;
    bool Opt4_TxtCUNegatif = false;
    int16_t Sc4_EC = 20;  // ground-plane gap, mil, 10 to 50

    int16_t Chk5_Telechargement = 1;
    int16_t Chk5_KRB = 1;
    int16_t Chk5_KRT = 1;
    int16_t Chk5_Plus = 0;
    std::string Txt5_FPlus;
    int16_t Chk5_Plus2 = 0;
    std::string Txt5_FPlus2;
    int16_t Chk5_CPlus = 0;
    std::string Txt5_CommPlus;  // free text, stored raw

    std::string Txt6_Racine;
    std::string Txt6_Emplacement;
    int16_t Chk6_SsDossier = 1;

    void Reset();
    // The 82 lines of the block, in the document's order.
    void SauverFichier(EcrivainItems& ecrivain) const;
    // Reads the block into the fields; a failed read leaves the reader failed
    // and the fields not yet read as they were.
    void LireFichier(LecteurItems& lecteur);

    bool operator==(const Html_Data&) const = default;
};

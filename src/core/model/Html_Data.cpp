/*
 * Saves and loads the dossier-settings block by walking one table of member pointers, so writing
 * and reading share one order. Each entry is a variant: a pointer to an int16_t, bool or string
 * field, handled by the writer's or reader's overload for that type, or a Brut wrapper for the two
 * free texts, handled by the raw-text helpers. SauverFichier and LireFichier use the same visitor
 * shape and differ only in direction and in the reader's failure checks.
 */
#include "core/model/Html_Data.h"

#include "core/common/TexteBrut.h"

#include <iterator>
#include <type_traits>
#include <variant>

namespace {

// A free text of the record, stored as a raw text rather than a quoted item.
struct Brut {
    // A distinct type around the string pointer lets the visitor tell the two free texts from the
    // ordinary string fields, which would otherwise share the std::string Html_Data::*
    // alternative.
    std::string Html_Data::*texte;
};

using Champ = std::variant<int16_t Html_Data::*, bool Html_Data::*, std::string Html_Data::*, Brut>;

// The fields in the order of the block in a document.
const Champ ChampsBloc[] = {
    &Html_Data::Chk1_Projet,
    &Html_Data::Chk1_Carte,
    &Html_Data::Chk1_Date,
    &Html_Data::Chk1_Version,
    &Html_Data::Chk1_Auteur,
    &Html_Data::Chk1_Organisation,
    &Html_Data::Chk1_Coordonnees,
    &Html_Data::Chk1_Mail,
    &Html_Data::Chk1_www,
    &Html_Data::Chk2_Schema,
    &Html_Data::Chk2_ImApercu,
    &Html_Data::Txt2_FApercu,
    &Html_Data::Chk2_ImSchema,
    &Html_Data::Txt2_FSchema,
    &Html_Data::Opt2_CNon,
    &Html_Data::Opt2_CF,
    &Html_Data::Opt2_CT,
    &Html_Data::Txt2_FComm,
    Brut{&Html_Data::Txt2_Comm},
    &Html_Data::Chk3_Implantation,
    &Html_Data::Chk3_Comm,
    &Html_Data::Chk3_ImApercu,
    &Html_Data::Chk3_ImImplantation,
    &Html_Data::Ld3_ZApercu,
    &Html_Data::Ld3_ZImplantation,
    &Html_Data::Ld3_Angle,
    &Html_Data::Op3_Normal,
    &Html_Data::Op3_Reel,
    &Html_Data::Chk3_CU1,
    &Html_Data::Chk3_CU2,
    &Html_Data::Chk3_SOL,
    &Html_Data::Chk3_Grille,
    &Html_Data::Chk3_TXT,
    &Html_Data::Chk3_TxtRef,
    &Html_Data::Chk3_TxtValeur,
    &Html_Data::Chk3_TxtF,
    &Html_Data::Ld3_TxtTaille,
    &Html_Data::Chk3_Apercu1,
    &Html_Data::Txt3_Apercu1,
    &Html_Data::Chk3_Im1,
    &Html_Data::Txt3_Im1,
    &Html_Data::Chk3_Apercu2,
    &Html_Data::Txt3_Apercu2,
    &Html_Data::Chk3_Im2,
    &Html_Data::Txt3_Im2,
    &Html_Data::Chk5_Nomenclature,
    &Html_Data::Chk5_Liste,
    &Html_Data::Chk5_Comm,
    &Html_Data::Chk4_Typon,
    &Html_Data::Chk4_Comm,
    &Html_Data::Chk4_Face1,
    &Html_Data::Chk4_Face2,
    &Html_Data::Chk4_ImApercu,
    &Html_Data::Chk4_ImTypon,
    &Html_Data::Ld4_ZApercu,
    &Html_Data::Ld4_ZTypon,
    &Html_Data::Ld4_Angle,
    &Html_Data::Opt4_In,
    &Html_Data::Opt4_Ii,
    &Html_Data::Sc4_Pastille,
    &Html_Data::Sc4_Piste,
    &Html_Data::Chk4_CMSnonP,
    &Html_Data::Opt4_Gn,
    &Html_Data::Opt4_Gpm,
    &Html_Data::Opt4_Gan,
    &Html_Data::Opt4_TxtCUNormal,
    &Html_Data::Opt4_TxtCUNegatif,
    &Html_Data::Sc4_EC,
    &Html_Data::Chk5_Telechargement,
    &Html_Data::Chk5_KRB,
    &Html_Data::Chk5_KRT,
    &Html_Data::Chk5_Plus,
    &Html_Data::Txt5_FPlus,
    &Html_Data::Chk5_Plus2,
    &Html_Data::Txt5_FPlus2,
    &Html_Data::Chk5_CPlus,
    Brut{&Html_Data::Txt5_CommPlus},
    &Html_Data::Txt6_Racine,
    &Html_Data::Txt6_Emplacement,
    &Html_Data::Chk6_SsDossier,
};
// 80 fields on 82 lines: the two raw texts take two lines each.
static_assert(std::size(ChampsBloc) == 80);

} // namespace

// Assigning a value-initialised record restores every field to its initialiser, so the defaults
// are written once, in the header.
void Html_Data::Reset() { *this = Html_Data{}; }

void Html_Data::SauverFichier(EcrivainItems& ecrivain) const
{
    for (const Champ& champ : ChampsBloc) {
        std::visit(
            [&](auto membre) {
                // The branch is chosen at compile time for each variant alternative; for a member
                // pointer, this->*membre names the field itself, so the overload for int16_t, bool
                // or string is picked by the field's type.
                if constexpr (std::is_same_v<decltype(membre), Brut>)
                    EcrireTexteBrut(ecrivain, this->*membre.texte);
                else
                    ecrivain.Ecrire(this->*membre);
            },
            champ);
    }
}

void Html_Data::LireFichier(LecteurItems& lecteur)
{
    for (const Champ& champ : ChampsBloc) {
        // Checked before each entry, so after a failure no later field is touched.
        if (lecteur.Echec())
            return;
        std::visit(
            [&](auto membre) {
                if constexpr (std::is_same_v<decltype(membre), Brut>) {
                    // Read into a local and assigned only when the reader has not failed, so a
                    // free text cut short leaves the field's old contents.
                    std::string texte = LireTexteBrut(lecteur);
                    if (!lecteur.Echec())
                        this->*membre.texte = std::move(texte);
                } else {
                    lecteur.Lire(this->*membre);
                }
            },
            champ);
    }
}

/*
 * Builds, from the dossier settings, the list of artwork and placement pictures that a run draws.
 * Each entry holds its file name, whether it is a preview, its step and label keys, its scale and
 * the renderer's options. ImagesDossier joins ImagesTypon, then ImagesImplantation, and each of
 * these walks the faces or views in page order, using the scale helpers and the option builders
 * for every picture. NombreEtapesImages counts one step for each section's start plus one for each
 * picture whose Tache key is set, so it has to change whenever those lists change. The builders
 * read only the settings, so the calls can come in any order.
 */
#include "core/dossier/ImagesDossier.h"

#include "core/dossier/ReglagesDossier.h"

namespace {

// A list index becomes degrees in steps of 90: index 3 gives 270.
int16_t Rotation(int16_t index) { return static_cast<int16_t>(index * 90); }

// The first selected of the three engraving options.
int16_t ModeGravure(const Html_Data& d)
{
    // The order of the tests settles the case where several options are set: normal comes before
    // ground plane, and ground plane before English. With none set, the result is normal.
    if (d.Opt4_Gn)
        return OptionsTypon::GravureNormale;
    if (d.Opt4_Gpm)
        return OptionsTypon::GravurePlanMasse;
    if (d.Opt4_Gan)
        return OptionsTypon::GravureAnglaise;
    return OptionsTypon::GravureNormale;
}

// Gathers the arguments into one ImageDossier; the name is moved in.
ImageDossier Image(std::string nom, bool bmp, bool apercu, CleMessage tache, CleMessage texte, float echelle,
                   std::variant<OptionsTypon, OptionsImplantation> options)
{
    ImageDossier image;
    image.Nom = std::move(nom);
    image.Bmp = bmp;
    image.Apercu = apercu;
    image.Tache = tache;
    image.Texte = texte;
    image.Echelle = echelle;
    image.Options = options;
    return image;
}

} // namespace

float EchelleApercuDossier(int16_t index, float EchelleBase)
{
    // The split at index 3 keeps the scale rising with the index. Index 1 gives (1+1)/4 = 0.5,
    // index 3 gives 1 and index 12 gives 10. With EchelleBase 2, index 2 gives 1.5 pixels per mil.
    const float facteur = index < 3 ? static_cast<float>(index + 1) / 4.0f : static_cast<float>(index - 2);
    return facteur * EchelleBase;
}

// Index 0 gives EchelleBase itself and index 9 gives ten times it.
float EchelleGrandeDossier(int16_t index, float EchelleBase) { return static_cast<float>(index + 1) * EchelleBase; }

OptionsTypon OptionsTyponDossier(const Html_Data& d, int16_t Cu, float Echelle)
{
    OptionsTypon o;
    o.Cu = Cu;
    // Face 2 is seen through the board: mirrored unless the film is laid
    // printed side up, in which case face 1 is.
    o.Inverse = (Cu == 2) != d.Opt4_Ii;
    o.CmsMode = Coche(d.Chk4_CMSnonP);
    o.Echelle = Echelle;
    // The sliders are percentages made into factors: 100 gives 1.0 and 150 gives 1.5.
    o.CoefPastille = d.Sc4_Pastille / 100.0;
    o.CoefPiste = d.Sc4_Piste / 100.0;
    o.ModeGravure = ModeGravure(d);
    // Twice the slider value, narrowed to int16_t: 5 gives 10.
    o.EpaisseurPM = static_cast<int16_t>(2 * d.Sc4_EC);
    o.TexteNegatif = d.Opt4_TxtCUNegatif;
    o.Rotation = Rotation(d.Ld4_Angle);
    return o;
}

OptionsImplantation OptionsImplantationDossier(const Html_Data& d, int16_t Vue, float Echelle)
{
    OptionsImplantation o;
    o.ReglagesMenus = false;
    // The background is transparent unless Chk3_TxtF is checked.
    o.FondTransparent = !Coche(d.Chk3_TxtF);
    // Index 0 gives size 4 and index 8 gives 12.
    o.TailleTexte = static_cast<float>(4 + d.Ld3_TxtTaille);  // the items read "4" to "12"
    o.TxtRef = Coche(d.Chk3_TxtRef);
    o.TxtValeur = Coche(d.Chk3_TxtValeur);
    // In view 0 the layer boxes decide. View 1 shows only copper face 2 and view 2 only copper
    // face 1, whatever the boxes say.
    o.LayerCU1 = Vue == 0 ? Coche(d.Chk3_CU1) : Vue == 2;
    o.LayerCU2 = Vue == 0 ? Coche(d.Chk3_CU2) : Vue == 1;
    o.LayerSOL = Coche(d.Chk3_SOL);
    o.LayerTXT = Coche(d.Chk3_TXT);
    o.GrilleVisible = Coche(d.Chk3_Grille);
    o.Echelle = Echelle;
    // View 0 draws both solder sides; view 1 leaves out face 2's and view 2 leaves out face 1's.
    o.SolFace1 = Vue != 2;
    o.SolFace2 = Vue != 1;
    o.Rotation = Rotation(d.Ld3_Angle);
    // Only the real view of face 2 is flipped vertically.
    o.PFlipY = Vue == 2;
    o.ModeCouleurImpr = 0;
    o.VueReelle = Vue;
    return o;
}

// Root "carte" with suffix "pcb1" gives "cartepcb1.gif", or "cartepcb1.bmp" in BMP mode.
std::string NomImageDossier(const std::string& racine, const char* suffixe, bool Bmp)
{
    return racine + suffixe + (Bmp ? ".bmp" : ".gif");
}

namespace {

// What distinguishes the pictures of the two copper faces.
struct FaceTypon {
    // The Html_Data check box that turns this face's pictures on.
    int16_t Html_Data::*Case;
    int16_t Cu;
    const char* Apercu;  // name suffixes
    const char* Grande;
    CleMessage TacheApercu, TexteApercu, TacheGrande, TexteGrande;
};

// The order of this array sets the page order: face 1's pictures come before face 2's.
const FaceTypon FacesTypon[] = {
    {&Html_Data::Chk4_Face1, 1, "apcb1", "pcb1", CleMessage{"DossierHTML", "TermTache5-1"},
     CleMessage{"DossierHTML", "html14"}, CleMessage{"DossierHTML", "TermTache5-2"}, CleMessage{"DossierHTML", "html16"}},
    {&Html_Data::Chk4_Face2, 2, "apcb2", "pcb2", CleMessage{"DossierHTML", "TermTache5-3"},
     CleMessage{"DossierHTML", "html15"}, CleMessage{"DossierHTML", "TermTache5-4"}, CleMessage{"DossierHTML", "html17"}},
};

// The labels of the large placement pictures by view: normal, real views of
// faces 1 and 2.
const CleMessage TextesImplantation[] = {CleMessage{"DossierHTML", "html12"}, CleMessage{"DossierHTML", "html12-1"},
                                         CleMessage{"DossierHTML", "html12-2"}};

} // namespace

std::vector<ImageDossier> ImagesTypon(const Html_Data& d, bool Bmp, const std::string& racine, float EchelleBase)
{
    std::vector<ImageDossier> images;
    if (!Coche(d.Chk4_Typon))
        return images;
    // Both scales are computed once and shared by the two faces.
    const float apercu = EchelleApercuDossier(d.Ld4_ZApercu, EchelleBase);
    const float grande = EchelleGrandeDossier(d.Ld4_ZTypon, EchelleBase);
    // Within a face the preview comes before the large picture. With every box checked this gives
    // face 1 preview, face 1 large, face 2 preview, face 2 large.
    for (const FaceTypon& face : FacesTypon) {
        if (!Coche(d.*face.Case))
            continue;
        if (Coche(d.Chk4_ImApercu))
            images.push_back(Image(NomImageDossier(racine, face.Apercu, Bmp), Bmp, true, face.TacheApercu,
                                   face.TexteApercu, apercu, OptionsTyponDossier(d, face.Cu, apercu)));
        if (Coche(d.Chk4_ImTypon))
            images.push_back(Image(NomImageDossier(racine, face.Grande, Bmp), Bmp, false, face.TacheGrande,
                                   face.TexteGrande, grande, OptionsTyponDossier(d, face.Cu, grande)));
    }
    return images;
}

std::vector<ImageDossier> ImagesImplantation(const Html_Data& d, bool Bmp, const std::string& racine,
                                             float EchelleBase)
{
    std::vector<ImageDossier> images;
    if (!Coche(d.Chk3_Implantation))
        return images;
    // The real view of face 2 follows face 1's in the same step.
    const std::vector<int16_t> vues = d.Op3_Normal ? std::vector<int16_t>{0} : std::vector<int16_t>{1, 2};
    if (Coche(d.Chk3_ImApercu)) {
        const float echelle = EchelleApercuDossier(d.Ld3_ZApercu, EchelleBase);
        for (int16_t vue : vues)
            images.push_back(Image(NomImageDossier(racine, vue == 2 ? "aimp2" : "aimp", Bmp), Bmp, true,
                                   vue == 2 ? CleMessage{} : CleMessage{"DossierHTML", "TermTache4-1"}, {}, echelle,
                                   OptionsImplantationDossier(d, vue, echelle)));
    }
    if (Coche(d.Chk3_ImImplantation)) {
        const float echelle = EchelleGrandeDossier(d.Ld3_ZImplantation, EchelleBase);
        for (int16_t vue : vues)
            images.push_back(Image(NomImageDossier(racine, vue == 2 ? "imp2" : "imp", Bmp), Bmp, false,
                                   vue == 2 ? CleMessage{} : CleMessage{"DossierHTML", "TermTache4-2"},
                                   TextesImplantation[vue], echelle, OptionsImplantationDossier(d, vue, echelle)));
    }
    return images;
}

std::vector<ImageDossier> ImagesDossier(const Html_Data& d, bool Bmp, const std::string& racine, float EchelleBase)
{
    // The artworks come first, then the placement pictures, which are moved in to avoid copies.
    std::vector<ImageDossier> images = ImagesTypon(d, Bmp, racine, EchelleBase);
    for (ImageDossier& image : ImagesImplantation(d, Bmp, racine, EchelleBase))
        images.push_back(std::move(image));
    return images;
}

int NombreEtapesImages(const Html_Data& d)
{
    int etapes = 0;
    // Each checked box adds 1. Placement with both kinds of picture gives 3 steps; artwork with
    // both faces and both kinds gives 1 + 2 × 2 = 5.
    if (Coche(d.Chk3_Implantation))
        etapes += 1 + Coche(d.Chk3_ImApercu) + Coche(d.Chk3_ImImplantation);
    if (Coche(d.Chk4_Typon))
        etapes += 1 + (Coche(d.Chk4_Face1) + Coche(d.Chk4_Face2)) * (Coche(d.Chk4_ImApercu) + Coche(d.Chk4_ImTypon));
    return etapes;
}

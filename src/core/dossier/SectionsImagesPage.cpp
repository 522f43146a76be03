/*
 * Builds the artwork and placement parts of the dossier page. Each takes its picture list from
 * ImagesTypon or ImagesImplantation through ImagesDe, which passes the settings, the BMP box, the
 * root name and the view's base scale. Each picture then goes to the ProducteurImages in list
 * order and is linked by the name it was written under: previews inline, large pictures as links
 * with their measured size. Placement then copies the user's extra pictures in after its comment.
 */
#include "core/dossier/SectionsImagesPage.h"

#include "core/documents/PlaceDocument.h"
#include "core/dossier/AttributHTML.h"
#include "core/dossier/ConvHTML.h"
#include "core/dossier/CopieDossier.h"
#include "core/dossier/GenerateurDossier.h"
#include "core/dossier/ImagesDossier.h"
#include "core/dossier/ImagesSupplementaires.h"
#include "core/dossier/ProducteurImages.h"
#include "core/dossier/ReglagesDossier.h"
#include "core/dossier/SectionPage.h"
#include "core/dossier/TravailDossier.h"
#include "core/language/Langue.h"

namespace {

const Langue& LangueDe(const TravailDossier& travail) { return travail.Contexte.langue; }

std::string LigneImage(const std::string& nom)
{
    return "<CENTER><IMG SRC=\"" + NomFichierAttributHTML(nom) + "\"></IMG></CENTER><BR CLEAR=ALL>\r\n";
}

// A download link: its label, the file's name and its size in kilobytes.
std::string LigneLien(const std::string& nom, const std::filesystem::path& fichier, const std::string& etiquette,
                      bool doubleSaut)
{
    const std::string texte = etiquette + nom + " (" + std::to_string(TailleKo(fichier)) + " ko)";
    // doubleSaut adds a second <BR>; only the extra pictures can set it, since the drawn pictures
    // always pass false.
    return "<CENTER><A HREF=\"" + NomFichierAttributHTML(nom) + "\">" + ConvHTML(texte) + "</A></CENTER><BR>" +
           (doubleSaut ? "<BR>" : "") + "\r\n";
}

// The section's pictures, each after its step; a preview is preceded by its
// heading when it has one.
std::string Images(const TravailDossier& travail, ProducteurImages& producteur,
                   const std::vector<ImageDossier>& images)
{
    const Langue& langue = LangueDe(travail);
    std::string tampon;
    for (const ImageDossier& image : images) {
        // An empty step key means the picture reports no step of its own.
        if (!image.Tache.cle.empty())
            travail.Avancement.Etape(image.Tache);
        // Only previews get a heading line; a large picture's text becomes its link label instead.
        if (image.Apercu && !image.Texte.cle.empty())
            tampon += "<UL>" + ConvHTML(langue.MessageLangue(image.Texte)) + "</UL><BR>\r\n";
        const std::filesystem::path fichier = travail.Dossier / image.Nom;
        // The picture is written before its line is built, so a link's size is measured on the
        // finished file. A failure throws, and nothing of this section is returned.
        producteur.ProduireImage(image, fichier);
        tampon += image.Apercu ? LigneImage(image.Nom)
                               : LigneLien(image.Nom, fichier, langue.MessageLangue(image.Texte), false);
    }
    return tampon;
}

std::vector<ImageDossier> ImagesDe(const TravailDossier& travail,
                                   std::vector<ImageDossier> (*images)(const Html_Data&, bool, const std::string&,
                                                                       float))
{
    const Html_Data& d = travail.Reglages.Html;
    // Chk_Bmp counts only when checked (1), like every box here.
    return images(d, Coche(travail.Reglages.Chk_Bmp), d.Txt6_Racine, travail.Contexte.Document.Vue.EchelleBase);
}

} // namespace

std::string SectionTyponPage(const TravailDossier& travail, ProducteurImages& producteur)
{
    const Html_Data& d = travail.Reglages.Html;
    const Langue& langue = LangueDe(travail);
    travail.Avancement.Etape({"DossierHTML", "TermTache5"});
    std::string tampon = EnTeteSection(SectionTypon, langue);
    // Opt4_Ii chooses whether the inverted or the non-inverted insolation sentence opens the
    // artworks.
    const std::string insolation = d.Opt4_Ii ? langue.MessageLangue("TypImpr", "TypInverseMsg")
                                             : langue.MessageLangue("TypImpr", "TypNonInverseMsg");
    tampon += "<UL>" + ConvHTML(insolation) + "</UL>\r\n";
    tampon += Images(travail, producteur, ImagesDe(travail, ImagesTypon));
    if (Coche(d.Chk4_Comm))
        tampon += "<UL>" + ConvHTML(travail.Contexte.Document.InfosCircuit.C_Typ) + "</UL>\r\n";
    return tampon;
}

std::string SectionImplantationPage(const TravailDossier& travail, ProducteurImages& producteur)
{
    const Html_Data& d = travail.Reglages.Html;
    const Langue& langue = LangueDe(travail);
    travail.Avancement.Etape({"DossierHTML", "TermTache4"});
    std::string tampon = EnTeteSection(SectionImplantation, langue);
    tampon += Images(travail, producteur, ImagesDe(travail, ImagesImplantation));
    if (Coche(d.Chk3_Comm))
        tampon += "<UL>" + ConvHTML(travail.Contexte.Document.InfosCircuit.C_Imp) + "</UL><BR>\r\n";
    // Extra pictures are copied, not drawn. One with no text key is shown inline, and one with a
    // key is linked with its size.
    for (const ImageSupplementaire& image : ImagesSupplementaires(d)) {
        const std::filesystem::path copie = travail.Dossier / image.Nom;
        CopierDansDossier(image.Chemin, copie);
        tampon += image.Texte.cle.empty() ? LigneImage(image.Nom)
                                          : LigneLien(image.Nom, copie, langue.MessageLangue(image.Texte),
                                                      image.DoubleSaut);
    }
    return tampon;
}

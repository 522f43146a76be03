#include "core/dossier/SectionsImagesPage.h"

#include "core/common/FichierDisque.h"
#include "core/dossier/AttributHTML.h"
#include "core/dossier/ConvHTML.h"
#include "core/dossier/ImagesDossier.h"
#include "core/dossier/ImagesSupplementaires.h"
#include "core/language/Langue.h"
#include "core/model/InfosCircuit.h"

#include <system_error>

namespace {

uintmax_t TailleKo(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    const uintmax_t octets = std::filesystem::file_size(fichier, erreur);
    if (erreur)
        throw EchecImage{fichier, CleMessage{"ModuleTobrik", "EcritureImpossibleMsg"}};
    return octets / 1024 + 1;
}

void CopierDansDossier(const std::filesystem::path& source, const std::filesystem::path& cible)
{
    std::error_code erreur;
    if (std::filesystem::equivalent(source, cible, erreur))
        return;
    const std::optional<std::string> octets = LireFichierEntier(source);
    if (!octets || EcrireFichierAtomique(cible, *octets))
        throw EchecImage{cible, CleMessage{"ModuleTobrik", "EcritureImpossibleMsg"}};
}

std::string LigneImage(const std::string& nom)
{
    return "<CENTER><IMG SRC=\"" + NomFichierAttributHTML(nom) + "\"></IMG></CENTER><BR CLEAR=ALL>\r\n";
}

// A download link: its label, the file's name and its size in kilobytes.
std::string LigneLien(const std::string& nom, const std::filesystem::path& fichier, const std::string& etiquette,
                      bool doubleSaut)
{
    const std::string texte = etiquette + nom + " (" + std::to_string(TailleKo(fichier)) + " ko)";
    return "<CENTER><A HREF=\"" + NomFichierAttributHTML(nom) + "\">" + ConvHTML(texte) + "</A></CENTER><BR>" +
           (doubleSaut ? "<BR>" : "") + "\r\n";
}

void Produire(const TravailImages& travail, const ImageDossier& image)
{
    if (const auto echec = travail.Producteur.ProduireImage(image, travail.Dossier / image.Nom))
        throw *echec;
}

// The section's pictures, each after its step; a preview is preceded by its
// heading when it has one.
std::string Images(const TravailImages& travail, const std::vector<ImageDossier>& images)
{
    std::string tampon;
    for (const ImageDossier& image : images) {
        if (!image.Tache.cle.empty())
            travail.Etape(image.Tache);
        if (image.Apercu && !image.Texte.cle.empty())
            tampon += "<UL>" + ConvHTML(travail.langue.MessageLangue(image.Texte)) + "</UL><BR>\r\n";
        Produire(travail, image);
        tampon += image.Apercu ? LigneImage(image.Nom)
                               : LigneLien(image.Nom, travail.Dossier / image.Nom,
                                           travail.langue.MessageLangue(image.Texte), false);
    }
    return tampon;
}

} // namespace

std::string SectionTyponPage(const TravailImages& travail)
{
    const Html_Data& d = travail.Reglages;
    travail.Etape(CleMessage{"DossierHTML", "TermTache5"});
    std::string tampon = EnTeteSection(SectionTypon, travail.langue);
    const std::string insolation = d.Opt4_Ii ? travail.langue.MessageLangue("TypImpr", "TypInverseMsg")
                                             : travail.langue.MessageLangue("TypImpr", "TypNonInverseMsg");
    tampon += "<UL>" + ConvHTML(insolation) + "</UL>\r\n";
    tampon += Images(travail, ImagesTypon(d, travail.Bmp, travail.Racine, travail.EchelleBase));
    if (d.Chk4_Comm == 1)
        tampon += "<UL>" + ConvHTML(travail.Infos.C_Typ) + "</UL>\r\n";
    return tampon;
}

std::string SectionImplantationPage(const TravailImages& travail)
{
    const Html_Data& d = travail.Reglages;
    travail.Etape(CleMessage{"DossierHTML", "TermTache4"});
    std::string tampon = EnTeteSection(SectionImplantation, travail.langue);
    tampon += Images(travail, ImagesImplantation(d, travail.Bmp, travail.Racine, travail.EchelleBase));
    if (d.Chk3_Comm == 1)
        tampon += "<UL>" + ConvHTML(travail.Infos.C_Imp) + "</UL><BR>\r\n";
    for (const ImageSupplementaire& image : ImagesSupplementaires(d)) {
        const std::filesystem::path copie = travail.Dossier / image.Nom;
        CopierDansDossier(image.Chemin, copie);
        tampon += image.Texte.cle.empty()
                      ? LigneImage(image.Nom)
                      : LigneLien(image.Nom, copie, travail.langue.MessageLangue(image.Texte), image.DoubleSaut);
    }
    return tampon;
}

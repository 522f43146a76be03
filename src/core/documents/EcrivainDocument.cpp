/*
 * Serialises a DocumentCircuit into an EcrivainItems, with one helper per object kind and one list
 * writer that puts the count first. EcrireDocument reserves a buffer sized from the object counts,
 * then writes the header and the shared part. For the previous format it stops before the copper
 * texts, so both formats share their opening.
 */
#include "core/documents/EcrivainDocument.h"

#include "core/common/Texte.h"
#include "core/documents/EnteteFichier.h"
#include "core/common/TexteBrut.h"

namespace {

void EcrireComposant(EcrivainItems& ecrivain, const Composant& composant)
{
    // A component is stored by its type's category and identifier, not by its type object, so
    // typec must be set for every component.
    ecrivain.Ecrire(composant.typec->Categ, composant.typec->ID);
    ecrivain.Ecrire(composant.X, composant.Y);
    ecrivain.Ecrire(composant.X2, composant.Y2);
    ecrivain.Ecrire(composant.angle);
    ecrivain.Ecrire(composant.Face);
    // Only Ref and Valeur are cleaned here. The type names come from libraries whose writer has
    // already cleaned them.
    ecrivain.Ecrire(NettoyerTexte(composant.Ref));
    ecrivain.Ecrire(NettoyerTexte(composant.Valeur));
    ecrivain.Ecrire(composant.CoefPast);
}

void EcrirePiste(EcrivainItems& ecrivain, const Piste& piste)
{
    ecrivain.Ecrire(piste.Largeur);
    ecrivain.Ecrire(piste.Face);
    ecrivain.Ecrire(Compte{piste.Liste_Noeud.size()});
    for (const Noeud& noeud : piste.Liste_Noeud)
        ecrivain.Ecrire(noeud.X, noeud.Y);
}

void EcrireTexteCuivre(EcrivainItems& ecrivain, const TexteCuivre& texte)
{
    ecrivain.Ecrire(texte.FName);
    ecrivain.Ecrire(texte.FSize);
    ecrivain.Ecrire(texte.FBold);
    ecrivain.Ecrire(texte.FItalic);
    ecrivain.Ecrire(texte.FStrikethru);
    ecrivain.Ecrire(texte.FUnderline);
    ecrivain.Ecrire(texte.FTransparent);
    ecrivain.Ecrire(texte.X);
    ecrivain.Ecrire(texte.Y);
    ecrivain.Ecrire(texte.angle);
    ecrivain.Ecrire(texte.Face);
    ecrivain.Ecrire(texte.Split);
    // The value may hold line breaks and quotes, so it goes as a raw text rather than as a quoted
    // item.
    EcrireTexteBrut(ecrivain, texte.Valeur);
    ecrivain.Ecrire(texte.Lien);
}

template <class T, class Ecriture>
void EcrireListe(EcrivainItems& ecrivain, const Liste<T>& liste, Ecriture ecrire)
{
    ecrivain.Ecrire(Compte{liste.size()});
    for (const auto& element : liste)
        ecrire(ecrivain, *element);
}

} // namespace

void EcrireDocument(EcrivainItems& ecrivain, const DocumentCircuit& document, bool AncienFormat)
{
    // About the bytes each object takes, from the lines written for it.
    size_t noeuds = 0;
    for (const auto& piste : document.Liste_Piste)
        noeuds += piste->Liste_Noeud.size();
    // Example: 10 components, 5 tracks of 4 nodes each and no texts reserve 4096 + 960 + 80 + 280
    // = 5416 bytes.
    ecrivain.Reserver(4096 + 96 * document.Liste_Composant.size() + 16 * document.Liste_Piste.size() + 14 * noeuds +
                      64 * document.Liste_TexteCuivre.size());
    if (AncienFormat)
        EnteteFichier(ecrivain, "KRB", 1);
    else
        EnteteFichier(ecrivain, "KRB");
    for (const ChampInfosCircuit& champ : ChampsInfosCircuit)
        EcrireTexteBrut(ecrivain, document.InfosCircuit.*champ.texte);
    ecrivain.Ecrire(document.TailleX, document.TailleY);
    ecrivain.Ecrire(document.MargeX1, document.MargeY1, document.MargeX2, document.MargeY2);
    EcrireListe(ecrivain, document.Liste_Composant, EcrireComposant);
    EcrireListe(ecrivain, document.Liste_Piste, EcrirePiste);
    if (AncienFormat)
        return;
    EcrireListe(ecrivain, document.Liste_TexteCuivre, EcrireTexteCuivre);
    document.HtmlData.SauverFichier(ecrivain);
    EcrireTexteBrut(ecrivain, document.TexteFinKRB);
}

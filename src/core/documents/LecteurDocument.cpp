#include "core/documents/LecteurDocument.h"

#include "core/common/BoiteMessage.h"
#include "core/common/CasseCp1252.h"
#include "core/documents/EnteteFichier.h"
#include "core/documents/FichierCorrompu.h"
#include "core/common/LecteurItems.h"
#include "core/common/TexteBrut.h"
#include "core/language/Langue.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace {

// The loaded types by category and name in capitals; a type loaded later
// replaces an earlier one of the same names, as the last match wins.
class TypesParNom {
public:
    explicit TypesParNom(const Liste<TypeCompo>& types)
    {
        for (const auto& type : types)
            types_[Cle(type->Categ, type->ID)] = type;
    }

    std::shared_ptr<TypeCompo> Trouver(const std::string& categ, const std::string& id) const
    {
        const auto trouve = types_.find(Cle(categ, id));
        return trouve == types_.end() ? nullptr : trouve->second;
    }

private:
    using CleType = std::pair<std::string, std::string>;
    static CleType Cle(const std::string& categ, const std::string& id)
    {
        return {Majuscules(categ), Majuscules(id)};
    }

    std::map<CleType, std::shared_ptr<TypeCompo>> types_;
};

class LectureCorps {
public:
    LectureCorps(LecteurItems& lecteur, const Liste<TypeCompo>& types, const Langue& langue,
                 LectureDocument& lecture)
        : lecteur_(lecteur), types_(types), langue_(langue), document_(lecture.Document),
          inconnus_(lecture.ComposantsInconnus)
    {
    }

    void Lire(int16_t version)
    {
        LireObjets(version);
        if (version < 2)
            return;
        document_.HtmlData.LireFichier(lecteur_);
        document_.TexteFinKRB = LireTexteBrut(lecteur_);
    }

    // Everything up to the copper texts, the last of the board objects.
    void LireObjets(int16_t version)
    {
        for (const ChampInfosCircuit& champ : ChampsInfosCircuit)
            document_.InfosCircuit.*champ.texte = LireTexteBrut(lecteur_);
        lecteur_.Lire(document_.TailleX, document_.TailleY);
        // No size the program accepts is below 98 mil; nothing can show an
        // empty or negative work area.
        Exiger(document_.TailleX > 0 && document_.TailleY > 0);
        lecteur_.Lire(document_.MargeX1, document_.MargeY1, document_.MargeX2, document_.MargeY2);
        LireListe([this] { LireComposant(); });
        LireListe([this] { LirePiste(); });
        if (version >= 2)
            LireListe([this] { LireTexteCuivre(); });
    }

private:
    // A value that no version of the program writes makes the file damaged.
    bool Exiger(bool condition)
    {
        if (!condition && !lecteur_.Echec())
            lecteur_.Echouer(EchecLecture::HorsLimites);
        return condition;
    }

    // A count, then that many elements; stops at the first failure, so a
    // count beyond the end of the file costs no more than the file itself.
    template <class Element>
    void LireListe(Element lireElement)
    {
        const int32_t nombre = lecteur_.LireCompte();
        for (int32_t i = 0; i < nombre && !lecteur_.Echec(); ++i)
            lireElement();
    }

    void LireComposant()
    {
        const std::string categ = lecteur_.LireChaine();
        const std::string id = lecteur_.LireChaine();
        auto composant = std::make_shared<Composant>();
        Composant& c = *composant;
        if (!lecteur_.Lire(c.X, c.Y, c.X2, c.Y2, c.angle, c.Face, c.Ref, c.Valeur, c.CoefPast))
            return;
        // Through-hole or surface-mount on either face: no drawing knows another.
        if (!Exiger(c.Face >= 1 && c.Face <= 4))
            return;
        if (auto type = types_.Trouver(categ, id)) {
            c.typec = std::move(type);
            document_.Liste_Composant.push_back(std::move(composant));
        } else {
            SignalerInconnu(c.Ref, categ, id);
        }
    }

    void SignalerInconnu(const std::string& ref, const std::string& categ, const std::string& id)
    {
        if (inconnus_.empty())
            inconnus_ = langue_.MessageLangue("Tobrik", "InsererFichierPb1");
        inconnus_ += langue_.MessageLangue("Tobrik", "InsererFichierPb2") + "\"" + ref + "\"\r\n";
        inconnus_ += langue_.MessageLangue("Tobrik", "InsererFichierPb3") + "\"" + categ + "\" -> \"" + id +
                     "\"\r\n\r\n";
    }

    void LirePiste()
    {
        auto piste = std::make_shared<Piste>();
        lecteur_.Lire(piste->Largeur, piste->Face);
        const int32_t nombre = lecteur_.LireCompte();
        // A damaged count is not trusted with more room than a long track needs.
        piste->Liste_Noeud.reserve(static_cast<size_t>(std::min(nombre, 1024)));
        for (int32_t i = 0; i < nombre && !lecteur_.Echec(); ++i) {
            Noeud noeud;
            if (lecteur_.Lire(noeud.X, noeud.Y))
                piste->Liste_Noeud.push_back(noeud);
        }
        // Drawing and editing delete a track left with fewer than two nodes.
        if (!lecteur_.Echec() && Exiger(piste->Liste_Noeud.size() >= 2))
            document_.Liste_Piste.push_back(std::move(piste));
    }

    void LireTexteCuivre()
    {
        auto texte = std::make_shared<TexteCuivre>();
        TexteCuivre& t = *texte;
        lecteur_.Lire(t.FName, t.FSize, t.FBold, t.FItalic, t.FStrikethru, t.FUnderline, t.FTransparent, t.X, t.Y,
                      t.angle, t.Face, t.Split);
        t.Valeur = LireTexteBrut(lecteur_);
        if (lecteur_.Lire(t.Lien))
            document_.Liste_TexteCuivre.push_back(std::move(texte));
    }

    LecteurItems& lecteur_;
    TypesParNom types_;
    const Langue& langue_;
    DocumentCircuit& document_;
    std::string& inconnus_;
};

// The header check, then the body as far as `lireCorps` goes. The report of
// unknown types gets its closing text; the issue is the caller's.
template <class LireCorps>
LectureDocument LireCorpsDocument(std::string octets, const Liste<TypeCompo>& types, const Langue& langue,
                                  BoiteMessage& boite, LireCorps lireCorps)
{
    LectureDocument lecture;
    LecteurItems lecteur(std::move(octets));
    const ControleEntete controle{.refuserRecent = true, .refuserAncien = false, .signalerCorruption = true};
    lecture.Version = LireEnteteFichier(lecteur, "KRB", controle, langue, boite);
    if (lecture.Version < 1) {
        lecture.Issue = IssueLecture::Refuse;
        return lecture;
    }
    LectureCorps corps(lecteur, types, langue, lecture);
    lireCorps(corps, lecture.Version);
    lecture.Issue = lecteur.Echec() ? IssueLecture::Endommage : IssueLecture::Lu;
    if (!lecture.ComposantsInconnus.empty())
        lecture.ComposantsInconnus += langue.MessageLangue("Tobrik", "InsererFichierPb4");
    return lecture;
}

} // namespace

LectureDocument LireDocument(std::string octets, const Liste<TypeCompo>& types, const Langue& langue,
                             BoiteMessage& boite)
{
    LectureDocument lecture = LireCorpsDocument(std::move(octets), types, langue, boite,
                                                [](LectureCorps& corps, int16_t version) { corps.Lire(version); });
    if (lecture.Issue == IssueLecture::Endommage) {
        lecture.Document = DocumentCircuit{};
        lecture.ComposantsInconnus.clear();
        SignalerFichierCorrompu(langue, boite, "KRB");
    }
    return lecture;
}

LectureDocument LireObjetsDocument(std::string octets, const Liste<TypeCompo>& types, const Langue& langue,
                                   BoiteMessage& boite)
{
    return LireCorpsDocument(std::move(octets), types, langue, boite,
                             [](LectureCorps& corps, int16_t version) { corps.LireObjets(version); });
}

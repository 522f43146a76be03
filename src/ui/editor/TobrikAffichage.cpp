/*
 * Keeps the menus, status labels and scroll bars in line with the display settings held in
 * EtatApplication. Each handler first changes the plain setting in etat_.Reglages or etat_.Vue. It
 * then calls AfficherReglages to redo every check mark, adjusts the labels concerned, and redraws
 * when the board's look depends on the change. Renderers read only the settings, never the
 * widgets. RedessinerCircuit rebuilds the circuit texts and the editor view on each call before
 * drawing into the picture's buffer.
 */
#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Couleur.h"
#include "core/editor/ActualiserTextesLies.h"
#include "core/editor/AjustementImage.h"
#include "core/editor/ReglesVue.h"
#include "core/editor/TextesAffichage.h"
#include "core/model/EtatApplication.h"
#include "core/model/TolerancesSelection.h"
#include "core/render/ErreurRendu.h"
#include "core/render/RedessinerCircuit.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/LabelCliquable.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

namespace {

// The colour is taken apart with the Composante functions, then rebuilt as an opaque QColor.
QColor CouleurQt(int32_t couleur)
{
    return QColor(ComposanteRouge(couleur), ComposanteVerte(couleur), ComposanteBleue(couleur));
}

void AppliquerBarre(QScrollBar& barre, const AjustementBarre& ajustement)
{
    // The bar is set without its Change handler: the caller redraws once.
    const QSignalBlocker bloqueur(barre);
    barre.setEnabled(ajustement.Active);
    // The range always starts at 0, so the bar value is an offset up to ajustement.Max.
    barre.setRange(0, ajustement.Max);
    barre.setValue(ajustement.Valeur);
    barre.setPageStep(ajustement.GrandPas);
    barre.setSingleStep(PetitPasBarre);
}

} // namespace

void Tobrik::AfficherReglages()
{
    const ReglagesAffichage& r = etat_.Reglages;
    for (std::size_t i = 0; i < Menu_LayersNum.size(); ++i)
        Menu_LayersNum[i]->setChecked(r.Menu_LayersNum[i]);
    Menu_LayersCompoTous->setChecked(r.Menu_LayersCompo == ChoixSolides::Tous);
    Menu_LayersCompoFace1->setChecked(r.Menu_LayersCompo == ChoixSolides::Face1);
    Menu_LayersCompoFace2->setChecked(r.Menu_LayersCompo == ChoixSolides::Face2);
    Menu_TexteRefValeur->setChecked(r.Menu_Texte == ChoixTextes::RefValeur);
    Menu_TexteRef->setChecked(r.Menu_Texte == ChoixTextes::Ref);
    Menu_TexteValeur->setChecked(r.Menu_Texte == ChoixTextes::Valeur);
    for (std::size_t i = 0; i < Menu_TexteT.size(); ++i)
        Menu_TexteT[i]->setChecked(r.Menu_TexteT == static_cast<int16_t>(i + 4));
    Menu_LayersTexteF->setChecked(r.Menu_LayersTexteF);
    Menu_LayersTexteNoSplit->setChecked(r.Menu_LayersTexteNoSplit);
    for (std::size_t i = 0; i < Menu_ZoomPas.size(); ++i)
        Menu_ZoomPas[i]->setChecked(r.Menu_ZoomPas == static_cast<int16_t>(i));
    for (std::size_t i = 0; i < Menu_GrillePas.size(); ++i)
        Menu_GrillePas[i]->setChecked(r.Menu_GrillePas == static_cast<int16_t>(i));
    Menu_GrilleVisible->setChecked(r.Menu_GrilleVisible);
    for (std::size_t i = 0; i < Menu_ToleranceVal.size(); ++i)
        Menu_ToleranceVal[i]->setChecked(etat_.Vue.ToleranceSelection == TolerancesSelection[i]);
    Menu_AffichageGuide->setChecked(r.Menu_AffichageGuide);
    Menu_AffichageZoomPrev->setChecked(r.Menu_AffichageZoomPrev);
    M_EditionInfosDateAuto->setChecked(r.M_EditionInfosDateAuto);
    M_EditionNumAuto->setChecked(r.M_EditionNumAuto);
    // French is checked when NomsAlias is false, English when it is true, so exactly one of the
    // two is checked.
    Menu_LangueFrancais->setChecked(!etat_.NomsAlias);
    Menu_LangueAnglais->setChecked(etat_.NomsAlias);
    ImagePCB->MontrerGuides(r.Menu_AffichageGuide);
}

void Tobrik::Basculer(bool& reglage, bool redessiner)
{
    reglage = !reglage;
    AfficherReglages();
    if (redessiner)
        RedessinerCircuit();
}

void Tobrik::Menu_LayersNum_Click(int index)
{
    // at() throws for an index outside the layer array instead of writing past it.
    bool& couche = etat_.Reglages.Menu_LayersNum.at(static_cast<std::size_t>(index));
    couche = !couche;
    AfficherReglages();
    // The layer labels' colours show visibility, so they are redone after every layer toggle.
    LabelLayerADJCoul();
    RedessinerCircuit();
}

void Tobrik::Menu_LayersCompo_Click(ChoixSolides solides)
{
    etat_.Reglages.Menu_LayersCompo = solides;
    AfficherReglages();
    LabelLayerADJCoul();
    RedessinerCircuit();
}

void Tobrik::Menu_Texte_Click(ChoixTextes textes)
{
    etat_.Reglages.Menu_Texte = textes;
    AfficherReglages();
    LabelLayerADJCoul();
    // Text display choices change only the text layer, so nothing is redrawn while that layer is
    // hidden.
    if (etat_.Reglages.Menu_LayersNum[IndexTXT])
        RedessinerCircuit();
}

void Tobrik::Menu_TexteT_Click(int16_t taille)
{
    etat_.Reglages.Menu_TexteT = taille;
    AfficherReglages();
    if (etat_.Reglages.Menu_LayersNum[IndexTXT])
        RedessinerCircuit();
}

// The renderer reads the flag for the text background of the picture.
void Tobrik::Menu_LayersTexteF_Click() { Basculer(etat_.Reglages.Menu_LayersTexteF, true); }

void Tobrik::Menu_LayersTexteNoSplit_Click() { Basculer(etat_.Reglages.Menu_LayersTexteNoSplit, true); }

void Tobrik::Menu_ZoomPas_Click(int16_t index)
{
    etat_.Reglages.Menu_ZoomPas = index;
    AfficherReglages();
    LabelZoomADJ();
    // ImageADJ resets the scroll bars for the new zoom and does the redraw itself.
    ImageADJ();
}

void Tobrik::Menu_GrillePas_Click(int16_t index)
{
    etat_.Reglages.Menu_GrillePas = index;
    AfficherReglages();
    LabelGrilleADJ();
    RedessinerCircuit();
}

void Tobrik::Menu_GrilleVisible_Click() { Basculer(etat_.Reglages.Menu_GrilleVisible, true); }

void Tobrik::Menu_GrilleOrigine_Click()
{
    // Refused while another action holds the mouse. Otherwise the message comes first, then the
    // next click sets the grid origin.
    if (!Aiguillage.AccepterChangementAction())
        return;
    boite_.Afficher(etat_.Langue.MessageLangue("Tobrik", "GrilleOrigineMsg"),
                    etat_.Langue.MessageLangue("Tobrik", "GrilleOrigineTitre"), BoutonsMessage::OK);
    Aiguillage.CommencerActionPonctuelle(ActionsSouris::Origine);
}

void Tobrik::Menu_ToleranceVal_Click(int16_t index)
{
    // at() throws for an index outside TolerancesSelection.
    etat_.Vue.ToleranceSelection = TolerancesSelection.at(static_cast<std::size_t>(index));
    AfficherReglages();
}

void Tobrik::Menu_AffichageGuide_Click()
{
    MC_Ref->setCursorPosition(0);
    MC_Valeur->setCursorPosition(0);
    Basculer(etat_.Reglages.Menu_AffichageGuide, false);
}

void Tobrik::Menu_AffichageZoomPrev_Click() { Basculer(etat_.Reglages.Menu_AffichageZoomPrev, false); }

void Tobrik::M_EditionInfosDateAuto_Click() { Basculer(etat_.Reglages.M_EditionInfosDateAuto, false); }

void Tobrik::M_EditionNumAuto_Click() { Basculer(etat_.Reglages.M_EditionNumAuto, false); }

void Tobrik::LabelZoom_Click() { Menu_Zoom->popup(QCursor::pos()); }

void Tobrik::LabelGrille_Click() { Menu_Grille->popup(QCursor::pos()); }

void Tobrik::LabelLayer_MouseDown(int index, Qt::MouseButton bouton, Qt::KeyboardModifiers touches)
{
    // Any one of Shift, Ctrl or Alt runs the text or solid cycle backwards.
    const bool inverse = touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Only a right click on the text or solid label cycles its choice. Every other click,
    // including a left click on those two labels, toggles the layer.
    if (bouton == Qt::RightButton && index == IndexTXT)
        Menu_Texte_Click(TextesSuivants(etat_.Reglages.Menu_Texte, inverse));
    else if (bouton == Qt::RightButton && index == IndexSOL)
        Menu_LayersCompo_Click(SolidesSuivants(etat_.Reglages.Menu_LayersCompo, inverse));
    else
        Menu_LayersNum_Click(index);
}

void Tobrik::LabelZoomADJ()
{
    // The label changes only when AppliquerZoom accepts the step; otherwise it keeps its old text.
    if (AppliquerZoom(etat_.Vue, etat_.Reglages.Menu_ZoomPas))
        LabelZoom->setText(QString::fromStdString(TexteLabelZoom(etat_.Reglages.Menu_ZoomPas)));
}

void Tobrik::LabelGrilleADJ()
{
    const int16_t index = etat_.Reglages.Menu_GrillePas;
    if (!AppliquerPasGrille(etat_.Vue, index))
        return;
    LabelGrille->setText(
        QString::fromStdString(MotGrille + TexteLabelGrille(index, etat_.Vue.PasGrillePerso, SeparateurDecimal())));
    // The grid label's width follows its new text, so the labels after it are placed again.
    PlacerLabelsParams();
}

void Tobrik::LabelGrilleADJ2()
{
    const char separateur = SeparateurDecimal();
    // The custom step's entry shows the step value after its translated caption, using the
    // system's decimal separator.
    Menu_GrillePas[IndexGrillePerso]->setText(
        QString::fromStdString(etat_.Langue.MessageLangue("Tobrik", "Menu_GrillePas(7)") +
                               TexteMenuGrille(etat_.Vue.PasGrillePerso, separateur)));
    Menu_GrilleVisible->setText(QString::fromStdString(etat_.Langue.MessageLangue("Tobrik", "MotMenuGrilleVisible") +
                                                       TexteMenuGrille(etat_.Vue.PasGrilleAff, separateur)));
}

void Tobrik::LabelLayerADJCoul()
{
    const CouleursCircuit& c = etat_.Couleurs;
    for (std::size_t i = 0; i < LabelLayer.size(); ++i) {
        QColor texte = CouleurQt(c.CouleurTexteLayers);
        QColor fond = CouleurQt(c.CouleursNormal[i]);
        if (!etat_.Reglages.Menu_LayersNum[i])
            std::swap(texte, fond);
        QPalette palette = LabelLayer[i]->palette();
        palette.setColor(QPalette::WindowText, texte);
        palette.setColor(QPalette::Window, fond);
        LabelLayer[i]->setPalette(palette);
    }
    LabelLayer[IndexTXT]->setText(QString::fromStdString(TexteLabelTextes(etat_.Reglages.Menu_Texte)));
    LabelLayer[IndexSOL]->setText(QString::fromStdString(TexteLabelSolides(etat_.Reglages.Menu_LayersCompo)));
}

void Tobrik::ImageADJ()
{
    // The bar ranges and positions come from the view, the circuit and the picture's current size
    // in pixels.
    const AjustementVue a = AjusterVue(etat_.Vue, etat_.Circuit, ImagePCB->width(), ImagePCB->height());
    AppliquerBarre(*BarreX, a.X);
    AppliquerBarre(*BarreY, a.Y);
    RedessinerCircuit();
}

FenetreEditeur Tobrik::Fenetre()
{
    // infos_ is rebuilt from the circuit information each time, so linked texts show the current
    // values.
    infos_ = TextesInfos(etat_.InfosCircuit);
    return FenetreDe(etat_, infos_, etat_.Vue.BarreX, etat_.Vue.BarreY);
}

void Tobrik::RedessinerCircuit()
{
    const FenetreEditeur fenetre = Fenetre();
    // The linked copper texts are updated from infos_ before the drawing.
    ActualiserTextesLies(etat_.Circuit, infos_);
    try {
        ::RedessinerCircuit(fenetre, ImagePCB->Tampon());
    } catch (const ErreurRendu&) {
        // A view beyond the 16-bit board range is not drawn; the picture keeps
        // its last drawing and the program goes on.
    }
}

/*
 * Lists a PDF entry followed by Qt's installed printers, remembers the chosen one by name and
 * builds its QPrinter lazily. Choisir drops any built printer, so the next Mesurer or Commencer
 * builds one for the new choice. Mesurer reads the sheet and margins, in inches, from the
 * printer's page layout. Commencer asks for a file name for the PDF entry and wraps the PDF file
 * or the real printer in a job, reporting a cancellation or a failure in the Debut it returns.
 */
#include "ui/common/ImprimantesQt.h"

#include "core/common/ChoixFichier.h"
#include "core/language/Langue.h"
#include "ui/common/FichierPdfQt.h"
#include "ui/common/TravailImpressionQt.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

ImprimantesQt::ImprimantesQt(const Langue& langue, ChoixFichier& fichiers) : langue_(langue), fichiers_(fichiers) {}

ImprimantesQt::~ImprimantesQt() = default;

std::string ImprimantesQt::NomPdf() const { return langue_.MessageLangue("ModuleTobrik", "ImprimantePdf"); }

std::vector<std::string> ImprimantesQt::Noms()
{
    // Index 0 is the PDF entry, so installed printers start at index 1.
    std::vector<std::string> noms{NomPdf()};
    for (const QString& nom : QPrinterInfo::availablePrinterNames())
        noms.push_back(nom.toStdString());
    return noms;
}

void ImprimantesQt::Choisir(int index)
{
    // The list is read again here, so an index refers to the printers installed now.
    const std::vector<std::string> noms = Noms();
    if (index < 0 || index >= static_cast<int>(noms.size()))
        return;
    // The PDF entry is kept as an empty name; Imprimante and Commencer use that to tell it from a
    // real printer.
    nomCourant_ = index == 0 ? std::string() : noms[static_cast<size_t>(index)];
    choisie_ = true;
    // Dropping the built printer makes the next Imprimante call build one for the new choice.
    imprimante_.reset();
}

QPrinter& ImprimantesQt::Imprimante()
{
    // With nothing chosen yet, the last entry is taken. When Qt lists no printer, Noms has size 1,
    // so index 0, the PDF entry, is chosen.
    if (!choisie_)
        Choisir(static_cast<int>(Noms().size()) - 1);
    if (!imprimante_) {
        if (nomCourant_.empty()) {
            imprimante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            imprimante_->setOutputFormat(QPrinter::PdfFormat);
        } else {
            imprimante_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(QString::fromStdString(nomCourant_)),
                                                     QPrinter::HighResolution);
        }
        // Size and orientation in one layout: a CUPS printer may not take
        // them as separate calls.
        QPageLayout mise = imprimante_->pageLayout();
        mise.setOrientation(QPageLayout::Portrait);
        imprimante_->setPageLayout(mise);
        // Full-page mode puts the origin at the sheet's corner instead of the printable area.
        imprimante_->setFullPage(true);
    }
    return *imprimante_;
}

MesurePapier ImprimantesQt::Mesurer()
{
    QPrinter& imprimante = Imprimante();
    const QPageLayout mise = imprimante.pageLayout();
    const QRectF feuille = mise.fullRect(QPageLayout::Inch);
    const QMarginsF marges = mise.margins(QPageLayout::Inch);
    MesurePapier mesure;
    mesure.LargeurFeuille = feuille.width();
    mesure.HauteurFeuille = feuille.height();
    mesure.ZoneGauche = marges.left();
    mesure.ZoneHaut = marges.top();
    // The printable width is the sheet width minus both margins: an 8.5 inch sheet with 0.25 inch
    // margins gives 8.0.
    mesure.ZoneLargeur = feuille.width() - marges.left() - marges.right();
    mesure.ZoneHauteur = feuille.height() - marges.top() - marges.bottom();
    // A resolution that is not positive falls back to 1440 dots per inch, which makes one pixel
    // one twip.
    const double resolution = imprimante.resolution() > 0 ? imprimante.resolution() : 1440;
    // At 1440 twips per inch, 600 dpi gives 2.4 twips per pixel. Both axes use the printer's
    // single resolution.
    mesure.TwipsParPixelX = mesure.TwipsParPixelY = 1440.0 / resolution;
    return mesure;
}

Imprimantes::Debut ImprimantesQt::Commencer()
{
    QPrinter& imprimante = Imprimante();
    std::unique_ptr<TravailImpressionQt> travail;
    if (nomCourant_.empty()) {
        const std::string chemin = fichiers_.SFichier(2, "*.pdf");
        // An empty name means the user cancelled, so a default Debut is returned: no job and Echec
        // false.
        if (chemin.empty())
            return {};
        auto pdf = std::make_unique<FichierPdfQt>(chemin, imprimante.pageLayout(), imprimante.resolution());
        if (!pdf->Ouvert())
            return {nullptr, true, pdf->Echec()};
        travail = std::make_unique<TravailImpressionQt>(std::move(pdf));
    } else {
        // A real printer's job draws on the QPrinter itself.
        travail = std::make_unique<TravailImpressionQt>(imprimante);
    }
    // A job that cannot begin is reported with its own reason.
    if (!travail->Commence())
        return {nullptr, true, travail->Echec()};
    return {std::move(travail), false, {}};
}

/*
 * Holds one picture box that always fills this tool window. The constructor gives the picture the
 * palette's base colour and a bold axis-letter font, and sizes the window from twips. Each resize
 * re-places the picture and then calls the owner's Form_Resize, except for stale answers to
 * earlier program-made resizes. Closing calls Form_Unload.
 */
#include "ui/typeeditor/TypeCompoEditVue.h"

#include "core/common/RectangleTwips.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QPalette>

#include <algorithm>

TypeCompoEditVue::TypeCompoEditVue(const char* nom, const QString& legende, const RectangleTwips& place,
                                   QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(nom);
    setWindowTitle(legende);
    ImageVue = CreerControle<BoiteImage>(this, "ImageVue");
    const QColor fond = palette().color(QPalette::Base);
    // The colour is packed with red in the low byte, green in the next and blue above it, so the
    // picture's blank areas match the window's base colour.
    ImageVue->Image().BackColor(static_cast<uint32_t>(fond.red() + 256 * fond.green() + 65536 * fond.blue()));
    // The axis letters: Arial 9.75 points bold, 13 pixels at 96 dpi.
    PoliceLogique police;
    police.DefinirNomFace("Arial");
    police.Hauteur = -13;
    police.Graisse = 700;
    ImageVue->Image().SelectionnerPolice(police);
    setGeometry(RectanglePixels(place, *this));
    ImageVue->Placer(rect());
    ImageVue->Image().Cls();
}

void TypeCompoEditVue::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    if (isMinimized())
        return;
    // Program-made resizes queue their size and are handled at once. A spontaneous one equal to
    // the last queued size means the window manager has caught up, so the queue empties. One equal
    // to an earlier queued size is a late answer and is dropped. Example: after requests for
    // 300x200 then 320x200, a spontaneous 300x200 returns here, and 320x200 clears the queue.
    if (!evenement->spontaneous()) {
        demandees_.push_back(size());
    } else if (!demandees_.empty()) {
        if (size() == demandees_.back())
            demandees_.clear();
        else if (std::find(demandees_.begin(), demandees_.end(), size()) != demandees_.end())
            return;
    }
    ImageVue->Placer(rect());
    if (Form_Resize)
        Form_Resize();
}

void TypeCompoEditVue::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    if (Form_Unload)
        Form_Unload();
}

#pragma once

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

// The width a drop-down list leaves the text of its entry.
inline int PlaceTexteListe(const QComboBox& liste)
{
    QStyleOptionComboBox option;
    option.initFrom(&liste);
    option.editable = liste.isEditable();
    option.frame = liste.hasFrame();
    return liste.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &liste).width();
}

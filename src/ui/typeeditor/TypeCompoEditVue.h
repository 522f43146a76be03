#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class BoiteImage;
struct RectangleTwips;

// One of the component-type editor's three view windows: a sizable tool
// window without a task-bar entry, filled by its picture. Its resize handler
// and its close box go to the editor, which keeps the shared axes of the
// three pictures equal and clears the entry of a closed view.
class TypeCompoEditVue : public QWidget {
    Q_OBJECT
public:
    // Created at its initial place and size (twips), with an empty picture.
    TypeCompoEditVue(const char* nom, const QString& legende, const RectangleTwips& place, QWidget* parent);

    BoiteImage* ImageVue;

    std::function<void()> Form_Resize;
    std::function<void()> Form_Unload;

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // Sizes the program gave the window that the window manager has not yet
    // answered with the latest of them. Its answers to the earlier ones come
    // after the program has moved on, and are not sizes of the user's.
    std::vector<QSize> demandees_;
};

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setObjectName("Tobrik");
    fenetre.setWindowTitle("Tobrik");
    fenetre.show();
    return application.exec();
}

// The yardsticks for the program's start-up: a bare Qt dialog of the main dialog's client
// size, shown until it is closed; with --text it also shows one line of text, so it pays
// for Qt's fonts as every dialog with text does. Not part of the program.
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Bare dialog");
    dialog.resize(623, 458);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        new QLabel("Start settings", &dialog);
    dialog.show();
    return application.exec();
}

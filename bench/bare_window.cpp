// The baseline of the start-up figures: a bare main window holding a table of
// 20 rows and 31 columns, shown, ended at the first turn of the event loop.
#include "bench/first_turn.h"

#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QTableWidget(20, 31, &window));
    window.show();
    return application.exec();
}

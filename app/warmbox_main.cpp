#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Calorimetry");
    window.resize(1028, 732);
    window.show();
    return app.exec();
}

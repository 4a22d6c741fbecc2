// The least a Qt Core command-line program does: start, make its application object, end.
// The floor of one warmbox-eval process.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return QCoreApplication::arguments().isEmpty() ? 1 : 0;
}

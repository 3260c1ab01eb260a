// The yardstick for start-up time: the least a Qt Widgets program does to put one frameless
// window of the calculator's size on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("minimal Qt window"));
    window.resize(299, 344);
    window.show();
    return QApplication::exec();
}

// The yardstick for start-up time: the least a skinned Qt Widgets calculator does to put its
// window on the screen. One frameless window of the calculator's size, shaped by a mask, showing
// one text, so that it too loads the fonts and shapes its window.
#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("minimal Qt window"));
    window.resize(299, 344);

    QBitmap mask(window.size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(window.rect(), 24, 24);
    painter.end();
    window.setMask(mask);

    QLabel label(QStringLiteral("0"), &window);
    label.setGeometry(20, 20, 259, 40);

    window.show();
    return QApplication::exec();
}

// The calculator as the component puts it up (caption, keys, display, logo, the process list
// open) draws its first frame without a font: no fontconfig cache and no font file is mapped into
// the program until a text without a picture is drawn. Nor does it load an image-format plugin:
// its pictures are read with Qt's built-in readers. This program checks it alone, in a process
// that has drawn no text and read no picture before.

#include <QFile>
#include <QImage>
#include <QTest>

#include <functional>

#include "CalculatorRun.h"
#include "HesapIsU.h"
#include "VdCalc.h"

namespace {

// The files mapped into the program whose paths `wanted` picks.
QStringList mappedFiles(const std::function<bool(const QString&)>& wanted) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line).section(QLatin1Char(' '), -1);
        if (wanted(path)) found << path;
    }
    found.removeDuplicates();
    return found;
}

// The font files and fontconfig caches (fontconfig's library is always there).
QStringList mappedFontFiles() {
    return mappedFiles([](const QString& path) {
        return path.contains(QLatin1String("fontconfig/")) ||
               path.endsWith(QLatin1String(".ttf")) || path.endsWith(QLatin1String(".otf")) ||
               path.endsWith(QLatin1String(".pfb"));
    });
}

QStringList mappedImagePlugins() {
    return mappedFiles(
        [](const QString& path) { return path.contains(QLatin1String("/imageformats/")); });
}

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstFrameNeedsNoFontAndNoImagePlugin() {
        QStringList beforeTheFirstText;
        QStringList afterAText;
        QStringList imagePluginsAtTheFirstFrame;
        TVdCalc calc;
        testkit::CalculatorRun run([&](TMainF& window) {
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(window.findChild<THesapIsF*>() != nullptr &&
                        window.findChild<THesapIsF*>()->isVisible());
            auto* list = window.findChild<THesapIsF*>();
            QVERIFY(QTest::qWaitForWindowExposed(list));
            // Everything drawn, as the screen would have it.
            window.grab();
            list->grab();
            beforeTheFirstText = mappedFontFiles();
            imagePluginsAtTheFirstFrame = mappedImagePlugins();
            // The first line of the tape is text: the font comes now.
            testkit::clickKeys(window, QStringLiteral("DFW2 DFWAARTI DFW2 DFWTOP"));
            list->grab();
            afterAText = mappedFontFiles();
        });
        calc.Execute();
        QVERIFY(run.ran());
        QVERIFY2(beforeTheFirstText.isEmpty(),
                 qPrintable(beforeTheFirstText.join(QLatin1Char(' '))));
        // The check can see fonts: once text is drawn, they are there.
        QVERIFY(!afterAText.isEmpty());
        QVERIFY2(imagePluginsAtTheFirstFrame.isEmpty(),
                 qPrintable(imagePluginsAtTheFirstFrame.join(QLatin1Char(' '))));
        // The check can see the plugins: a picture read without naming its form loads them.
        QVERIFY(!QImage(QStringLiteral(VERDIKON_RESOURCE_DIR "/logo.png")).isNull());
        QVERIFY(!mappedImagePlugins().isEmpty());
    }
};

QTEST_MAIN(FirstFrameTest)
#include "FirstFrameTest.moc"

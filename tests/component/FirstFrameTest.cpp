// The calculator as the component puts it up (caption, keys, display, logo, the process list
// open) draws its first frame without a font: no fontconfig cache and no font file is mapped into
// the program until a text without a picture is drawn. This program checks it alone, in a process
// that has drawn no text before.

#include <QFile>
#include <QTest>

#include "CalculatorRun.h"
#include "HesapIsU.h"
#include "VdCalc.h"

namespace {

// The font files and fontconfig caches the program has mapped (fontconfig's library is always
// there).
QStringList mappedFontFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line).section(QLatin1Char(' '), -1);
        if (path.contains(QLatin1String("fontconfig/")) || path.endsWith(QLatin1String(".ttf")) ||
            path.endsWith(QLatin1String(".otf")) || path.endsWith(QLatin1String(".pfb")))
            found << path;
    }
    found.removeDuplicates();
    return found;
}

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstFrameNeedsNoFont() {
        QStringList beforeTheFirstText;
        QStringList afterAText;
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
    }
};

QTEST_MAIN(FirstFrameTest)
#include "FirstFrameTest.moc"

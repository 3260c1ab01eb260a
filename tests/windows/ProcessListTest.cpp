#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFrame>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <csignal>

#include "Docking.h"
#include "HesapIsU.h"
#include "KeyboardMap.h"
#include "KeyboardMapCases.h"

namespace {

// Stands in for the calculator: records each key handed on and runs the keyboard map on it.
class RecordingKeys : public KeyForwardTarget {
public:
    void FormKeyDown(QKeyEvent* event) override {
        keyDowns << event;
        if (const std::optional<KeyId> id = keyCodeMapKey(*event)) keys << keyRow(*id).objectName;
    }
    void FormKeyPress(QKeyEvent* event) override {
        keyPresses << event;
        if (const std::optional<KeyId> id = characterMapKey(*event)) keys << keyRow(*id).objectName;
    }
    QList<QKeyEvent*> keyDowns, keyPresses;
    QStringList keys;
};

// Answers the file dialog as a user typing `path` and pressing Enter, and the boxes that follow:
// "Yes" to the question whether to replace a file, OK to an error, whose text it keeps.
class FileDialogUser : public QObject {
public:
    explicit FileDialogUser(QString path) : path_(std::move(path)) {
        qApp->installEventFilter(this);
    }
    QStringList questions, errors;

protected:
    // Acts as each window shows (a timer could starve while the dialog reads a busy folder).
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            dialog->selectFile(path_);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? questions : errors) << box->windowTitle() + ": " + box->text();
            QMetaObject::invokeMethod(yes ? yes : box->button(QMessageBox::Ok), "click",
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString path_;
};

// While it lives, a write that would make a file longer than `bytes` fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        if (bytes == 0) return;
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

// The process list on its own, against a plain window standing in for the calculator.
class ProcessListTest : public QObject {
    Q_OBJECT

    void placeMain(QPoint topLeft) {
        main_->move(topLeft);
        QTRY_COMPARE(main_->frameGeometry().topLeft(), topLeft);
    }
    QPlainTextEdit* memo() const { return list_->findChild<QPlainTextEdit*>("MemoISLEM"); }

    std::unique_ptr<QWidget> main_;
    RecordingKeys keys_;
    THesapIsF* list_ = nullptr;

private slots:
    void init() {
        main_ = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        main_->resize(299, 344);
        keys_ = RecordingKeys();
        list_ = new THesapIsF(main_.get(), &keys_);
    }
    void cleanup() { main_.reset(); }

    void dockedPosition_data() {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<int>("inset");
        QTest::addColumn<QPoint>("listTopLeft");
        QTest::newRow("shown") << QRect(300, 400, 299, 344) << 20 << QPoint(320, 304);
        QTest::newRow("resized") << QRect(300, 400, 299, 344) << 25 << QPoint(325, 304);
        QTest::newRow("near the top: above the screen")
            << QRect(500, 40, 299, 344) << 20 << QPoint(520, -56);
        QTest::newRow("at the left edge") << QRect(0, 300, 299, 344) << 20 << QPoint(20, 204);
        QTest::newRow("left of the screen")
            << QRect(-150, 300, 299, 344) << 25 << QPoint(-125, 204);
    }
    void dockedPosition() {
        QFETCH(QRect, mainFrame);
        QFETCH(int, inset);
        QFETCH(QPoint, listTopLeft);
        QCOMPARE(dockedListPosition(mainFrame, 96, inset), listTopLeft);
    }

    void designOfTheWindow() {
        QCOMPARE(list_->objectName(), QString("HesapIsF"));
        QCOMPARE(list_->size(), QSize(244, 96));
        QVERIFY(list_->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(list_->windowType(), Qt::Tool);
        QCOMPARE(list_->parentWidget(), main_.get());
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        // The memo fills the panel inside its 2-pixel bevel and 1-pixel blue border.
        auto* panel = list_->findChild<QFrame*>("Panel1");
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), QRect(0, 0, 244, 96));
        // An empty tape shows a box that looks like the empty memo; the memo is made with the
        // first line, in its place.
        QVERIFY(memo() == nullptr);
        auto* emptyBox = panel->findChild<QAbstractScrollArea*>();
        QVERIFY(emptyBox);
        QCOMPARE(emptyBox->geometry(), QRect(3, 3, 238, 90));
        emptyBox->clearFocus();
        const QImage emptyLook = list_->grab().toImage();
        list_->appendLine(QStringLiteral("1 + 1 = 2"));
        list_->clear();
        QVERIFY(memo());
        // Looked at without the focus, where the memo draws no cursor.
        memo()->clearFocus();
        QCOMPARE(list_->grab().toImage(), emptyLook);
        QCOMPARE(memo()->geometry(), QRect(3, 3, 238, 90));
        QVERIFY(memo()->isReadOnly());
        QCOMPARE(memo()->font().pixelSize(), 11);
        QVERIFY(memo()->font().bold());
        QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        const QImage shot = list_->grab().toImage();
        QCOMPARE(shot.pixelColor(2, 50), QColor(Qt::blue));     // the border, left
        QCOMPARE(shot.pixelColor(120, 93), QColor(Qt::blue));   // the border, bottom
        QCOMPARE(shot.pixelColor(0, 50), QColor(Qt::white));    // the raised bevel's light side
        QCOMPARE(shot.pixelColor(120, 50), QColor(Qt::white));  // the empty memo
    }

    // Window lists and screen readers name the list as the history key's hint does, without the
    // key's shortcut.
    void titledAsTheHistoryKeysHint() {
        const QString title = QString::fromUtf8("Tüm işlemleri Göster");
        QCOMPARE(list_->windowTitle(), title);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        QCOMPARE(list_->windowHandle()->title(), title);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list_);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), title);
    }

    // Requests for a window's place and the window system's reports, in the order they come:
    // "ask X,Y" or "found X,Y"; `answers` has one letter per report, y for a request answered.
    void askedPlaces_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("answers");
        QTest::newRow("each request answered")
            << QStringList{"ask 1,1", "found 1,1", "ask 2,2", "found 2,2"} << "yy";
        QTest::newRow("answers lagging behind a drag")
            << QStringList{"ask 1,1", "ask 2,2",   "ask 3,3",  "found 1,1",
                           "ask 4,4", "found 3,3", "found 4,4"}
            << "yyy";
        QTest::newRow("one answer for several requests")
            << QStringList{"ask 1,1", "ask 2,2", "ask 3,3", "found 3,3"} << "y";
        QTest::newRow("found twice where last asked")
            << QStringList{"ask 1,1", "found 1,1", "found 1,1"} << "yy";
        QTest::newRow("a place never asked for")
            << QStringList{"ask 1,1", "found 9,9", "found 1,1"} << "ny";
        QTest::newRow("back at a place answered before")
            << QStringList{"ask 1,1", "ask 2,2", "found 2,2", "found 1,1"} << "yn";
    }
    void askedPlaces() {
        QFETCH(QStringList, events);
        QFETCH(QString, answers);
        AskedPlaces places;
        QString seen;
        for (const QString& event : events) {
            const QStringList words = event.split(QLatin1Char(' '));
            const QStringList xy = words[1].split(QLatin1Char(','));
            const QPoint place(xy[0].toInt(), xy[1].toInt());
            if (words[0] == "ask")
                places.asked(place);
            else
                seen += places.answered(place) ? 'y' : 'n';
        }
        QCOMPARE(seen, answers);
    }

    // Whether the compositor places windows itself is decided by the calculator at its first
    // exposure, before the list is first shown, and later by what the window manager does with
    // the shown list. Steps: "ask X,Y" (the program puts the calculator there as it shows it),
    // "wm-calc X,Y" (the window manager puts the calculator there), "seen" (the calculator's first
    // exposure, under a window manager that says it moves windows where a program asks), "seen
    // silent" (one that does not say so), "dock X,Y" (the program docks the list there), "wm X,Y"
    // (the window manager puts the list there), "hide", "show" (the list docks itself as it
    // shows); the window system's reports come after the steps. The finding is told once.
    void compositorRule_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("compositorPlaces");
        QTest::newRow("docked, left there") << QStringList{"dock 320,304"} << false;
        QTest::newRow("following a drag")
            << QStringList{"dock 320,304", "dock 330,310", "dock 345,322", "dock 360,330"} << false;
        QTest::newRow("put somewhere else") << QStringList{"dock 320,304", "wm 390,336"} << true;
        QTest::newRow("put on the calculator's corner")
            << QStringList{"dock 320,304", "wm 300,400"} << true;
        QTest::newRow("put back where it was docked before")
            << QStringList{"dock 320,304", "dock 420,204", "wm 320,304"} << true;
        QTest::newRow("moved while hidden, docked when shown")
            << QStringList{"dock 320,304", "hide", "wm 10,10", "show"} << false;
        QTest::newRow("calculator where it asked, list docked")
            << QStringList{"ask 300,400", "seen", "dock 320,304"} << false;
        QTest::newRow("calculator put elsewhere before the list shows")
            << QStringList{"ask 300,400", "wm-calc 32,32", "seen"} << true;
        QTest::newRow("calculator where it asked, window manager silent on moves")
            << QStringList{"ask 300,400", "seen silent"} << true;
        QTest::newRow("calculator where it asked, list put elsewhere later")
            << QStringList{"ask 300,400", "seen", "dock 320,304", "wm 390,336"} << true;
        QTest::newRow("calculator put elsewhere, list put elsewhere too")
            << QStringList{"ask 300,400", "wm-calc 32,32", "seen", "dock 320,304", "wm 32,32"}
            << true;
    }
    void compositorRule() {
        QFETCH(QStringList, steps);
        QFETCH(bool, compositorPlaces);
        main_->show();
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        DockWatch watch;
        QSignalSpy said(&watch, &DockWatch::compositorPlacesWindows);
        int toldAtSight = 0;
        for (const QString& step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            const QStringList xy = words.value(1).split(QLatin1Char(','));
            const QPoint place(xy.value(0).toInt(), xy.value(1).toInt());
            if (words[0] == "ask") {
                main_->move(place);
                watch.calculatorAsked(*main_);
            } else if (words[0] == "wm-calc") {
                main_->windowHandle()->setPosition(place);
            } else if (words[0] == "seen") {
                toldAtSight += watch.calculatorSeen(*main_, words.value(1) != "silent") ? 1 : 0;
            } else if (words[0] == "dock") {
                list_->move(place);
                watch.docked(*list_);
            } else if (words[0] == "wm") {
                list_->windowHandle()->setPosition(place);
            } else if (words[0] == "show") {
                list_->show();
                watch.docked(*list_);
            } else {
                list_->hide();
            }
        }
        QTest::qWait(50);
        QCOMPARE(watch.compositorPlaces(), compositorPlaces);
        QCOMPARE(said.count() + toldAtSight, compositorPlaces ? 1 : 0);
    }

    void docksAboveTheMainWindowWhenShown() {
        placeMain({300, 400});
        list_->show();
        QTRY_COMPARE(list_->frameGeometry().topLeft(), QPoint(320, 304));
        list_->hide();
        placeMain({40, 500});
        list_->show();
        QTRY_COMPARE(list_->frameGeometry().topLeft(), QPoint(60, 404));
    }

    void tapeLines() {
        QVERIFY(list_->lines().isEmpty());
        list_->appendLine("12 + 3 = 15");
        list_->appendLine("15 * 2 = 30");
        QCOMPARE(list_->lines(), QStringList({"12 + 3 = 15", "15 * 2 = 30"}));
        list_->clear();
        QVERIFY(list_->lines().isEmpty());
        list_->appendLine("1 + 1 = 2");
        QCOMPARE(list_->lines(), QStringList({"1 + 1 = 2"}));
    }

    void linesAddedWhileHiddenAreShownLater() {
        list_->appendLine("2 + 2 = 4");
        QVERIFY(!list_->isVisible());
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        QCOMPARE(memo()->toPlainText(), QString("2 + 2 = 4"));
    }

    void newestLineIsBroughtIntoView() {
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        for (int i = 1; i <= 30; ++i)
            list_->appendLine(QStringLiteral("%1 + 1 = %2").arg(i).arg(i + 1));
        QScrollBar* bar = memo()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void longLineWrapsOnScreenAndStaysOneLine() {
        list_->show();
        const QString line = "123.456.789.012 + 987.654.321.098 = 1.111.111.110.110 and more words";
        list_->appendLine(line);
        QCOMPARE(list_->lines(), QStringList{line});
        QVERIFY(memo()->document()->firstBlock().layout()->lineCount() > 1);
    }

    void keysAreHandedOnOnce_data() {
        QTest::addColumn<QString>("typedIn");
        QTest::newRow("typed in the memo") << "memo";
        QTest::newRow("typed in the window") << "window";
        QTest::newRow("typed in the empty tape's box") << "empty box";
    }
    void keysAreHandedOnOnce() {
        QFETCH(QString, typedIn);
        const QStringList tape =
            typedIn == "empty box" ? QStringList() : QStringList{"12 + 3 = 15"};
        for (const QString& line : tape) list_->appendLine(line);
        QWidget* target = typedIn == "memo"     ? static_cast<QWidget*>(memo())
                          : typedIn == "window" ? static_cast<QWidget*>(list_)
                                                : list_->findChild<QAbstractScrollArea*>();
        QVERIFY(target);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
        QApplication::sendEvent(target, &event);
        QCOMPARE(keys_.keyDowns, QList<QKeyEvent*>{&event});
        QCOMPARE(keys_.keyPresses, QList<QKeyEvent*>{&event});
        QCOMPARE(keys_.keys, QStringList{"DFW5"});
        QCOMPARE(list_->lines(), tape);
    }

    // A click into the empty tape gives the memo, with the focus, as it would with lines.
    void aClickIntoTheEmptyTapeGivesTheMemo() {
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        auto* emptyBox = list_->findChild<QAbstractScrollArea*>();
        QVERIFY(emptyBox && memo() == nullptr);
        QTest::mouseClick(emptyBox->viewport(), Qt::LeftButton);
        QVERIFY(memo());
        QTRY_VERIFY(memo()->isVisible());
        QVERIFY(memo()->hasFocus());
        QVERIFY(list_->lines().isEmpty());
    }

    void keyboardMapInTheList_data() {
        keytable::AddColumns();
        keytable::AddRows();
    }
    void keyboardMapInTheList() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        list_->appendLine("7 - 2 = 5");
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(memo(), &event);
        QCOMPARE(keys_.keys, keys);
        QCOMPARE(list_->lines(), QStringList{"7 - 2 = 5"});  // no key edits the tape
    }

    void pageKeysScrollTheTape() {
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        for (int i = 1; i <= 30; ++i) list_->appendLine(QStringLiteral("line %1").arg(i));
        QScrollBar* bar = memo()->verticalScrollBar();
        QTest::keyClick(memo(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(memo(), Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QTest::keyClick(memo(), Qt::Key_Up);
        QTest::keyClick(memo(), Qt::Key_Down);
        QCOMPARE(list_->lines().size(), 30);
    }

    // The tape goes to the clipboard as the lines the user sees, selected or all; the keys for it
    // are none of the calculator's.
    void copyingTheTape_data() {
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<int>("selectFrom");  // -1: nothing selected by the mouse
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<QString>("copied");
        const QKeySequence copy(Qt::CTRL | Qt::Key_C), all(Qt::CTRL | Qt::Key_A);
        QTest::newRow("nothing selected: the whole tape")
            << QList{copy} << -1 << -1 << "12 + 3 = 15\n15 * 2 = 30\n30 / 4 = 7,5";
        QTest::newRow("across lines") << QList{copy} << 5 << 17 << "3 = 15\n15 * ";
        QTest::newRow("within a line") << QList{copy} << 12 << 18 << "15 * 2";
        QTest::newRow("select all, then copy")
            << QList{all, copy} << 5 << 7 << "12 + 3 = 15\n15 * 2 = 30\n30 / 4 = 7,5";
        QTest::newRow("Ctrl+Insert")
            << QList{QKeySequence(Qt::CTRL | Qt::Key_Insert)} << 0 << 11 << "12 + 3 = 15";
    }
    void copyingTheTape() {
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(QString, copied);
        const QStringList tape{"12 + 3 = 15", "15 * 2 = 30", "30 / 4 = 7,5"};
        for (const QString& line : tape) list_->appendLine(line);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(selectFrom < 0 ? 0 : selectFrom);
        if (selectFrom >= 0) cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        for (const QKeySequence& key : keys) QTest::keySequence(memo(), key);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QVERIFY(keys_.keys.isEmpty());  // no calculator key ran
        QCOMPARE(list_->lines(), tape);
    }

    void contextMenuInTurkish() {
        list_->appendLine("1 + 1 = 2");
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                memo()->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(memo()->viewport(), &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = memo()->findChild<QMenu*>()) != nullptr && menu->isVisible());
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text();
        QCOMPARE(texts, QStringList({"Kopyala", QString::fromUtf8("Tümünü Seç"),
                                     QString::fromUtf8("Farklı Kaydet…")}));
        QApplication::clipboard()->clear();
        menu->actions().at(0)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("1 + 1 = 2"));
        menu->close();
    }

    void savingTheTape_data() {
        QTest::addColumn<QStringList>("tape");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QStringList() << QByteArray();
        QTest::newRow("a line") << QStringList{"1 + 1 = 2"} << QByteArray("1 + 1 = 2\n");
        QTest::newRow("in UTF-8, each line ending in a line feed")
            << QStringList{"1.000 * 2 = 2.000", QString::fromUtf8("ğüşıöç İ")}
            << QByteArray(
                   "1.000 * 2 = 2.000\n\xc4\x9f\xc3\xbc\xc5\x9f\xc4\xb1\xc3\xb6\xc3\xa7 "
                   "\xc4\xb0\n");
    }
    void savingTheTape() {
        QFETCH(QStringList, tape);
        QFETCH(QByteArray, bytes);
        for (const QString& line : tape) list_->appendLine(line);
        list_->appendLine("x");
        list_->clear();
        for (const QString& line : tape) list_->appendLine(line);
        QTemporaryDir dir;
        const QString path = dir.filePath("tape.txt");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older and longer file\n") > 0);
        old.close();
        FileDialogUser user(path);
        memo()->findChild<QAction*>("saveAs")->trigger();
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(user.questions.size(), 1);  // whether to replace the older file
        QCOMPARE(user.errors, QStringList());
    }

    // A file that cannot be written says why, in the program's error box, and loses nothing: the
    // tape stays, and so does the file that was there.
    void aFailedSaveSaysWhy_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("fileSizeLimit");  // bytes a process may write to a file; 0: any
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder") << "missing/tape.txt" << 0 << "No such file or directory";
        QTest::newRow("a file in the way") << "old.txt/tape.txt" << 0 << "Not a directory";
        QTest::newRow("the disk takes no more") << "old.txt" << 16 << "File too large";
    }
    void aFailedSaveSaysWhy() {
        QFETCH(QString, where);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString old = dir.filePath("old.txt");
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("an old file\n") > 0);
        file.close();
        list_->appendLine("12 + 3 = 15");
        list_->appendLine("15 * 2 = 30");
        FileDialogUser user(dir.filePath(where));
        {
            FileSizeLimit limit(fileSizeLimit);
            memo()->findChild<QAction*>("saveAs")->trigger();
        }
        QCOMPARE(user.errors.size(), 1);
        QVERIFY2(user.errors[0].startsWith("VERDIKON Calculator s1.01: "),
                 qPrintable(user.errors[0]));
        QVERIFY2(user.errors[0].contains(reason), qPrintable(user.errors[0]));
        QCOMPARE(list_->lines(), QStringList({"12 + 3 = 15", "15 * 2 = 30"}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"old.txt"});
        QCOMPARE(fileBytes(old), QByteArray("an old file\n"));
    }

    // A long day's tape is copied and saved whole.
    void aLongTape() {
        constexpr int kLines = 200'000;
        QStringList tape;
        tape.reserve(kLines);
        for (int i = 1; i <= kLines; ++i) tape << QStringLiteral("%1 + 1 = %2").arg(i).arg(i + 1);
        for (const QString& line : tape) list_->appendLine(line);
        QTest::keySequence(memo(), QKeySequence(Qt::CTRL | Qt::Key_A));
        QTest::keySequence(memo(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(QApplication::clipboard()->text(), tape.join('\n'));
        QTemporaryDir dir;
        FileDialogUser user(dir.filePath("tape.txt"));
        memo()->findChild<QAction*>("saveAs")->trigger();
        QCOMPARE(fileBytes(dir.filePath("tape.txt")), (tape.join('\n') + '\n').toUtf8());
    }

    void reportsEveryShowAndHide() {
        QSignalSpy spy(list_, &THesapIsF::visibilityChanged);
        list_->show();
        list_->hide();
        list_->show();
        list_->close();  // as the window manager's close command does
        QCOMPARE(spy.size(), 4);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QCOMPARE(spy.at(2).at(0).toBool(), true);
        QCOMPARE(spy.at(3).at(0).toBool(), false);
    }
};

QTEST_MAIN(ProcessListTest)
#include "ProcessListTest.moc"

// Qt takes the first thread that uses it for its main thread, and an application object made on
// another thread does not work (the calculator never shows). The helper that connects the session
// bus must not take that place from the thread that goes on to make the application object, even
// when the bus holds the helper's connection while the object is made. A plain program: a test
// framework would have used Qt on the main thread before the case begins.
#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "SessionBusStart.h"
#include "TestBus.h"

namespace {

bool warnedOfTheThread = false;

void noteMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("main() thread"))) warnedOfTheThread = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    TestBus bus(TestBus::Manner::AnswersThenHolds, true);
    if (!bus.bound()) return fail("the test bus did not start");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);

    SessionBusStart start = connectSessionBus();
    if (!bus.holding(std::chrono::seconds(10)))
        return fail("the helper did not connect to the bus");
    qInstallMessageHandler(noteMessage);
    { const QCoreApplication app(argc, argv); }
    // The held connection fails, and the helper ends.
    bus.hangUp();
    start.helper.join();

    if (warnedOfTheThread) return fail("the application object was not made on Qt's main thread");
    std::puts("PASS");
    return 0;
}

#include <QApplication>

#include <chrono>

#include "CMainU.h"
#include "SessionBus.h"
#include "StartPlatform.h"

// How long the session bus has to take the program's connection and greet it.
constexpr std::chrono::milliseconds kSessionBusLimit{1000};

int main(int argc, char* argv[]) {
    if (!prepareProcess(argc, argv)) return 1;
    QApplication app(argc, argv);
    platformLoaded();
    // Before the accessibility bridge's first call on the bus, which comes with the calculator's
    // first control.
    connectSessionBus(kSessionBusLimit);
    TCMainF host;
    return QApplication::exec();
}

#include "SessionBusStart.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "SessionBus.h"

namespace {

// Whether the session's bus can be found without starting one: named in the environment, or the
// user bus at its usual place.
bool sessionBusKnown() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The known session bus's socket, where the program can ask the bus itself.
std::optional<BusSocket> sessionBusSocket() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return firstBusSocket(qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString());
    return BusSocket{
        (qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")).toStdString()};
}

// A bus is given this long to answer before the program starts without it.
constexpr std::chrono::milliseconds kBusPatience{1000};

}  // namespace

SessionBusStart connectSessionBus() {
    // Qt takes the first thread that uses it for its main thread, and an application object made
    // on another one does not work. The helper's connection would take that place while it lasts,
    // so the calling thread takes it first.
    static_cast<void>(QThread::currentThread());

    std::promise<bool> silent;
    std::future<bool> answer = silent.get_future();
    if (!sessionBusKnown()) {
        silent.set_value(false);
        return {std::move(answer), {}};
    }
    std::jthread helper([socket = sessionBusSocket(), silent = std::move(silent)]() mutable {
        const bool noAnswer = socket && askBus(*socket, kBusPatience) == BusAnswer::Silent;
        silent.set_value(noAnswer);
        if (!noAnswer) static_cast<void>(QDBusConnection::sessionBus().isConnected());
    });
    return {std::move(answer), std::move(helper)};
}

void startWithoutSessionBus() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unanswered:");
    std::fputs("VDCalculator: the session bus does not answer; starting without accessibility\n",
               stderr);
}

#include "ProgramState.h"

#include <QCoreApplication>
#include <QPointer>

#include "SessionState.h"

namespace {

// The state as a child of the application object, so that it ends with the program rather than
// after it, and a later application in the same process starts afresh.
class ProgramState : public QObject {
public:
    explicit ProgramState(QObject* application) : QObject(application) {}
    SessionState session;
};

}  // namespace

SessionState& programSessionState() {
    static QPointer<ProgramState> state;
    if (state.isNull()) state = new ProgramState(QCoreApplication::instance());
    return state->session;
}

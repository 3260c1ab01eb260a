#include "VdCalc.h"

#include <memory>

#include "MainU.h"
#include "OtherWindowsDisabled.h"
#include "ProgramState.h"
#include "SessionState.h"

TVdCalc::TVdCalc(QObject* owner) : QObject(owner) {}

TVdCalc::~TVdCalc() = default;

void TVdCalc::Execute() {
    SessionState& session = programSessionState();
    // Execute owns the window for the length of the run and frees it on the way out, also when
    // putting it up fails.
    const auto window = std::make_unique<TMainF>(session);

    session.ShowProcessList = processListShow_;
    session.calc.CopyToClipboard = clipBoardCopy_;
    session.AgentEnabled = agentOkey_;
    session.AgentCharacter = agentChar_;

    window->showCaption(calcCaption_, calcFont_.font, calcFont_.color);

    // The run is modal for the host's windows, which take no input until it ends, but the window
    // manager sees a plain window (see TMainF::showAsPlainWindow).
    const OtherWindowsDisabled hostWindowsWait;
    window->exec();
}

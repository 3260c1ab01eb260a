#include "VdCalc.h"

#include <memory>

#include "MainU.h"
#include "SessionState.h"

TVdCalc::TVdCalc(QObject* owner) : QObject(owner), session_(std::make_unique<SessionState>()) {}

TVdCalc::~TVdCalc() = default;

void TVdCalc::Execute() {
    // Execute owns the window for the length of the run and frees it on the way out, also when
    // putting it up fails.
    const auto window = std::make_unique<TMainF>(*session_);

    session_->ShowProcessList = processListShow_;
    session_->calc.CopyToClipboard = clipBoardCopy_;
    session_->AgentEnabled = agentOkey_;
    session_->AgentCharacter = agentChar_;

    window->showCaption(calcCaption_, calcFont_.font, calcFont_.color);

    window->exec();
}

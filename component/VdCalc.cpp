#include "VdCalc.h"

#include <QLabel>
#include <QPalette>
#include <memory>

#include "MainU.h"
#include "OtherWindowsDisabled.h"
#include "ProgramState.h"
#include "SessionState.h"

namespace {

// The caption label shows the component's font and colour in place of its design font.
void applyCaptionFont(QLabel& label, const CaptionFont& captionFont) {
    label.setFont(captionFont.font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, captionFont.color);
    label.setPalette(palette);
}

}  // namespace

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

    window->captionLabel()->setText(calcCaption_);
    applyCaptionFont(*window->captionLabel(), calcFont_);

    // The run is modal for the host's windows, which take no input until it ends, but the window
    // manager sees a plain window (see TMainF::showAsPlainWindow).
    const OtherWindowsDisabled hostWindowsWait;
    window->exec();
}

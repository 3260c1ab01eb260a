#include "VdCalc.h"

#include <QLabel>
#include <QPalette>
#include <memory>

#include "MainU.h"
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

    window->captionLabel()->setText(calcCaption_);
    applyCaptionFont(*window->captionLabel(), calcFont_);

    window->exec();
}

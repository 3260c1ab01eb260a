#include "VdCalc.h"

#include <QLabel>
#include <QPalette>
#include <memory>

#include "CalculatorError.h"
#include "MainU.h"
#include "SessionState.h"

namespace {

// The caption label shows the component's font and colour in place of its design font.
void applyCaptionFont(QLabel& label, const CaptionFont& spec) {
    label.setFont(spec.font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, spec.color);
    label.setPalette(palette);
}

}  // namespace

TVdCalc::TVdCalc(SessionState& unit, QObject* owner) : QObject(owner), unit_(unit) {}

void TVdCalc::setCalcFont(const CaptionFont* font) {
    if (font == nullptr) throw CalculatorError(ComponentErrorText::NilFont);
    calcFont_ = *font;
}

void TVdCalc::Execute() {
    // Execute owns the window for the length of the run and frees it on the way out, also when
    // putting it up fails.
    const auto window = std::make_unique<TMainF>(unit_);
    unit_.MainF = window.get();

    unit_.ShowProcessList = processListShow_;
    unit_.calc.CopyToClipboard = clipBoardCopy_;
    unit_.AgentEnabled = agentOkey_;
    unit_.AgentCharacter = agentChar_;

    window->captionLabel()->setText(calcCaption_);
    applyCaptionFont(*window->captionLabel(), calcFont_);

    window->exec();
}

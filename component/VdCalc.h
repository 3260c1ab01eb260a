#pragma once

#include <QObject>
#include <QString>
#include <utility>

#include "AgentObjects.h"
#include "CaptionFont.h"

struct SessionState;

namespace ComponentErrorText {
inline constexpr const char* NilFont = "Cannot assign a nil to a TFont";
}

// The calculator as a non-visual component: a host sets the options below and calls Execute,
// which runs one calculator window modally. The component keeps no calculator state: it copies
// its options into the main unit at the start of each run, and the window never reads it.
class TVdCalc : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ProcessListShow READ processListShow WRITE setProcessListShow)
    Q_PROPERTY(bool ClipBoardCopy READ clipBoardCopy WRITE setClipBoardCopy)
    Q_PROPERTY(QString CalcCaption READ calcCaption WRITE setCalcCaption)
    Q_PROPERTY(CaptionFont CalcFont READ calcFont WRITE setCalcFont)
    Q_PROPERTY(bool AgentOkey READ agentOkey WRITE setAgentOkey)
    // A live object handed in at run time, never part of a stored description.
    Q_PROPERTY(AgentCharacterRef AgentChar READ agentChar WRITE setAgentChar STORED false)

public:
    // The unit outlives every run and belongs to whoever runs the calculator.
    explicit TVdCalc(SessionState& unit, QObject* owner = nullptr);

    bool processListShow() const { return processListShow_; }
    void setProcessListShow(bool on) { processListShow_ = on; }
    bool clipBoardCopy() const { return clipBoardCopy_; }
    void setClipBoardCopy(bool on) { clipBoardCopy_ = on; }
    const QString& calcCaption() const { return calcCaption_; }
    void setCalcCaption(const QString& caption) { calcCaption_ = caption; }

    // The component's own font: edits made through the non-const reference reach the next run.
    const CaptionFont& calcFont() const { return calcFont_; }
    CaptionFont& calcFont() { return calcFont_; }
    // Copies the given font; the caller keeps its own. No font at all throws CalculatorError.
    void setCalcFont(const CaptionFont& font) { calcFont_ = font; }
    void setCalcFont(const CaptionFont* font);

    bool agentOkey() const { return agentOkey_; }
    void setAgentOkey(bool on) { agentOkey_ = on; }
    const AgentCharacterRef& agentChar() const { return agentChar_; }
    void setAgentChar(AgentCharacterRef character) { agentChar_ = std::move(character); }

    // Runs the calculator once and returns when the user has closed it. Errors raised while the
    // window is made or put up reach the caller.
    void Execute();

private:
    SessionState& unit_;
    bool processListShow_ = true;
    bool clipBoardCopy_ = true;
    QString calcCaption_ = QStringLiteral("VERDIKON");
    CaptionFont calcFont_ = defaultCalcFont();
    bool agentOkey_ = false;
    AgentCharacterRef agentChar_;
};

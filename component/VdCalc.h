#pragma once

#include <QObject>
#include <QString>
#include <utility>

#include "AgentObjects.h"
#include "BodyLayout.h"
#include "CaptionFont.h"

// The calculator as a non-visual component: a host sets the options below and calls Execute,
// which runs one calculator window and returns once it is closed. While it runs, the host's other
// windows take no input; the window manager sees a plain top-level window, not a dialog modal for
// them. The calculator's long-lived state, which outlives each window, belongs to the program, not
// to a component: what is being typed carries over from one run to the next, also when the host
// makes a new component for each run. The component copies its options into that state at the
// start of each run; the window never reads the component itself.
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
    explicit TVdCalc(QObject* owner = nullptr);
    ~TVdCalc() override;

    bool processListShow() const { return processListShow_; }
    void setProcessListShow(bool on) { processListShow_ = on; }
    bool clipBoardCopy() const { return clipBoardCopy_; }
    void setClipBoardCopy(bool on) { clipBoardCopy_ = on; }
    const QString& calcCaption() const { return calcCaption_; }
    void setCalcCaption(const QString& caption) { calcCaption_ = caption; }

    // The component's own font: edits made through the non-const reference reach the next run.
    const CaptionFont& calcFont() const { return calcFont_; }
    CaptionFont& calcFont() { return calcFont_; }
    // Copies the given font; the caller keeps its own.
    void setCalcFont(const CaptionFont& font) { calcFont_ = font; }

    bool agentOkey() const { return agentOkey_; }
    void setAgentOkey(bool on) { agentOkey_ = on; }
    const AgentCharacterRef& agentChar() const { return agentChar_; }
    void setAgentChar(AgentCharacterRef character) { agentChar_ = std::move(character); }

    // Runs the calculator once and returns when the user has closed it. Errors raised while the
    // window is made or put up reach the caller.
    void Execute();

private:
    bool processListShow_ = true;
    bool clipBoardCopy_ = true;
    QString calcCaption_ = QString::fromLatin1(captiondesign::kText);
    CaptionFont calcFont_ = defaultCalcFont();
    bool agentOkey_ = false;
    AgentCharacterRef agentChar_;
};

#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

#include "CalculatorFixture.h"
#include "FlatKeyButton.h"
#include "MainU.h"

namespace testkit {

// The calculator window on the screen, if there is one.
inline TMainF* shownCalculator() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* calculator = qobject_cast<TMainF*>(window);
        if (calculator != nullptr && calculator->isVisible()) return calculator;
    }
    return nullptr;
}

// Works one modal run of the calculator (the component's Execute) from inside its own loop: once a
// calculator window is on the screen and active (its first activation opens the list), `during`
// runs on it, then the close key is clicked, as a user would. Make it before the call that runs the
// calculator. A watchdog closes a run that never came up or never ended, so a broken run fails its
// test instead of hanging it.
class CalculatorRun : public QObject {
public:
    using Step = std::function<void(TMainF&)>;

    explicit CalculatorRun(Step during) : during_(std::move(during)) {
        connect(&poll_, &QTimer::timeout, this, &CalculatorRun::check);
        poll_.start(5);
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, &CalculatorRun::giveUp);
        watchdog_.start(10000);
    }

    bool ran() const { return ran_; }

private:
    void check() {
        const QPointer<TMainF> window = shownCalculator();
        if (window.isNull() || !window->isActiveWindow()) return;
        poll_.stop();
        ran_ = true;
        during_(*window);
        if (!window.isNull()) keyOf(*window, KeyId::DFWAOLButton1)->click();
        if (window.isNull() || !window->isVisible()) watchdog_.stop();
    }

    void giveUp() {
        poll_.stop();
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        if (TMainF* window = shownCalculator()) window->close();
    }

    Step during_;
    QTimer poll_;
    QTimer watchdog_;
    bool ran_ = false;
};

}  // namespace testkit

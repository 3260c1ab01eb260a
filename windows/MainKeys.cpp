// The calculator window's keys: each key's click handler, bound once to its id, and the keyboard,
// whose presses run the keys the keyboard map names through the same path as a click.

#include <QKeyEvent>

#include "KeyboardMap.h"
#include "MainU.h"

namespace {

struct KeyBinding {
    KeyId id;
    void (TMainF::*click)();
};

// clang-format off
constexpr std::array<KeyBinding, kKeyCount> kClickHandlers{{
    {KeyId::DFWHISTORY, &TMainF::DFWHISTORYClick},
    {KeyId::DFWAOLButton1, &TMainF::DFWAOLButton1Click},
    {KeyId::DFW7, &TMainF::DFW7Click},
    {KeyId::DFW4, &TMainF::DFW4Click},
    {KeyId::DFW1, &TMainF::DFW1Click},
    {KeyId::DFWCIFT0, &TMainF::DFWCIFT0Click},
    {KeyId::DFW2, &TMainF::DFW2Click},
    {KeyId::DFW5, &TMainF::DFW5Click},
    {KeyId::DFW8, &TMainF::DFW8Click},
    {KeyId::DFW9, &TMainF::DFW9Click},
    {KeyId::DFW6, &TMainF::DFW6Click},
    {KeyId::DFWNOKTA, &TMainF::DFWNOKTAClick},
    {KeyId::DFW3, &TMainF::DFW3Click},
    {KeyId::DFWYUZDE, &TMainF::DFWYUZDEClick},
    {KeyId::DFWKARE, &TMainF::DFWKAREClick},
    {KeyId::DFWBOLU, &TMainF::DFWBOLUClick},
    {KeyId::DFWCARPI, &TMainF::DFWCARPIClick},
    {KeyId::DFWTOP, &TMainF::DFWTOPClick},
    {KeyId::DFWEKSI, &TMainF::DFWEKSIClick},
    {KeyId::DFWAARTI, &TMainF::DFWAARTIClick},
    {KeyId::DFWSIL, &TMainF::DFWSILClick},
    {KeyId::DFWMC, &TMainF::DFWMCClick},
    {KeyId::DFWMR, &TMainF::DFWMRClick},
    {KeyId::DFWM2, &TMainF::DFWM2Click},
    {KeyId::DFWM1, &TMainF::DFWM1Click},
    {KeyId::DFW0, &TMainF::DFW0Click},
    {KeyId::DFWC, &TMainF::DFWCClick},
    {KeyId::DFWCE, &TMainF::DFWCEClick},
}};
// clang-format on

// A key added to the layout without a handler here, or a handler bound out of place, does not
// compile (a missing row leaves an element of id 0 at the end).
constexpr bool bindsEveryKeyInLayoutOrder() {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (kClickHandlers[i].id != static_cast<KeyId>(i)) return false;
    }
    return true;
}
static_assert(bindsEveryKeyInLayoutOrder(), "every key of the layout has its click handler");

}  // namespace

void TMainF::runKey(KeyId id) { dispatch(kClickHandlers[keyIndex(id)].click); }

void TMainF::FormKeyDown(QKeyEvent* event) {
    runKeyCodeMap(*event, [this](KeyId id) { runKey(id); });
}

void TMainF::FormKeyPress(QKeyEvent* event) {
    runCharacterMap(*event, [this](KeyId id) { runKey(id); });
}

void TMainF::keyPressEvent(QKeyEvent* event) {
    // The display, which holds the focus, has no use for keys, so every key ends up here.
    FormKeyDown(event);
    FormKeyPress(event);
    // The dialog's own keys must not act: Esc is the calculator's C key and never closes the
    // window, and Enter is its "=" key.
    event->accept();
}

// The calculator window's keyboard: each key press runs the click handlers the keyboard map names,
// through the same error handling as a click.

#include <QKeyEvent>

#include "MainU.h"

void (TMainF::*TMainF::clickHandler(KeyHandler handler))() {
    switch (handler) {
        case KeyHandler::DFW0:
            return &TMainF::DFW0Click;
        case KeyHandler::DFW1:
            return &TMainF::DFW1Click;
        case KeyHandler::DFW2:
            return &TMainF::DFW2Click;
        case KeyHandler::DFW3:
            return &TMainF::DFW3Click;
        case KeyHandler::DFW4:
            return &TMainF::DFW4Click;
        case KeyHandler::DFW5:
            return &TMainF::DFW5Click;
        case KeyHandler::DFW6:
            return &TMainF::DFW6Click;
        case KeyHandler::DFW7:
            return &TMainF::DFW7Click;
        case KeyHandler::DFW8:
            return &TMainF::DFW8Click;
        case KeyHandler::DFW9:
            return &TMainF::DFW9Click;
        case KeyHandler::DFWNOKTA:
            return &TMainF::DFWNOKTAClick;
        case KeyHandler::DFWSIL:
            return &TMainF::DFWSILClick;
        case KeyHandler::DFWC:
            return &TMainF::DFWCClick;
        case KeyHandler::DFWYUZDE:
            return &TMainF::DFWYUZDEClick;
        case KeyHandler::DFWEKSI:
            return &TMainF::DFWEKSIClick;
        case KeyHandler::DFWAARTI:
            return &TMainF::DFWAARTIClick;
        case KeyHandler::DFWBOLU:
            return &TMainF::DFWBOLUClick;
        case KeyHandler::DFWCARPI:
            return &TMainF::DFWCARPIClick;
        case KeyHandler::DFWTOP:
            return &TMainF::DFWTOPClick;
        case KeyHandler::DFWKARE:
            return &TMainF::DFWKAREClick;
        case KeyHandler::DFWCE:
            return &TMainF::DFWCEClick;
        case KeyHandler::DFWM1:
            return &TMainF::DFWM1Click;
        case KeyHandler::DFWM2:
            return &TMainF::DFWM2Click;
        case KeyHandler::DFWMR:
            return &TMainF::DFWMRClick;
        case KeyHandler::DFWMC:
            return &TMainF::DFWMCClick;
        case KeyHandler::DFWCIFT0:
            return &TMainF::DFWCIFT0Click;
        case KeyHandler::DFWHISTORY:
            return &TMainF::DFWHISTORYClick;
    }
    return nullptr;
}

void TMainF::runKeyHandler(KeyHandler handler) { dispatch(clickHandler(handler)); }

void TMainF::FormKeyDown(QKeyEvent* event) {
    RunKeyCodeMap(*event, [this](KeyHandler handler) { runKeyHandler(handler); });
}

void TMainF::FormKeyPress(QKeyEvent* event) {
    RunCharacterMap(*event, [this](KeyHandler handler) { runKeyHandler(handler); });
}

void TMainF::keyPressEvent(QKeyEvent* event) {
    // The display, which holds the focus, has no use for keys, so every key ends up here.
    FormKeyDown(event);
    FormKeyPress(event);
    // The dialog's own keys must not act: Esc is the calculator's C key and never closes the
    // window, and Enter is its "=" key.
    event->accept();
}

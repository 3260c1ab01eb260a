#pragma once

struct SessionState;

// The calculator's state that outlives every window, kept once for the whole program: made at the
// first run and ended with the application object, which lets go of the agent character it holds.
// Only the component asks for it, at each run, and hands it to the window it makes.
SessionState& programSessionState();

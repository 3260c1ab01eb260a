#pragma once

#include <thread>

// Font work started early on a helper thread, so that the first text the calculator lays out
// does not wait for it. Each returns the thread, which joins when it goes out of scope; the
// threads touch nothing of the calculator.

// Loads the system's font configuration while the application object starts (connecting to the
// display, loading plugins). The configuration is the font library's own, thread-safe state; Qt
// later finds it loaded. Without the font library's headers at build time nothing is started.
std::jthread warmUpFontConfiguration();

// Fills Qt's font database while the calculator window is made; Qt guards the database for use
// from any thread. Start it after the application object exists, and let it end before that goes.
std::jthread warmUpFontDatabase();

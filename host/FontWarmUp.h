#pragma once

#include <thread>

// Loads the system's font configuration on a helper thread while the application object starts
// (connecting to the display, loading plugins), so that the first text the calculator measures
// does not wait for it. The configuration is the font library's own, thread-safe state; Qt later
// finds it loaded. The thread touches nothing of the calculator; it is joined on destruction.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

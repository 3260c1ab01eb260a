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

// Fills Qt's font database on a helper thread once the application object exists, while the
// calculator window is made, so that the first text laid out before the window goes up (the
// process list's) finds it filled. Qt guards the database for use from any thread. Declare it
// after the application object: it is joined on destruction, before the application goes.
class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

private:
    std::thread thread_;
};

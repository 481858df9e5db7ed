// The system's font configuration (dozens of XML files and the font caches) is read the first
// time the toolkit measures a text, well into building the main window, and takes longer than
// anything else before the window shows. Reading it on a thread of its own from the first line
// of main lets it run beside the application's and the windows' set-up; the toolkit then finds
// it read. Were the toolkit to ask before the thread is done, the library reads it once more for
// itself and keeps one of the two: never worse than without.
#pragma once

#include <thread>

namespace numarium {

class FontConfigWarmUp final {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp(); // waits for the reading to end
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace numarium

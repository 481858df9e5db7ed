// The system's font configuration (dozens of XML files and the font caches) is read the first
// time the toolkit measures a text, well into building the main window, and then the toolkit
// lists every font in it: together longer than anything else before the window shows. Done on
// a thread of its own from the first line of main, both run beside the application's and the
// windows' set-up; the toolkit then finds them done. Were it to ask before the thread is done,
// it waits for the font list, or (for the configuration) the library reads it once more for
// itself and keeps one of the two: never worse than without.
#pragma once

#include <future>
#include <thread>

namespace numarium {

class FontConfigWarmUp final {
public:
    FontConfigWarmUp(); // reads the configuration
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Once the application object exists: makes the toolkit's list of fonts too.
    void applicationCreated();
    // Waits for the thread; before the application object goes.
    void finish();

private:
    std::promise<bool> m_application;
    std::thread m_thread;
};

} // namespace numarium

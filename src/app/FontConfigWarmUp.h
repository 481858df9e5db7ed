// The system's font configuration (dozens of XML files and the font caches) is read the first
// time the toolkit measures a text, well into building the main window, and then the toolkit
// lists every font in it: together longer than anything else before the window shows. Done on
// a thread of its own from the first line of main, both run beside the application's and the
// windows' set-up. The main window waits for the configuration before its first text
// (waitForConfiguration): had the toolkit asked first, the library would read it a second
// time beside this thread. The toolkit's font list, made here afterwards, it simply waits for.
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
    // Waits until the configuration is read.
    void waitForConfiguration();
    // Waits for the thread; before the application object goes.
    void finish();

private:
    std::promise<bool> m_application;
    std::promise<void> m_configured;
    std::future<void> m_configuredDone;
    std::thread m_thread;
};

} // namespace numarium

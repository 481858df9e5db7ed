#include "FontConfigWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <system_error>

namespace numarium {

FontConfigWarmUp::FontConfigWarmUp() {
    try {
        m_configuredDone = m_configured.get_future();
        m_thread = std::thread([this, application = m_application.get_future()]() mutable {
            FcInit();
            m_configured.set_value();
            // The toolkit's font functions may be called from any thread once the
            // application object is there.
            if (application.get()) {
                QFontDatabase::families();
            }
        });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration itself, as it always could.
        m_configuredDone = std::future<void>();
    }
}

FontConfigWarmUp::~FontConfigWarmUp() {
    finish();
}

void FontConfigWarmUp::waitForConfiguration() {
    if (m_configuredDone.valid()) {
        m_configuredDone.wait();
    }
}

void FontConfigWarmUp::applicationCreated() {
    if (m_thread.joinable()) {
        m_application.set_value(true);
    }
}

void FontConfigWarmUp::finish() {
    if (!m_thread.joinable()) {
        return;
    }
    try {
        m_application.set_value(false); // the application never came, or is going
    } catch (const std::future_error&) {
        // Told already.
    }
    m_thread.join();
}

} // namespace numarium

#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace numarium {

FontConfigWarmUp::FontConfigWarmUp() {
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration itself, as it always could.
    }
}

FontConfigWarmUp::~FontConfigWarmUp() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace numarium

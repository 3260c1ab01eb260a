#include "FontWarmUp.h"

#ifdef VERDIKON_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp() {
#ifdef VERDIKON_HAVE_FONTCONFIG
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() {
    if (thread_.joinable()) thread_.join();
}

#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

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

FontDatabaseWarmUp::FontDatabaseWarmUp() {
    thread_ = std::thread([] { static_cast<void>(QFontDatabase::families()); });
}

FontDatabaseWarmUp::~FontDatabaseWarmUp() {
    if (thread_.joinable()) thread_.join();
}

/*
 * Hands each font load to a jthread; a caller that drops it waits at once.
 */
#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef VERDIKON_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

std::jthread warmUpFontConfiguration() {
#ifdef VERDIKON_HAVE_FONTCONFIG
    return std::jthread([] { FcInit(); });
#else
    // No thread, so nothing to join.
    return {};
#endif
}

std::jthread warmUpFontDatabase() {
    return std::jthread([] { static_cast<void>(QFontDatabase::families()); });
}

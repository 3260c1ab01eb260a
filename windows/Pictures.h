#pragma once

#include <QImage>

#include <cstddef>

#include "DprPicture.h"
#include "KeyLayout.h"

// Every picture the calculator's first frame needs, made when the program was built
// (tools/make-pictures) from the art in resources/, the key table and the fonts, in the form the
// raster paint engine draws without converting. Read from files at start-up, each picture would
// first be decoded into fresh memory, a hundred pages for the skin alone; and drawing a text first
// has fontconfig read its whole configuration and list every font on the system, which costs more
// than everything else the window does before it is on the screen. Every picture comes at
// device-pixel ratios 1 and 2, over the built pixels, which it does not copy.

enum class Picture {
    Skin,
    Logo,         // shrunk into its place
    Caption,      // the caption the program shows (BodyLayout.h) over the skin at its place
    HistoryOpen,  // the history key's caption while the process list is shown
};
inline constexpr std::size_t kPictureCount = 4;

DprPicture builtPicture(Picture which);

// The caption a key shows by the key table: its text white on a box of its face colour.
DprPicture keyCaptionPicture(KeyId id);

// The window icon, 64 × 64.
QImage builtIcon();

// What the build writes; read through the functions above.
namespace built {

struct Image {
    int width;  // device pixels
    int height;
    bool alpha;  // premultiplied ARGB32; otherwise RGB32
    const char* pixels;
};

extern const Image kPictures[kPictureCount][2];  // at ratios 1 and 2
extern const Image kKeyCaptions[kKeyCount][2];
extern const Image kIcon;

}  // namespace built

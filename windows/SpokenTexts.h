#pragma once

// What screen readers hear of the calculator besides the keys' names (KeyLayout.h): the display's
// name, said before the number it shows, and the notices of the memory mark and of the tape.
// Turkish, as the keys' names are.
namespace spoken {
inline constexpr char kDisplayName[] = "Gösterge";
inline constexpr char kMemoryMarkShown[] = "Hafızada sayı var";
inline constexpr char kMemoryMarkGone[] = "Hafıza boş";
inline constexpr char kTapeOpened[] = "Tüm işlemler açık";
inline constexpr char kTapeClosed[] = "Tüm işlemler kapalı";
}  // namespace spoken

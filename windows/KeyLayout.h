#pragma once

#include <QFont>
#include <QRect>
#include <QRgb>

#include <array>
#include <cstddef>
#include <string_view>

#include "Fonts.h"

// The calculator's 28 keys, described once: the window makes its buttons from these rows, the
// art tool draws its preview from them and the tests check their invariants. A key's click
// handler is bound to its id in the window; the keyboard map names keys by id.

// One value per key, in the order of the rows below (back to front: later keys lie above
// earlier ones). The names are the keys' object names.
enum class KeyId {
    DFWHISTORY,
    DFWAOLButton1,
    DFW7,
    DFW4,
    DFW1,
    DFWCIFT0,
    DFW2,
    DFW5,
    DFW8,
    DFW9,
    DFW6,
    DFWNOKTA,
    DFW3,
    DFWYUZDE,
    DFWKARE,
    DFWBOLU,
    DFWCARPI,
    DFWTOP,
    DFWEKSI,
    DFWAARTI,
    DFWSIL,
    DFWMC,
    DFWMR,
    DFWM2,
    DFWM1,
    DFW0,
    DFWC,
    DFWCE,
};

inline constexpr std::size_t kKeyCount = 28;

// Which face a key's caption is drawn in.
enum class KeyFace {
    Arial,    // the keypad's face, bold
    Radical,  // a face that has the radical sign
};

// One key's row: what the window needs to make its button.
struct KeyRow {
    KeyId id;
    const char* objectName;
    const char* caption;  // UTF-8
    QRect geometry;       // in the window, logical pixels
    KeyFace face;
    int pixelSize;               // character height: 11 (8 points) or 16 (12 points)
    const char* hint;            // UTF-8 tool tip, "" for none
    const char* accessibleName;  // UTF-8, what a screen reader says
    QRgb color;                  // the face
    QRgb raiseColor;             // the highlight along the left and top edges
};

// The radical sign on the square-root key.
inline constexpr char kRadicalSign[] = "\u221A";

// The history key's captions: the list is hidden, the list is shown.
inline constexpr char kHistoryClosed[] = "^";
inline constexpr char kHistoryOpen[] = "v";

namespace keycolors {
inline constexpr QRgb kBlue = 0xFF3469A5;
inline constexpr QRgb kLightBlue = 0xFF8AA2D7;
inline constexpr QRgb kRed = 0xFFEE3E2B;
inline constexpr QRgb kPalePink = 0xFFFFCCCC;
}  // namespace keycolors

namespace keylayout_detail {
using enum KeyId;
using enum KeyFace;
using namespace keycolors;

// Keys without a hint are spoken by their caption.
constexpr KeyRow plain(KeyId id, const char* name, const char* caption, QRect geometry) {
    return {id, name, caption, geometry, Arial, 16, "", caption, kBlue, kLightBlue};
}
constexpr KeyRow hinted(KeyId id, const char* name, const char* caption, QRect geometry,
                        int pixelSize, const char* hint) {
    return {id, name, caption, geometry, Arial, pixelSize, hint, hint, kBlue, kLightBlue};
}

// clang-format off
inline constexpr std::array<KeyRow, kKeyCount> kRows{{
    hinted(DFWHISTORY, "DFWHISTORY", kHistoryClosed, {8, 11, 18, 29}, 11, "Tüm işlemleri Göster (CTRL+T)"),
    hinted(DFWAOLButton1, "DFWAOLButton1", "X", {262, 13, 18, 29}, 11, "Kapat"),
    plain(DFW7, "DFW7", "7", {69, 182, 36, 30}),
    plain(DFW4, "DFW4", "4", {69, 218, 36, 30}),
    plain(DFW1, "DFW1", "1", {69, 255, 36, 30}),
    hinted(DFWCIFT0, "DFWCIFT0", "00", {107, 292, 36, 30}, 16, "Çift Sıfır (Ctrl+0)"),
    plain(DFW2, "DFW2", "2", {107, 255, 36, 30}),
    plain(DFW5, "DFW5", "5", {107, 218, 36, 30}),
    plain(DFW8, "DFW8", "8", {107, 182, 36, 30}),
    plain(DFW9, "DFW9", "9", {146, 182, 36, 30}),
    plain(DFW6, "DFW6", "6", {146, 218, 36, 30}),
    {DFWNOKTA, "DFWNOKTA", ".", {146, 292, 36, 30}, Arial, 16, "", "Ondalık virgül", kBlue, kLightBlue},
    plain(DFW3, "DFW3", "3", {146, 255, 36, 30}),
    hinted(DFWYUZDE, "DFWYUZDE", "%", {189, 182, 36, 30}, 16, "Yüzde (%)"),
    {DFWKARE, "DFWKARE", kRadicalSign, {230, 182, 36, 30}, Radical, 16, "Karekökü (AltGr+@)", "Karekök", kBlue, kLightBlue},
    hinted(DFWBOLU, "DFWBOLU", "/", {230, 218, 36, 30}, 16, "Bölü (/)"),
    hinted(DFWCARPI, "DFWCARPI", "*", {230, 255, 36, 30}, 16, "Çarpı (*)"),
    hinted(DFWTOP, "DFWTOP", "=", {230, 292, 36, 29}, 16, "Toplam (Enter)"),
    {DFWEKSI, "DFWEKSI", "-", {189, 218, 36, 30}, Arial, 16, "Eksi (-)", "Eksi (-)", kRed, kPalePink},
    hinted(DFWAARTI, "DFWAARTI", "+", {189, 255, 36, 67}, 16, "Artı (+)"),
    hinted(DFWSIL, "DFWSIL", ">", {32, 152, 73, 22}, 11, "Geri Tuşu (BackSpace)"),
    hinted(DFWMC, "DFWMC", "MC", {107, 152, 36, 22}, 11, "Hafızayı Sıfırla (Ctrl+D)"),
    hinted(DFWMR, "DFWMR", "MR", {146, 152, 36, 22}, 11, "Hafızayı Göster (Ctrl+G)"),
    hinted(DFWM2, "DFWM2", "M-", {189, 152, 36, 22}, 11, "Hafızadan Çıkar (Ctrl-)"),
    hinted(DFWM1, "DFWM1", "M+", {230, 152, 36, 22}, 11, "Hafızaya Ekle (Ctrl +)"),
    plain(DFW0, "DFW0", "0", {69, 292, 36, 30}),
    hinted(DFWC, "DFWC", "C", {32, 255, 36, 67}, 11, "Hepsini sıfırla (Esc)"),
    hinted(DFWCE, "DFWCE", "CE", {32, 182, 36, 67}, 11, "Sil (Delete)"),
}};
// clang-format on

constexpr bool rowsInIdOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].id != static_cast<KeyId>(i)) return false;
    return true;
}
static_assert(rowsInIdOrder(), "each key's row sits at its id's place");

}  // namespace keylayout_detail

inline constexpr const std::array<KeyRow, kKeyCount>& kKeyLayout = keylayout_detail::kRows;

constexpr std::size_t keyIndex(KeyId id) { return static_cast<std::size_t>(id); }
constexpr const KeyRow& keyRow(KeyId id) { return kKeyLayout[keyIndex(id)]; }

// The face a key's caption is drawn in.
inline QFont keyFont(const KeyRow& row) {
    return row.face == KeyFace::Radical ? radicalFont(row.pixelSize)
                                        : designFont(QStringLiteral("Arial"), row.pixelSize);
}

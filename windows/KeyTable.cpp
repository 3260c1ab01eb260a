/*
 * Defines the one table that describes the calculator's 28 buttons: place, caption, font, hint,
 * colours and the TMainF method a click runs. Rows are filled by position, so values must follow
 * the field order of KeySpec; two swapped ints still compile. A row too many does not compile, but
 * a missing one leaves a zeroed last element with a null name and handler. Tall keys span two rows
 * of the grid: DFWAARTI, at top 255 and 67 high, ends at 322, as DFW0 does with 292 + 30.
 */
#include "KeyTable.h"

#include "MainU.h"

namespace {

// Red, green and blue bytes, here 52, 105 and 165. The alpha byte of these colours is 0:
// QColor(QRgb) ignores it and gives an opaque colour, but QColor::fromRgba would make them fully
// transparent.
constexpr QRgb kBlue = 0x3469A5;
// Raise colour paired with kBlue, so a row that changes its face colour needs a matching highlight
// too.
constexpr QRgb kLightBlue = 0x8AA2D7;
// Face of the minus key alone, which sets it apart from the other operators.
constexpr QRgb kRed = 0xEE3E2B;
// The highlight that goes with kRed.
constexpr QRgb kPalePink = 0xFFCCCC;

// Fills the face column of every row but DFWKARE, whose caption needs a face that has the radical
// sign.
constexpr KeyFace A = KeyFace::Arial;

}  // namespace

// clang-format off
const std::array<KeySpec, KeyCount> KeyTable{{
    {"DFWHISTORY", "^", 8, 11, 18, 29, A, 11, "Tüm işlemleri Göster (CTRL+T)", nullptr, kBlue, kLightBlue, &TMainF::DFWHISTORYClick},
    {"DFWAOLButton1", "X", 262, 13, 18, 29, A, 11, "Kapat", nullptr, kBlue, kLightBlue, &TMainF::DFWAOLButton1Click},
    {"DFW7", "7", 69, 182, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW7Click},
    {"DFW4", "4", 69, 218, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW4Click},
    {"DFW1", "1", 69, 255, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW1Click},
    {"DFWCIFT0", "00", 107, 292, 36, 30, A, 16, "Çift Sıfır (Ctrl+0)", nullptr, kBlue, kLightBlue, &TMainF::DFWCIFT0Click},
    {"DFW2", "2", 107, 255, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW2Click},
    {"DFW5", "5", 107, 218, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW5Click},
    {"DFW8", "8", 107, 182, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW8Click},
    {"DFW9", "9", 146, 182, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW9Click},
    {"DFW6", "6", 146, 218, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW6Click},
    {"DFWNOKTA", ".", 146, 292, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFWNOKTAClick},
    {"DFW3", "3", 146, 255, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW3Click},
    {"DFWYUZDE", "%", 189, 182, 36, 30, A, 16, "Yüzde (%)", nullptr, kBlue, kLightBlue, &TMainF::DFWYUZDEClick},
    {"DFWKARE", RadicalSign, 230, 182, 36, 30, KeyFace::Radical, 16, "Karekökü (AltGr+@)", "Karekök", kBlue, kLightBlue, &TMainF::DFWKAREClick},
    {"DFWBOLU", "/", 230, 218, 36, 30, A, 16, "Bölü (/)", nullptr, kBlue, kLightBlue, &TMainF::DFWBOLUClick},
    {"DFWCARPI", "*", 230, 255, 36, 30, A, 16, "Çarpı (*)", nullptr, kBlue, kLightBlue, &TMainF::DFWCARPIClick},
    {"DFWTOP", "=", 230, 292, 36, 29, A, 16, "Toplam (Enter)", nullptr, kBlue, kLightBlue, &TMainF::DFWTOPClick},
    {"DFWEKSI", "-", 189, 218, 36, 30, A, 16, "Eksi (-)", nullptr, kRed, kPalePink, &TMainF::DFWEKSIClick},
    {"DFWAARTI", "+", 189, 255, 36, 67, A, 16, "Artı (+)", nullptr, kBlue, kLightBlue, &TMainF::DFWAARTIClick},
    {"DFWSIL", ">", 32, 152, 73, 22, A, 11, "Geri Tuşu (BackSpace)", nullptr, kBlue, kLightBlue, &TMainF::DFWSILClick},
    {"DFWMC", "MC", 107, 152, 36, 22, A, 11, "Hafızayı Sıfırla (Ctrl+D)", nullptr, kBlue, kLightBlue, &TMainF::DFWMCClick},
    {"DFWMR", "MR", 146, 152, 36, 22, A, 11, "Hafızayı Göster (Ctrl+G)", nullptr, kBlue, kLightBlue, &TMainF::DFWMRClick},
    {"DFWM2", "M-", 189, 152, 36, 22, A, 11, "Hafızadan Çıkar (Ctrl-)", nullptr, kBlue, kLightBlue, &TMainF::DFWM2Click},
    {"DFWM1", "M+", 230, 152, 36, 22, A, 11, "Hafızaya Ekle (Ctrl +)", nullptr, kBlue, kLightBlue, &TMainF::DFWM1Click},
    {"DFW0", "0", 69, 292, 36, 30, A, 16, "", nullptr, kBlue, kLightBlue, &TMainF::DFW0Click},
    {"DFWC", "C", 32, 255, 36, 67, A, 11, "Hepsini sıfırla (Esc)", nullptr, kBlue, kLightBlue, &TMainF::DFWCClick},
    {"DFWCE", "CE", 32, 182, 36, 67, A, 11, "Sil (Delete)", nullptr, kBlue, kLightBlue, &TMainF::DFWCEClick},
}};
// clang-format on

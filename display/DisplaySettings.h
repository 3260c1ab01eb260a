#pragma once

#include <cstdint>

// The segment display's settings as plain data. A default-constructed value holds the main
// window's settings: 12 cells on 210 x 33 pixels, a raised frame around a sunken one, dark grey
// digits on light grey.
namespace lcd {

enum class BevelKind { Up, Down, None };
enum class IndicatorKind { NineSegment };
enum class IndicatorStyle { Normal };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

struct Settings {
    int signNumber = 12;
    int indicatorWidth = 210;
    int indicatorHeight = 33;
    int indicatorGap = 0;
    IndicatorKind indicatorKind = IndicatorKind::NineSegment;
    BevelKind outerBevel = BevelKind::Up;
    int outerBevelWidth = 2;
    BevelKind innerBevel = BevelKind::Down;
    int innerBevelWidth = 2;
    Rgb bevelColor{0xDD, 0xDD, 0xDD};
    Rgb backColor{0xDD, 0xDD, 0xDD};
    Rgb numberForeColor{0x36, 0x36, 0x36};
    Rgb numberBackColor{0xD3, 0xD3, 0xD3};
    IndicatorStyle indicatorStyle = IndicatorStyle::Normal;

    bool operator==(const Settings&) const = default;
};

}  // namespace lcd

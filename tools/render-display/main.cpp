// render-display: writes the segment display showing a text to a PNG file, with the main
// window's settings, so a text's rendering can be looked at without running the calculator.

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <optional>

#include "DisplayPainter.h"
#include "DisplaySettings.h"

namespace {

constexpr const char* kUsage =
    "usage: render-display [--size WxH] [--scale N] TEXT OUTPUT.png\n"
    "  Writes the segment display showing TEXT to OUTPUT.png.\n"
    "  --size WxH  display size in logical pixels (default 210x33)\n"
    "  --scale N   device-pixel ratio of the picture, over 0 and at most 16 (default 1)\n"
    "  The picture, scaled, has at most 4096 pixels a side.\n";

constexpr double kMaxScale = 16;
// Far beyond any display's picture, and small enough that drawing it takes a moment and some
// 64 MiB: a picture is drawn whole in memory, so a size without a bound can run for minutes and
// take gigabytes, or overflow the image's sizes.
constexpr int kMaxPictureSide = 4096;

struct Options {
    lcd::Settings settings;
    double scale = 1.0;
    QString text;
    QString output;
};

bool parseSize(const QString& value, lcd::Settings& settings) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const auto match = pattern.match(value);
    if (!match.hasMatch()) return false;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width <= 0 || height <= 0) return false;
    settings.indicatorWidth = width;
    settings.indicatorHeight = height;
    return true;
}

// Hand-made parsing: texts such as '-0,5' start with a minus and must not be taken for options.
std::optional<Options> parse(const QStringList& args) {
    Options options;
    QStringList positional;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--size") && hasValue) {
            if (!parseSize(args[++i], options.settings)) return std::nullopt;
        } else if (arg == QLatin1String("--scale") && hasValue) {
            bool ok = false;
            options.scale = args[++i].toDouble(&ok);
            // toDouble reads "nan" and "inf" too, and every comparison with a NaN is false.
            if (!ok || !std::isfinite(options.scale) || options.scale <= 0 ||
                options.scale > kMaxScale) {
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--")) {
            positional += args.mid(i + 1);
            break;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2) return std::nullopt;
    // The size and the scale may come in either order; the picture's size is known only now.
    const auto pictureSide = [&](int side) { return std::ceil(side * options.scale); };
    if (pictureSide(options.settings.indicatorWidth) > kMaxPictureSide ||
        pictureSide(options.settings.indicatorHeight) > kMaxPictureSide) {
        return std::nullopt;
    }
    options.text = positional[0];
    options.output = positional[1];
    return options;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Painting into an image needs no screen, so no platform plugin and no display server.
    QCoreApplication app(argc, argv);

    const auto options = parse(QCoreApplication::arguments());
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QImage picture = renderDisplay(options->settings, options->text, options->scale);
    // Layouts are 96 pixels per inch; say so, scaled, so viewers show the logical size.
    const int dotsPerMeter = qRound(96.0 * options->scale / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    if (!picture.save(options->output, "PNG")) {
        std::fprintf(stderr, "render-display: cannot write %s\n", qPrintable(options->output));
        return 1;
    }
    return 0;
}

/*
 * Counts the distinct opaque colours of a picture, divides them into boxes by median cut and makes
 * each box's average a palette entry. A second pass over the pixels maps each colour to its
 * nearest entry. The boxes are ranges within one shared sample vector, so splitting a box only
 * reorders samples inside it.
 */
#include "indexedimage.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace art {
namespace {

struct Sample {
    QRgb colour;
    int count;
};

int channel(QRgb c, int which) {
    switch (which) {
        case 0:
            return qRed(c);
        case 1:
            return qGreen(c);
        default:
            return qBlue(c);
    }
}

// A box of colour space: a range of samples that median cut may split again.
struct Box {
    // The iterators point into quantize's samples, which must not grow or move while boxes exist.
    // The end is exclusive, and ranges of different boxes never overlap.
    std::vector<Sample>::iterator begin;
    std::vector<Sample>::iterator end;

    // On equal spreads the earlier channel wins, in the order red, green, blue.
    int widestChannel(int* spread) const {
        std::array<int, 3> lo{255, 255, 255};
        std::array<int, 3> hi{0, 0, 0};
        for (auto it = begin; it != end; ++it) {
            for (int c = 0; c < 3; ++c) {
                lo[c] = std::min(lo[c], channel(it->colour, c));
                hi[c] = std::max(hi[c], channel(it->colour, c));
            }
        }
        int best = 0;
        for (int c = 1; c < 3; ++c) {
            if (hi[c] - lo[c] > hi[best] - lo[best]) best = c;
        }
        *spread = hi[best] - lo[best];
        return best;
    }

    // Each colour weighs as much as its pixel count, and adding 0.5 rounds to the nearest value:
    // three pixels of 10 and one of 20 give 12.5, stored as 13. The box must not be empty, or n
    // would be 0.
    QRgb mean() const {
        std::array<double, 3> sum{};
        double n = 0;
        for (auto it = begin; it != end; ++it) {
            for (int c = 0; c < 3; ++c) sum[c] += double(channel(it->colour, c)) * it->count;
            n += it->count;
        }
        return qRgb(int(sum[0] / n + 0.5), int(sum[1] / n + 0.5), int(sum[2] / n + 0.5));
    }
};

// Splits the box with the widest spread at the weighted median of that channel.
bool splitOnce(std::vector<Box>& boxes) {
    int bestBox = -1;
    int bestSpread = 0;
    int bestChannel = 0;
    for (int i = 0; i < int(boxes.size()); ++i) {
        // A box with a single colour cannot be divided. Once only such boxes remain, the function
        // returns false and ends the caller's loop.
        if (boxes[i].end - boxes[i].begin < 2) continue;
        int spread = 0;
        const int c = boxes[i].widestChannel(&spread);
        if (spread > bestSpread) {
            bestBox = i;
            bestSpread = spread;
            bestChannel = c;
        }
    }
    if (bestBox < 0) return false;
    // A copy is needed because the old end is still used after the box's entry has been
    // overwritten with its left half.
    Box box = boxes[bestBox];
    std::sort(box.begin, box.end, [bestChannel](const Sample& a, const Sample& b) {
        return channel(a.colour, bestChannel) < channel(b.colour, bestChannel);
    });
    long total = 0;
    for (auto it = box.begin; it != box.end; ++it) total += it->count;
    long seen = 0;
    // The cut moves on while the left part holds at most half of the pixels. Counts 1, 1, 2 are
    // cut after the second sample, 2 against 2. Stopping at the last sample keeps the right part
    // from being empty.
    auto cut = box.begin;
    while (cut + 1 != box.end && (seen + cut->count) * 2 <= total) seen += (cut++)->count;
    // When the first sample alone holds more than half, as with counts 5 and 1, it becomes the
    // left part by itself.
    if (cut == box.begin) ++cut;
    boxes[bestBox] = {box.begin, cut};
    boxes.push_back({cut, box.end});
    return true;
}

// The search skips entry 0, which is reserved for transparent pixels. Differences in green weigh
// most and in blue least; ties go to the lower index.
int nearest(const QList<QRgb>& palette, QRgb c) {
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 1; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

IndexedImage quantize(const QImage& image, int alphaCut) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Forcing full alpha merges pixels that differ only in alpha. The mapping pass below
            // must use the same test and the same mask.
            if (qAlpha(row[x]) >= alphaCut) ++counts[row[x] | 0xff000000u];
        }
    }
    std::vector<Sample> samples;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) samples.push_back({it.key(), *it});
    // Hash order depends on a per-process seed; sorting keeps the output the same on every run.
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.colour < b.colour; });

    std::vector<Box> boxes;
    // A picture without opaque pixels gets no box; its palette is entry 0 alone and nearest is
    // never called.
    if (!samples.empty()) boxes.push_back({samples.begin(), samples.end()});
    // 255 boxes and the transparent entry make 256, the most an 8-bit index can address.
    while (boxes.size() < 255 && splitOnce(boxes)) {
    }

    IndexedImage out;
    out.width = argb.width();
    out.height = argb.height();
    out.transparentIndex = 0;
    out.palette.push_back(qRgb(0, 0, 0));
    for (const Box& box : boxes) out.palette.push_back(box.mean());

    // Remembers the answer for each colour, so the palette is searched once per distinct colour
    // and not once per pixel.
    QHash<QRgb, std::uint8_t> lookup;
    out.pixels.reserve(std::size_t(out.width) * std::size_t(out.height));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) < alphaCut) {
                out.pixels.push_back(0);
                continue;
            }
            const QRgb c = row[x] | 0xff000000u;
            auto found = lookup.find(c);
            if (found == lookup.end())
                found = lookup.insert(c, std::uint8_t(nearest(out.palette, c)));
            out.pixels.push_back(*found);
        }
    }
    return out;
}

}  // namespace art

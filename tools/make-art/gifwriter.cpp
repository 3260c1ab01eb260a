#include "gifwriter.h"

#include <cstdint>
#include <unordered_map>

namespace art {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableLimit = 1 << kMaxCodeBits;

void putWord(QByteArray& out, int value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Packs variable-width codes least significant bit first into 255-byte data sub-blocks.
class CodeWriter {
public:
    explicit CodeWriter(QByteArray& out) : out_(out) {}

    void write(int code, int bits) {
        buffer_ |= std::uint32_t(code) << filled_;
        filled_ += bits;
        while (filled_ >= 8) {
            pushByte(std::uint8_t(buffer_ & 0xff));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }

    void finish() {
        if (filled_ > 0) pushByte(std::uint8_t(buffer_ & 0xff));
        flushBlock();
        out_.append(char(0));  // block terminator
    }

private:
    void pushByte(std::uint8_t byte) {
        block_.append(char(byte));
        if (block_.size() == 255) flushBlock();
    }

    void flushBlock() {
        if (block_.isEmpty()) return;
        out_.append(char(block_.size()));
        out_.append(block_);
        block_.clear();
    }

    QByteArray& out_;
    QByteArray block_;
    std::uint32_t buffer_ = 0;
    int filled_ = 0;
};

// The LZW coder of the GIF format. The code width grows right after writing a code whenever the
// table has outgrown it: the decoder adds its table entries one code late and widens at that same
// moment, also after the last code, just before the end-of-information code.
class LzwEncoder {
public:
    LzwEncoder(CodeWriter& writer, int minCodeSize)
        : writer_(writer), minCodeSize_(minCodeSize), clearCode_(1 << minCodeSize) {
        reset();
    }

    void encode(const std::vector<std::uint8_t>& pixels) {
        writeCode(clearCode_);
        if (pixels.empty()) {
            writeCode(clearCode_ + 1);
            return;
        }
        int prefix = pixels.front();
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            const std::uint32_t key = (std::uint32_t(prefix) << 8) | pixels[i];
            const auto found = table_.find(key);
            if (found != table_.end()) {
                prefix = found->second;
                continue;
            }
            writeCode(prefix);
            if (nextCode_ < kTableLimit) {
                table_.emplace(key, nextCode_++);
            } else {
                writeCode(clearCode_);
                reset();
            }
            prefix = pixels[i];
        }
        writeCode(prefix);
        writeCode(clearCode_ + 1);
    }

private:
    void reset() {
        table_.clear();
        nextCode_ = clearCode_ + 2;
        codeBits_ = minCodeSize_ + 1;
    }

    void writeCode(int code) {
        writer_.write(code, codeBits_);
        if (nextCode_ > (1 << codeBits_) - 1 && codeBits_ < kMaxCodeBits) ++codeBits_;
    }

    CodeWriter& writer_;
    const int minCodeSize_;
    const int clearCode_;
    std::unordered_map<std::uint32_t, int> table_;
    int nextCode_ = 0;
    int codeBits_ = 0;
};

// The smallest n >= 1 with 2^n >= the palette size: GIF colour tables hold a power of two.
int paletteBits(int colours) {
    int bits = 1;
    while ((1 << bits) < colours) ++bits;
    return bits;
}

void writeHeader(QByteArray& out, const IndexedImage& image, int bits) {
    out.append("GIF89a");
    putWord(out, image.width);
    putWord(out, image.height);
    out.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global table, its size
    out.append(char(0));                                      // background index
    out.append(char(0));                                      // square pixels
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < image.palette.size() ? image.palette[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
}

void writeTransparency(QByteArray& out, int index) {
    out.append("\x21\xf9\x04", 3);
    out.append(char(0x01));  // no disposal, transparent index present
    putWord(out, 0);         // no delay
    out.append(char(index));
    out.append(char(0));
}

}  // namespace

QByteArray encodeGif(const IndexedImage& image) {
    const int bits = paletteBits(int(image.palette.size()));
    QByteArray out;
    writeHeader(out, image, bits);
    if (image.transparentIndex >= 0) writeTransparency(out, image.transparentIndex);

    out.append(char(0x2c));  // image descriptor: the whole screen, not interlaced
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, image.width);
    putWord(out, image.height);
    out.append(char(0));

    // GIF needs a minimum code size of 2 even for a two-colour palette.
    const int minCodeSize = bits < 2 ? 2 : bits;
    out.append(char(minCodeSize));
    CodeWriter writer(out);
    LzwEncoder(writer, minCodeSize).encode(image.pixels);
    writer.finish();
    out.append(char(0x3b));
    return out;
}

}  // namespace art

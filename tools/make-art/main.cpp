// make-art: draws the calculator's skin, logo and icon and writes them into a directory.
//
//   make-art RESOURCES_DIR [PREVIEW_DIR]
//
// The pictures are committed; run this only to change them (resources/regenerate.sh does).

#include "artlayout.h"
#include "gifwriter.h"
#include "icon.h"
#include "logo.h"
#include "preview.h"
#include "skin.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {

bool fail(const QString& what) {
    std::fprintf(stderr, "make-art: %s\n", qPrintable(what));
    return false;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return fail(QStringLiteral("cannot write ") + path);
    }
    return true;
}

// Reads the GIF back and compares every pixel with what was meant, transparency included.
bool checkGif(const QString& path, const art::IndexedImage& meant) {
    const QImage read = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (read.width() != meant.width || read.height() != meant.height) {
        return fail(path + QStringLiteral(" reads back at the wrong size"));
    }
    for (int y = 0; y < meant.height; ++y) {
        for (int x = 0; x < meant.width; ++x) {
            const int index = meant.pixels[std::size_t(y) * std::size_t(meant.width) + x];
            const QRgb want = index == meant.transparentIndex ? 0u : meant.palette[index];
            const QRgb got = read.pixel(x, y);
            if (qAlpha(got) != qAlpha(want) || (qAlpha(want) != 0 && got != want)) {
                return fail(path + QStringLiteral(" reads back different at %1,%2").arg(x).arg(y));
            }
        }
    }
    return true;
}

bool writeSkin(const QDir& out, int scale, const QString& name) {
    if (!art::writeBmp24(art::paintSkin(scale), out.filePath(name))) {
        return fail(QStringLiteral("cannot write ") + name);
    }
    return QImage(out.filePath(name)).size() == art::kSkinSize * scale ||
           fail(name + QStringLiteral(" reads back at the wrong size"));
}

bool writeLogo(const QDir& out, int scale, const QString& name) {
    const art::IndexedImage logo = art::logoForGif(art::paintLogo(scale));
    return writeFile(out.filePath(name), art::encodeGif(logo)) &&
           checkGif(out.filePath(name), logo);
}

bool writeIcons(const QDir& out) {
    if (!writeFile(out.filePath(QStringLiteral("icon.svg")), art::iconSvg().toUtf8())) return false;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("icon-%1.png").arg(size);
        if (!art::paintIcon(size).save(out.filePath(name), "PNG")) {
            return fail(QStringLiteral("cannot write ") + name);
        }
    }
    return true;
}

bool writePreviews(const QDir& out) {
    for (int scale : {1, 2}) {
        const QImage preview =
            art::paintPreview(art::paintSkin(scale), art::paintLogo(scale), scale);
        const QString name =
            scale == 1 ? QStringLiteral("art-preview.png") : QStringLiteral("art-preview@2x.png");
        if (!preview.save(out.filePath(name), "PNG")) {
            return fail(QStringLiteral("cannot write ") + name);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());

    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: make-art RESOURCES_DIR [PREVIEW_DIR]\n");
        return 2;
    }
    const QDir out(args[1]);
    const bool ok = writeSkin(out, 1, QStringLiteral("skin.bmp")) &&
                    writeSkin(out, 2, QStringLiteral("skin@2x.bmp")) &&
                    writeLogo(out, 1, QStringLiteral("logo.gif")) &&
                    writeLogo(out, 2, QStringLiteral("logo@2x.gif")) && writeIcons(out) &&
                    (args.size() < 3 || writePreviews(QDir(args[2])));
    return ok ? 0 : 1;
}

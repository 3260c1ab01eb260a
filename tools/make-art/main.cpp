// make-art: draws the calculator's skin, logo and icon and writes them into a directory.
//
//   make-art RESOURCES_DIR [PREVIEW_DIR]
//
// The pictures are committed; run this only to change them (resources/regenerate.sh does).

#include "artlayout.h"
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

// Paints each picture at its fixed sizes, saves it under a fixed name and turns the outcome into
// the exit status. Every writer returns true on success and otherwise reports through fail, whose
// constant false lets a caller print and return in one statement. The skin and logo are also
// loaded again after saving to check their size.
bool fail(const QString& what) {
    std::fprintf(stderr, "make-art: %s\n", qPrintable(what));
    return false;
}

// A short write counts as a failure just like a file that does not open.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return fail(QStringLiteral("cannot write ") + path);
    }
    return true;
}

// A picture is committed only once Qt reads it back at the size the window expects.
bool readsBack(const QString& path, QSize size) {
    // A file Qt cannot decode gives a null image of size 0 x 0, so it fails this comparison too.
    return QImage(path).size() == size ||
           fail(path + QStringLiteral(" reads back at the wrong size"));
}

bool writeSkin(const QDir& out, int scale, const QString& name) {
    if (!art::writeBmp24(art::paintSkin(scale), out.filePath(name))) {
        return fail(QStringLiteral("cannot write ") + name);
    }
    return readsBack(out.filePath(name), art::kSkinSize * scale);
}

bool writeLogo(const QDir& out, int scale, const QString& name) {
    if (!art::paintLogo(scale).save(out.filePath(name), "PNG")) {
        return fail(QStringLiteral("cannot write ") + name);
    }
    return readsBack(out.filePath(name), art::kLogoSize * scale);
}

bool writeIcons(const QDir& out) {
    if (!writeFile(out.filePath(QStringLiteral("icon.svg")), art::iconSvg().toUtf8())) return false;
    // The sizes take in all of paintIcon's layouts: 16 the tiny one, 32 the 3 x 3 grid and the
    // rest the 4 x 4 grid.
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
        // The preview is painted afresh from the same functions, not loaded from the saved files.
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

    // Qt has taken its own options out of this list by now. The program name is the first entry,
    // so two or three entries mean one or two directories.
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: make-art RESOURCES_DIR [PREVIEW_DIR]\n");
        return 2;
    }
    const QDir out(args[1]);
    // The chain stops at the first failure and leaves the files written before it in place.
    // Previews come last, and only when a second directory was given.
    const bool ok = writeSkin(out, 1, QStringLiteral("skin.bmp")) &&
                    writeSkin(out, 2, QStringLiteral("skin@2x.bmp")) &&
                    writeLogo(out, 1, QStringLiteral("logo.png")) &&
                    writeLogo(out, 2, QStringLiteral("logo@2x.png")) && writeIcons(out) &&
                    (args.size() < 3 || writePreviews(QDir(args[2])));
    return ok ? 0 : 1;
}

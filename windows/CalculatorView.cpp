#include "CalculatorView.h"

#include <QLabel>
#include <QLocale>

#include "BodyLayout.h"
#include "CaptionLabel.h"
#include "DragLabel.h"
#include "FlatKeyButton.h"
#include "Fonts.h"
#include "ImageForm.h"
#include "LogoImage.h"
#include "Pictures.h"
#include "SegmentDisplay.h"
#include "SpokenTexts.h"

namespace {

const QColor kAqua{0x00, 0xFF, 0xFF};

// The labels' design face, bold.
QFont labelFont(int pixelSize) { return designFont(QStringLiteral("MS Sans Serif"), pixelSize); }

// A transparent label in the labels' face in aqua.
QLabel* makeAquaLabel(QWidget& parent, const char* name, int pixelSize) {
    auto* label = new QLabel(&parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(labelFont(pixelSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kAqua);
    label->setPalette(palette);
    return label;
}

}  // namespace

CalculatorView::CalculatorView(QWidget& window) {
    installFontSubstitutions();
    window.setFixedSize(bodylayout::kClientSize);
    skin_ = new ImageForm(&window, builtPicture(Picture::Skin));
    dragSurface_ = new DragLabel(&window);
    dragSurface_->setObjectName(QStringLiteral("Label2"));
    dragSurface_->setGeometry(window.rect());
    for (const KeyRow& row : kKeyLayout) makeKey(window, row);
    makeLabels(window);
    logo_ = new LogoImage(&window, bodylayout::kLogo, builtPicture(Picture::Logo));
    logo_->setObjectName(QStringLiteral("Image2"));
    display_ = new SegmentDisplay(&window);
    display_->setGeometry(bodylayout::kDisplay);
    // Screen readers say what the number is, and read it as the engine writes it.
    display_->setAccessibleName(QString::fromUtf8(spoken::kDisplayName));
    display_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    skin_->outlineWindow();
}

void CalculatorView::makeKey(QWidget& window, const KeyRow& row) {
    auto* button = new FlatKeyButton(&window);
    button->setObjectName(QString::fromLatin1(row.objectName));
    button->setGeometry(row.geometry);
    button->setCaption(QString::fromUtf8(row.caption), keyCaptionPicture(row.id));
    button->setColor(QColor::fromRgb(row.color));
    button->setRaiseColor(QColor::fromRgb(row.raiseColor));
    button->setToolTip(QString::fromUtf8(row.hint));
    button->setAccessibleName(QString::fromUtf8(row.accessibleName));
    keys_[keyIndex(row.id)] = button;
}

void CalculatorView::makeLabels(QWidget& window) {
    memoryLabel_ = makeAquaLabel(window, "Label1", 13);  // 10 points
    // Empty until the memory holds a value, when it is sized to its text. Sized by hand here:
    // measuring an empty text would load the font database before the window is up.
    memoryLabel_->setGeometry(QRect(bodylayout::kMemoryLabel, QSize()));
    captionLabel_ = new CaptionLabel(&window);
    captionLabel_->setObjectName(QStringLiteral("LabelCAP"));
    captionLabel_->setGeometry(bodylayout::kCaption);
    // The form's own caption, which the component replaces before the window is shown.
    captionLabel_->showCaption(QString::fromLatin1(captiondesign::kText), labelFont(16), kAqua);
}

QLabel& CalculatorView::memoryLabel() const { return *memoryLabel_; }

void CalculatorView::showCaption(const QString& text, const QFont& font, const QColor& color) {
    // The caption the program shows comes as the build's picture of it; any other is drawn.
    const bool drawnByTheBuild = text == QLatin1String(captiondesign::kText) &&
                                 font == captiondesign::font() &&
                                 color == QColor::fromRgba(captiondesign::kColor);
    captionLabel_->showCaption(text, font, color,
                               drawnByTheBuild ? builtPicture(Picture::Caption) : DprPicture());
}

void CalculatorView::showHistoryCaption(bool listShown) {
    FlatKeyButton& history = key(KeyId::DFWHISTORY);
    if (listShown)
        history.setCaption(QString::fromLatin1(kHistoryOpen), builtPicture(Picture::HistoryOpen));
    else
        history.setCaption(QString::fromLatin1(kHistoryClosed),
                           keyCaptionPicture(KeyId::DFWHISTORY));
}

void CalculatorView::showRadicalCaption() {
    key(KeyId::DFWKARE)
        .setCaption(QString::fromUtf8(kRadicalSign), keyCaptionPicture(KeyId::DFWKARE));
}

QRect CalculatorView::makeRoomAbove(QWidget& window, int height) {
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        if (!control->isWindow()) control->move(control->pos() + QPoint(0, height));
    window.setFixedSize(window.width(), window.height() + height);
    dragSurface_->handDragsToWindowManager();
    return {QPoint(0, height), window.size() - QSize(0, height)};
}

void CalculatorView::reshape(const QRect& more) const { skin_->reshapeWindow(more); }

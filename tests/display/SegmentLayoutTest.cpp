// The display's pure geometry: text into cells, characters into segments, segment outlines,
// cell positions and frames.

#include <QTest>

#include <string>

#include "DisplayGeometry.h"
#include "SegmentLayout.h"
#include "SegmentShapes.h"

using lcd::Segment;

// QTest keeps the values of a table in QVariants, so these types have to be declared to Qt before
// addColumn() and QFETCH can use them. The declarations belong outside any namespace.
Q_DECLARE_METATYPE(lcd::Segment)
Q_DECLARE_METATYPE(lcd::Settings)
Q_DECLARE_METATYPE(lcd::Rgb)

namespace {

// One character per cell (' ' when blank), followed by '.' when the cell's point is lit.
QString cellsNotation(const std::vector<lcd::Cell>& cells) {
    // A blank cell with a lit point comes out as " .", so each cell starts with one character, and
    // a point can be told from a cell that merely follows.
    QString out;
    for (const lcd::Cell& cell : cells) {
        out += QLatin1Char(cell.character);
        if (cell.point) out += QLatin1Char('.');
    }
    return out;
}

// "x,y x,y ..." as the table of outlines writes them.
QString shapeNotation(const lcd::Hexagon& shape) {
    QStringList points;
    // The vertices keep their order, so the same outline begun at another corner counts as
    // different.
    for (const lcd::Point& p : shape) points << QStringLiteral("%1,%2").arg(p.x).arg(p.y);
    return points.join(QLatin1Char(' '));
}

// The numbers of the lit segments, e.g. "1,2,3,6,7".
QString segmentNumbers(lcd::SegmentMask mask) {
    QStringList numbers;
    // Goes through the segments in rising order, so the expected lists must be sorted as well.
    for (int n = 1; n <= lcd::kSegmentCount; ++n) {
        if (mask & lcd::maskOf(static_cast<Segment>(n))) numbers << QString::number(n);
    }
    return numbers.join(QLatin1Char(','));
}

// The layout works on single bytes. Latin-1 gives one byte for each character, which keeps the
// indexes into the text and into the bytes the same.
std::string latin1(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

// Nothing here paints or opens a window: the functions under test take values and return values.
// Results are turned into short texts by the helpers above, so that a table row can be read at a
// glance and a failed comparison prints the whole cell row, outline or segment list.
class SegmentLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void textIntoCells_data();
    void textIntoCells();
    // QTest finds a table by its name, so this forwards to the rows of textIntoCells(). A row
    // added there is checked by both tests.
    void eachCharacterLiesInACellShowingIt_data() { textIntoCells_data(); }
    void eachCharacterLiesInACellShowingIt();
    void characterCells_data();
    void characterCells();
    void characterSegments_data();
    void characterSegments();
    void pointLightsSegmentTen();
    void shapeInMainWindowCell_data();
    void shapeInMainWindowCell();
    void thicknessHasAFloor();
    void cellGeometry_data();
    void cellGeometry();
    void middleSegmentOfLastCellOnTheDisplay();
    void segmentListsSortLitFromUnlit();
    void bevelColours_data();
    void bevelColours();
    void mainWindowBands();
    void frameOfKindNoneIsNotPainted();
};

// Each row gives a text, the number of cells and the cells that come out. Short texts are set to
// the right behind blanks, long ones lose their end.
void SegmentLayoutTest::textIntoCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("shown");  // cellsNotation of the expected cells

    const QString blank(1, QLatin1Char(' '));
    QTest::newRow("zero") << "0" << 12 << blank.repeated(11) + "0";
    QTest::newRow("decimal comma") << "12,5" << 12 << blank.repeated(9) + "12.5";
    // Nine digits fill nine cells. The grouping points and the comma take none of their own and
    // look alike once lit.
    QTest::newRow("thousands points like the comma")
        << "1.234.567,89" << 12 << blank.repeated(3) + "1.234.567.89";
    // One minus, one 0 and ten 3s are exactly twelve cells, as the comma shares the cell of the 0.
    QTest::newRow("minus fills all twelve") << "-0,3333333333" << 12 << "-0.3333333333";
    QTest::newRow("thirteen cells lose the last")
        << "1.234.567.890.100" << 12 << "1.234.567.890.10";
    QTest::newRow("trailing comma") << "5," << 12 << blank.repeated(11) + "5.";
    // A point lights in the cell before it. With no such cell, a blank one is opened to carry it.
    QTest::newRow("leading comma opens a cell") << ",5" << 12 << blank.repeated(10) + " .5";
    // The cell of the 1 has its point lit already, so the second point opens a blank cell: three
    // cells in all, after nine blanks.
    QTest::newRow("second point opens a cell") << "1..2" << 12 << blank.repeated(9) + "1. .2";
    // The first point has no cell before it and the next two find the point there already lit, so
    // three cells are opened and one blank is left in front.
    QTest::newRow("only points") << ".,." << 4 << "  . . .";
    QTest::newRow("empty") << "" << 12 << blank.repeated(12);
    QTest::newRow("unknown characters keep a cell") << "ex" << 12 << blank.repeated(10) + "ex";
    QTest::newRow("unknown character takes a point") << "x,5" << 3 << " x.5";
    QTest::newRow("cut keeps the beginning") << "123456789012345" << 12 << "123456789012";
    // The comma belongs to the fourth cell, which still fits, so its point stays although the 5
    // after it is lost.
    QTest::newRow("cut keeps the point of the last shown cell") << "1234,5" << 4 << "1234.";
    // Here the comma belongs to the 5, the first character cut off. It must go with it and not
    // light up behind the 4.
    QTest::newRow("cut before a point") << "12345,6" << 4 << "1234";
    QTest::newRow("exactly full") << "123456789012" << 12 << "123456789012";
    QTest::newRow("one cell") << "7" << 1 << "7";
    // A space within the text takes a cell just like a digit: three cells, after two blanks of
    // filling.
    QTest::newRow("spaces are blank cells") << "1 2" << 5 << "  1 2";
}

void SegmentLayoutTest::textIntoCells() {
    QFETCH(QString, text);
    QFETCH(int, cells);
    QFETCH(QString, shown);
    const auto laid = lcd::layOutText(latin1(text), cells);
    // The number of cells is fixed by the caller, whatever the length of the text; the notation
    // alone would not tell a missing cell from a short row as clearly.
    QCOMPARE(static_cast<int>(laid.size()), cells);
    QCOMPARE(cellsNotation(laid), shown);
}

// Over every text of the layout table: a character's cell shows it (a point or comma lights that
// cell's point), characters keep their order, and once one falls off the end so do the rest.
void SegmentLayoutTest::eachCharacterLiesInACellShowingIt() {
    QFETCH(QString, text);
    QFETCH(int, cells);
    const std::string characters = latin1(text);
    const auto laid = lcd::layOutText(characters, cells);
    // The two functions have to agree: this one says where each character went, layOutText() says
    // what is there.
    const std::vector<int> shownIn = lcd::characterCells(characters, cells);
    QCOMPARE(shownIn.size(), characters.size());
    int previous = 0;
    for (std::size_t i = 0; i < shownIn.size(); ++i) {
        const int cell = shownIn[i];
        const QByteArray where = QByteArray::number(static_cast<qulonglong>(i));
        if (cell < 0) {
            // A negative cell means that the character is not shown. The first half of the
            // condition keeps the look at the next entry within the list when this is the last
            // one.
            QVERIFY2(i + 1 == shownIn.size() || shownIn[i + 1] < 0, where);
            continue;
        }
        // An equal cell is allowed because a point shares the cell of the character before it.
        QVERIFY2(cell >= previous && cell < cells, where);
        const lcd::Cell& shown = laid[static_cast<std::size_t>(cell)];
        const char c = characters[i];
        // The condition before the question mark covers both '.' and ',': either one asks for the
        // cell's point, any other character for the cell's own character.
        QVERIFY2(c == '.' || c == ',' ? shown.point : shown.character == c, where);
        previous = cell;
    }
}

void SegmentLayoutTest::characterCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("shownIn");  // each character's cell

    // Ten blanks less one come first: three cells are used, so the text starts in cell 9, counted
    // from 0. The comma repeats the 10 of the digit before it.
    QTest::newRow("comma in the cell before it") << "12,5" << 12 << "9 10 10 11";
    QTest::newRow("second point in a cell of its own") << "1..2" << 12 << "9 9 10 11";
    // Two characters share cell 3, the 4 and its comma; the 5 would need a fifth cell and gets -1.
    QTest::newRow("cut after a point") << "1234,5" << 4 << "0 1 2 3 3 -1";
    // The 5, its comma and the 6 all get -1, so a point is not moved to an earlier cell when its
    // own is cut off.
    QTest::newRow("cut before a point") << "12345,6" << 4 << "0 1 2 3 -1 -1 -1";
    QTest::newRow("empty") << "" << 12 << "";
}

void SegmentLayoutTest::characterCells() {
    QFETCH(QString, text);
    QFETCH(int, cells);
    QFETCH(QString, shownIn);
    QStringList got;
    for (const int cell : lcd::characterCells(latin1(text), cells)) got << QString::number(cell);
    QCOMPARE(got.join(QLatin1Char(' ')), shownIn);
}

void SegmentLayoutTest::characterSegments_data() {
    QTest::addColumn<char>("character");
    QTest::addColumn<QString>("segments");

    // Plain characters, not texts, so that the rows can also hold a zero byte and a byte above
    // 127.
    const struct {
        char character;
        const char* segments;
    } rows[] = {
        {'0', "1,2,3,4,5,6"},
        {'O', "1,2,3,4,5,6"},
        {'1', "4,5"},
        {'2', "1,3,4,6,7"},
        {'3', "3,4,5,6,7"},
        {'4', "2,4,5,7"},
        {'5', "2,3,5,6,7"},
        {'6', "1,2,3,5,6,7"},
        {'7', "3,4,5"},
        {'8', "1,2,3,4,5,6,7"},
        {'9', "2,3,4,5,6,7"},
        {'-', "7"},
        {':', "8,9"},
        {'_', "6"},
        {'A', "1,2,3,4,5,7"},
        {'C', "1,2,3,6"},
        {'E', "1,2,3,6,7"},
        {'F', "1,2,3,7"},
        {'G', "1,2,3,5,6"},
        {'H', "1,2,4,5,7"},
        {'J', "1,4,5,6"},
        {'L', "1,2,6"},
        {'P', "1,2,3,4,7"},
        {'U', "1,2,4,5,6"},
        {'Y', "2,4,5,6,7"},
        {'b', "1,2,5,6,7"},
        {'c', "1,6,7"},
        {'d', "1,4,5,6,7"},
        {'h', "1,2,5,7"},
        {'i', "1"},
        {'j', "5,6"},
        {'l', "1,2"},
        {'n', "1,5,7"},
        {'o', "1,5,6,7"},
        {'r', "1,7"},
        {'t', "1,2,6,7"},
        {'u', "1,5,6"},
        // Case matters, and whatever the display does not know lights nothing.
        {'e', ""},
        {'x', ""},
        {'a', ""},
        {'B', ""},
        {' ', ""},
        {'.', ""},
        {',', ""},
        {'+', ""},
        {'\0', ""},
        {'\xE7', ""},
    };
    for (const auto& row : rows) {
        // Row names are C strings, so a zero byte in one would end it early. Characters that
        // cannot be printed are named by their code instead, taken as unsigned: '\xE7' becomes
        // "code 231" even where char is signed.
        const QByteArray name =
            row.character >= ' ' && row.character < 127
                ? QByteArray("'") + row.character + "'"
                : "code " + QByteArray::number(static_cast<uchar>(row.character));
        QTest::newRow(name.constData()) << row.character << QString::fromLatin1(row.segments);
    }
}

void SegmentLayoutTest::characterSegments() {
    QFETCH(char, character);
    QFETCH(QString, segments);
    QCOMPARE(segmentNumbers(lcd::characterSegments(character)), segments);
}

void SegmentLayoutTest::pointLightsSegmentTen() {
    // The point adds segment 10 to those of the character and takes none away.
    QCOMPARE(segmentNumbers(lcd::cellSegments({'2', true})), QStringLiteral("1,3,4,6,7,10"));
    QCOMPARE(segmentNumbers(lcd::cellSegments({' ', true})), QStringLiteral("10"));
    // An unknown character lights nothing itself but still carries a point.
    QCOMPARE(segmentNumbers(lcd::cellSegments({'x', true})), QStringLiteral("10"));
    QCOMPARE(segmentNumbers(lcd::cellSegments({' ', false})), QString());
}

void SegmentLayoutTest::shapeInMainWindowCell_data() {
    QTest::addColumn<Segment>("segment");
    QTest::addColumn<QString>("vertices");

    // Vertices are counted from the cell's own top left corner, for a cell 16 wide and 25 high.
    // These numbers depend on the thickness of 3 that such a cell gets, so a change there moves
    // the outlines too.
    QTest::newRow("1 lower left") << Segment::LowerLeft << "2,22 0,19 1,14 3,12 4,14 3,19";
    QTest::newRow("2 upper left") << Segment::UpperLeft << "3,11 1,10 2,4 4,1 5,4 4,10";
    QTest::newRow("3 top") << Segment::Top << "5,1 6,1 10,1 12,1 10,4 6,4";
    QTest::newRow("4 upper right") << Segment::UpperRight << "13,1 14,4 13,10 12,11 10,10 11,4";
    QTest::newRow("5 lower right") << Segment::LowerRight << "12,12 13,14 12,19 11,22 9,19 10,14";
    QTest::newRow("6 bottom") << Segment::Bottom << "3,23 4,20 8,20 10,23 8,23 4,23";
    QTest::newRow("7 middle") << Segment::Middle << "4,12 5,11 9,11 11,12 9,14 5,14";
    QTest::newRow("8 upper colon dot") << Segment::UpperColonDot << "7,9 6,7 7,5 9,5 10,7 9,9";
    QTest::newRow("9 lower colon dot") << Segment::LowerColonDot << "6,19 5,17 6,15 8,15 9,17 8,19";
    // The point reaches x = 15, still inside the 16 pixels of the cell, so it does not run into
    // its neighbour.
    QTest::newRow("10 decimal point")
        << Segment::DecimalPoint << "12,21 13,20 14,20 15,21 14,23 13,23";
}

void SegmentLayoutTest::shapeInMainWindowCell() {
    QFETCH(Segment, segment);
    QFETCH(QString, vertices);
    QCOMPARE(shapeNotation(lcd::segmentShape(segment, 16, 25, lcd::IndicatorStyle::Normal)),
             vertices);
}

void SegmentLayoutTest::thicknessHasAFloor() {
    // The three values fit a sixth of the shorter side with a lower limit of 3: 16 / 6 is about
    // 2.7 and is raised to 3, 48 / 6 is 8, and 30 / 6 is 5. The last row is wider than high and
    // shows that the height counts as well.
    QCOMPARE(lcd::segmentThickness(16, 25, lcd::IndicatorStyle::Normal), 3.0);
    QCOMPARE(lcd::segmentThickness(48, 75, lcd::IndicatorStyle::Normal), 8.0);
    QCOMPARE(lcd::segmentThickness(60, 30, lcd::IndicatorStyle::Normal), 5.0);
}

void SegmentLayoutTest::cellGeometry_data() {
    QTest::addColumn<lcd::Settings>("settings");
    QTest::addColumn<int>("inset");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");

    const lcd::Settings main;
    // The inset is the two frames of 2 pixels. It comes off both sides: (210 - 8) / 12 is cut to
    // 16, and 33 - 8 leaves 25.
    QTest::newRow("main window") << main << 4 << 16 << 25;

    lcd::Settings s = main;
    // The gap adds to the frames: 4 + 3 = 7 on each side, so the height is 33 - 14 = 19. The
    // width, 196 / 12, is still cut to 16.
    s.indicatorGap = 3;
    QTest::newRow("gap on every side") << s << 7 << 16 << 19;

    s = main;
    // A frame that is not painted takes no room, although its width setting stays: 206 / 12 is cut
    // to 17, and 33 - 4 leaves 29.
    s.outerBevel = lcd::BevelKind::None;
    QTest::newRow("no outer frame") << s << 2 << 17 << 29;

    s = main;
    s.outerBevel = lcd::BevelKind::None;
    s.innerBevel = lcd::BevelKind::None;
    QTest::newRow("no frames") << s << 0 << 17 << 33;

    s = main;
    // Width and height are decided apart. 210 - 48 = 162 still gives cells of 13, while 33 - 48 is
    // below 0, so the height falls back to the full 33. The inset itself stays 24.
    s.indicatorGap = 20;
    QTest::newRow("inset too deep falls back to the whole display") << s << 24 << 13 << 33;

    s = main;
    // An inset of -6 would give 222 / 12 = 18 and a height of 45. Both are held to the display's
    // own size: 210 / 12 is cut to 17, and the height is 33.
    s.indicatorGap = -10;
    QTest::newRow("negative gap cannot widen the cells") << s << -6 << 17 << 33;

    s = main;
    s.signNumber = 5;
    // 4 - 8 is below 0, so the full width of 4 is shared among five cells, which leaves 0 each.
    // The result must be a plain 0, with no failure.
    s.indicatorWidth = 4;
    QTest::newRow("fewer pixels than cells") << s << 4 << 0 << 25;
}

void SegmentLayoutTest::cellGeometry() {
    QFETCH(lcd::Settings, settings);
    QFETCH(int, inset);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    const lcd::CellGeometry g = lcd::cellGeometry(settings);
    QCOMPARE(g.inset, inset);
    QCOMPARE(g.cellWidth, cellWidth);
    QCOMPARE(g.cellHeight, cellHeight);
}

void SegmentLayoutTest::middleSegmentOfLastCellOnTheDisplay() {
    // The minus lands in the last cell, whose corner is at x = 4 + 11 * 16 = 180 and y = 4. The
    // first vertex of the middle segment, (4, 12) in the cell, therefore becomes (184, 16).
    const lcd::SegmentLists lists = lcd::collectSegments(lcd::Settings{}, "-");
    QCOMPARE(shapeNotation(lists.lit.at(0)),
             QStringLiteral("184,16 185,15 189,15 191,16 189,18 185,18"));
}

void SegmentLayoutTest::segmentListsSortLitFromUnlit() {
    const lcd::SegmentLists lists = lcd::collectSegments(lcd::Settings{}, "12,5");
    // '1' lights 2, '2.' lights 6, '5' lights 5; every other of the 120 segments stays faint.
    QCOMPARE(lists.lit.size(), std::size_t{13});
    QCOMPARE(lists.unlit.size(), std::size_t{107});
    // The first lit outline is the upper right of '1' in cell 10, at x = 4 + 9 * 16.
    QCOMPARE(shapeNotation(lists.lit.front()),
             QStringLiteral("161,5 162,8 161,14 160,15 158,14 159,8"));
    // Cells go in order, so the last is the middle segment of '5' in cell 12.
    QCOMPARE(shapeNotation(lists.lit.back()),
             QStringLiteral("184,16 185,15 189,15 191,16 189,18 185,18"));

    lcd::Settings six;
    six.signNumber = 6;
    // With no text all ten segments of the six cells are still listed as unlit; a blank cell is
    // drawn faint, not left out.
    QCOMPARE(lcd::collectSegments(six, "").unlit.size(), std::size_t{60});
    QVERIFY(lcd::collectSegments(six, "").lit.empty());
}

void SegmentLayoutTest::bevelColours_data() {
    QTest::addColumn<lcd::Rgb>("base");
    QTest::addColumn<lcd::Rgb>("light");
    QTest::addColumn<lcd::Rgb>("dark");

    QTest::newRow("silver") << lcd::Rgb{0xDD, 0xDD, 0xDD} << lcd::Rgb{0xFD, 0xFD, 0xFD}
                            << lcd::Rgb{0xBD, 0xBD, 0xBD};
    // Each channel moves by 32 on its own and stops at the ends: 0xF0 + 0x20 would pass 0xFF, and
    // 0x10 - 0x20 would fall below 0, while 0x80 moves freely to 0xA0 and 0x60.
    QTest::newRow("clamped at both ends")
        << lcd::Rgb{0xF0, 0x10, 0x80} << lcd::Rgb{0xFF, 0x30, 0xA0} << lcd::Rgb{0xD0, 0x00, 0x60};
    QTest::newRow("black") << lcd::Rgb{0, 0, 0} << lcd::Rgb{32, 32, 32} << lcd::Rgb{0, 0, 0};
}

void SegmentLayoutTest::bevelColours() {
    QFETCH(lcd::Rgb, base);
    QFETCH(lcd::Rgb, light);
    QFETCH(lcd::Rgb, dark);
    QVERIFY(lcd::lightBevelColor(base) == light);
    QVERIFY(lcd::darkBevelColor(base) == dark);
}

void SegmentLayoutTest::mainWindowBands() {
    const auto bands = lcd::bevelBands(lcd::Settings{});
    // Four bands for each of two frames, in the order top, left, bottom, right, with the outer
    // frame first. The checks below go by position, so a new order breaks them even if the picture
    // stays the same.
    QCOMPARE(bands.size(), std::size_t{8});
    const lcd::Rgb light{0xFD, 0xFD, 0xFD};
    const lcd::Rgb dark{0xBD, 0xBD, 0xBD};
    // Outer frame raised: top, left light; bottom, right dark.
    QVERIFY(bands[0] == (lcd::Band{{{{0, 0}, {210, 0}, {208, 2}, {2, 2}}}, light}));
    // Corners lie on pixel edges, not on pixels, so the far ones are 210 and 33. Neighbouring
    // bands share a slanted edge, here from (0, 0) to (2, 2), which leaves no hole at the corner.
    QVERIFY(bands[1] == (lcd::Band{{{{0, 0}, {0, 33}, {2, 31}, {2, 2}}}, light}));
    QVERIFY(bands[2] == (lcd::Band{{{{0, 33}, {2, 31}, {208, 31}, {210, 33}}}, dark}));
    QVERIFY(bands[3] == (lcd::Band{{{{210, 33}, {208, 31}, {208, 2}, {210, 0}}}, dark}));
    // Inner frame sunken and moved in by the outer width.
    QVERIFY(bands[4] == (lcd::Band{{{{2, 2}, {208, 2}, {206, 4}, {4, 4}}}, dark}));
    QVERIFY(bands[5] == (lcd::Band{{{{2, 2}, {2, 31}, {4, 29}, {4, 4}}}, dark}));
    QVERIFY(bands[6] == (lcd::Band{{{{2, 31}, {4, 29}, {206, 29}, {208, 31}}}, light}));
    QVERIFY(bands[7] == (lcd::Band{{{{208, 31}, {206, 29}, {206, 4}, {208, 2}}}, light}));
}

void SegmentLayoutTest::frameOfKindNoneIsNotPainted() {
    lcd::Settings s;
    s.outerBevel = lcd::BevelKind::None;
    // A width other than the usual 2 shows that the inner frame's own setting decides the depth of
    // its bands.
    s.innerBevelWidth = 3;
    const auto bands = lcd::bevelBands(s);
    // The hidden outer frame gives no bands at all, so the inner one starts at index 0.
    QCOMPARE(bands.size(), std::size_t{4});
    // Without an outer frame the inner one sits on the edge, sunken.
    QVERIFY(bands[0] ==
            (lcd::Band{{{{0, 0}, {210, 0}, {207, 3}, {3, 3}}}, lcd::Rgb{0xBD, 0xBD, 0xBD}}));

    // With both frames off the list is empty, which callers have to accept as a normal result.
    s.innerBevel = lcd::BevelKind::None;
    QVERIFY(lcd::bevelBands(s).empty());
}

// Runs the tests without an application object, which works as long as they need no window, event
// loop or font.
QTEST_APPLESS_MAIN(SegmentLayoutTest)
#include "SegmentLayoutTest.moc"

#pragma once

class QString;
class SegmentDisplay;

// The segment display as screen readers see it: a label read as the display's accessible name
// followed by the text it shows ("Gösterge 12"), that text itself through the text interface, and
// the number it shows, read in the display's locale, as its value (not a number when the text is
// none).
//
// Each new text is announced twice over. The text change carries the new text. The value change
// is what Orca speaks: it reads a focused object afresh when its value changes, while it drops
// text changes it cannot trace to a key of its own and keeps silent on a label's. A name change
// would not do: Qt 6.4 sends the object itself in place of the new name.

// Has Qt make the display's accessible interface; the first display calls it.
void installDisplayAccessibility();

// Tells screen readers that the display shows a new text, `before` being the one it replaced.
void announceDisplayText(SegmentDisplay& display, const QString& before);

// The layout rules on their own: contrast as WCAG reckons it (disabled controls exempt), colours laid over each other, boxes that
// leave or overlap, texts that overflow, names a screen reader can read.
#include <QtTest>

#include "layout_rules.h"

// Each test slot is driven by the slot of the same name ending in _data: Qt Test runs it once per
// row, and QFETCH reads the columns by the names given to addColumn. The rows sit close to the
// limits of each rule, so a changed tolerance or comparison in LayoutRules shows up as a named
// row.
class TestLayoutRules : public QObject {
    Q_OBJECT

private slots:
    void contrast_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // The largest possible ratio: (1.0 + 0.05) / (0.0 + 0.05) = 21.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor("#336699") << QColor("#336699") << 1.0;
        // The first row with its colours swapped: the lighter one must go on top of the fraction
        // whichever argument it is.
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        // The mid greys either side of AA on white.
        QTest::newRow("#767676 on white passes") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white fails") << QColor("#777777") << QColor(Qt::white) << 4.48;
        QTest::newRow("dark text on a near-black button") << QColor("#1b1b1f") << QColor("#303034") << 1.31;
    }
    void contrast() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, which 0.02 allows for, while the two
        // mid greys, 0.06 apart, stay distinct. A failure prints the ratio actually computed.
        QVERIFY2(qAbs(LayoutRules::contrastRatio(a, b) - ratio) < 0.02, qPrintable(QString::number(LayoutRules::contrastRatio(a, b))));
    }

    // A text's colour is laid over its background before it is measured, and a disabled control's faded text
    // is not held to the minimum.
    void shortfall_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("fallsShort");
        QTest::newRow("dark on light") << QColor("#1b1b1f") << QColor("#f5f5f5") << true << false;
        QTest::newRow("faded grey, enabled") << QColor("#9f9e9c") << QColor("#f5f5f5") << true << true;
        // Same colours as the row before; only the enabled flag turns the result round.
        QTest::newRow("faded grey, disabled") << QColor("#9f9e9c") << QColor("#f5f5f5") << false << false;
        // Black at 54% on a light tile: 4.49, a hair below; at 60% it passes.
        QTest::newRow("black at 54% on a tile") << QColor(0, 0, 0, 138) << QColor("#f2f2f2") << true << true;
        // Alpha 153 of 255 is 60%, which over #f2f2f2 leaves a grey of about #616161 and a ratio
        // near 5.5, above the 4.5 minimum.
        QTest::newRow("black at 60% on a tile") << QColor(0, 0, 0, 153) << QColor("#f2f2f2") << true << false;
        // Lies over black as a grey of 153, about 7.4 to 1. Measured without layering it would
        // count as pure white at 21, so the row also guards the light-on-dark direction.
        QTest::newRow("white at 60% on black") << QColor(255, 255, 255, 153) << QColor(Qt::black) << true << false;
    }
    void shortfall() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, enabled);
        QFETCH(bool, fallsShort);
        QCOMPARE(LayoutRules::contrastShortfall(text, background, enabled), fallsShort);
    }

    void layering() {
        // Half-transparent black over white is mid grey; an opaque top hides the bottom; a clear top shows it.
        QColor half(0, 0, 0, 128);
        const QColor grey = LayoutRules::over(half, Qt::white);
        QCOMPARE(grey.alpha(), 255);
        // Alpha 128 of 255 lets through 127/255 of the white, giving 127; one step either way is
        // allowed for rounding.
        QVERIFY(qAbs(grey.red() - 127) <= 1);
        QCOMPARE(LayoutRules::over(QColor(Qt::red), Qt::white), QColor(Qt::red));
        QCOMPARE(LayoutRules::over(QColor(0, 0, 0, 0), QColor(Qt::blue)), QColor(Qt::blue));
    }

    // Column "leaves" asks whether a sticks out of b, and "overlap" whether the two share an area.
    // They are independent: a box can do both, either or neither.
    void boxes_data() {
        QTest::addColumn<QRectF>("a");
        QTest::addColumn<QRectF>("b");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<bool>("overlap");
        const QRectF frame(0, 0, 400, 300);
        QTest::newRow("inside") << QRectF(10, 10, 100, 40) << frame << false << true;
        QTest::newRow("edge to edge") << QRectF(0, 0, 400, 300) << frame << false << true;
        // Sticks out by 0.6 of a pixel, which is within the tolerance and does not count as
        // leaving.
        QTest::newRow("a rounding pixel over") << QRectF(0, 0, 400.6, 300) << frame << false << true;
        // Its foot is at 290 + 40 = 330, past the frame's 300, yet the top 10 pixels are still
        // inside, so both are true.
        QTest::newRow("below the dialog's foot") << QRectF(10, 290, 100, 40) << frame << true << true;
        QTest::newRow("wholly below") << QRectF(10, 310, 100, 40) << frame << true << false;
        // Spans from -20 to 532, past the frame on both sides.
        QTest::newRow("pushed right") << QRectF(-20, 10, 552, 40) << frame << true << true;
        QTest::newRow("side by side") << QRectF(400, 0, 100, 300) << frame << true << false;
        // The shared strip is only half a pixel wide, too thin to count as overlap, though the box
        // leaves the frame by 99.5.
        QTest::newRow("a pixel's touch") << QRectF(399.5, 0, 100, 300) << frame << true << false;
    }
    void boxes() {
        QFETCH(QRectF, a);
        QFETCH(QRectF, b);
        QFETCH(bool, leaves);
        QFETCH(bool, overlap);
        QCOMPARE(LayoutRules::leaves(a, b), leaves);
        QCOMPARE(LayoutRules::overlap(a, b), overlap);
        // Overlap must not depend on argument order; leaving is directional, so it is checked one
        // way only.
        QCOMPARE(LayoutRules::overlap(b, a), overlap);
    }

    void texts_data() {
        QTest::addColumn<QSizeF>("content");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<bool>("elides");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("fits") << QSizeF(80, 20) << QSizeF(100, 20) << false << false << false << false;
        QTest::newRow("wider, not eliding") << QSizeF(130, 20) << QSizeF(100, 20) << false << false << false << true;
        // The content width is already the shortened one, equal to the box, and truncation is
        // acceptable because an ellipsis shows it.
        QTest::newRow("wider, eliding") << QSizeF(100, 20) << QSizeF(100, 20) << true << false << true << false;
        // The sizes match exactly, so only truncated together with no eliding reveals the lost
        // lines.
        QTest::newRow("lines cut off without an ellipsis") << QSizeF(100, 40) << QSizeF(100, 40) << false << true << true << true;
        QTest::newRow("wrapped past its height") << QSizeF(100, 60) << QSizeF(100, 40) << false << true << false << true;
        // Eliding shortens a text's width, not its height: 24 in a box of 18 still overflows.
        QTest::newRow("taller than a button") << QSizeF(60, 24) << QSizeF(60, 18) << true << false << false << true;
    }
    void texts() {
        QFETCH(QSizeF, content);
        QFETCH(QSizeF, box);
        QFETCH(bool, elides);
        QFETCH(bool, wraps);
        QFETCH(bool, truncated);
        QFETCH(bool, overflows);
        QCOMPARE(LayoutRules::textOverflows(content, box, elides, wraps, truncated), overflows);
    }

    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("visible text") << QStringLiteral("Souvlaki (Portion)") << true;
        QTest::newRow("Greek") << QString::fromUtf8("Σουβλάκι") << true;
        QTest::newRow("empty") << QString() << false;
        // Not an empty string, but there is nothing in it to read out, so testing for emptiness
        // alone would not be enough.
        QTest::newRow("spaces") << QStringLiteral("  ") << false;
        QTest::newRow("rich text") << QString::fromUtf8("<b>Σουβλάκι</b><small> (Portion)</small>") << false;
        QTest::newRow("an entity") << QStringLiteral("Fish &amp; chips") << false;
        // A "<" followed by a space opens no tag, so the character alone must not make a name
        // count as markup.
        QTest::newRow("a comparison") << QStringLiteral("< 2 kg") << true;
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(LayoutRules::plainName(name), plain);
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLayoutRules)
#include "tst_layout_rules.moc"

/*
 * Checks how typed keys become a PIN and how the address forms turn a choice or typed text into a
 * server address, with no window or server involved. A PinEntry takes keys through press() or
 * handleKey(), shows at most three digits and emits completed() with the fourth. From then on it
 * is hidden and ignores keys until setBusy() goes to true and back to false, which stands for a
 * sign-in that ended. Each test builds its own object, so the cases share no state and can run in
 * any order.
 */
#include <QSignalSpy>
#include <QtTest>

#include "api_url_form.h"
#include "api_url_page_form.h"
#include "pin_entry.h"

// The PIN step's rules and the address forms' choices.
class TestPinEntry : public QObject {
    Q_OBJECT
private slots:
    void keys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("completedWith"); // "" when no PIN was completed

        QTest::newRow("three digits") << QStringList{"1", "2", "3"} << "123" << "";
        QTest::newRow("three digits then three backspaces")
            << QStringList{"1", "2", "3", "backspace", "backspace", "backspace"} << "" << "";
        QTest::newRow("a fourth backspace changes nothing")
            << QStringList{"1", "backspace", "backspace"} << "" << "";
        // The backspace takes away the 2, so 1, 3, 4 and 5 make up the PIN.
        QTest::newRow("delete then complete")
            << QStringList{"1", "2", "backspace", "3", "4", "5"} << "" << "1345";
        QTest::newRow("fourth digit completes and empties the boxes") << QStringList{"4", "3", "2", "1"} << "" << "4321";
        // Keys after the fourth digit must leave no trace. Had they counted, the 5 would have been
        // deleted again and 678 would stand in the boxes.
        QTest::newRow("keys while hidden do nothing")
            << QStringList{"4", "3", "2", "1", "5", "backspace", "6", "7", "8"} << "" << "4321";
        // A key counts only as one single digit: "12" is dropped whole rather than typed as 1 and
        // 2.
        QTest::newRow("other keys are ignored") << QStringList{"1", "a", "", "12"} << "1" << "";
    }
    void keys() {
        QFETCH(QStringList, keys);
        QFETCH(QString, pin);
        QFETCH(QString, completedWith);

        PinEntry entry;
        QSignalSpy completed(&entry, &PinEntry::completed);
        for (const QString &k : keys) entry.press(k);
        QCOMPARE(entry.pin(), pin);
        // Counts the signals, so a PIN handed on twice fails too.
        QCOMPARE(completed.count(), completedWith.isEmpty() ? 0 : 1);
        // No sign-in runs in this test, so once a PIN is complete the boxes stay hidden up to this
        // check.
        QCOMPARE(entry.resetPin(), !completedWith.isEmpty());
        if (!completedWith.isEmpty()) QCOMPARE(completed.first().first().toString(), completedWith);
    }

    // The boxes never show four dots: when the PIN is handed on, the boxes are already empty and hidden.
    void fourthDigitHidesBeforeSignIn() {
        PinEntry entry;
        // Starts with a text the entry never produces, so the comparison below fails if the
        // handler does not run.
        QString pinSeen = QStringLiteral("unset");
        bool hiddenSeen = false;
        // The handler runs inside the emit, so it sees the entry exactly as it is at the moment
        // the PIN is handed on.
        connect(&entry, &PinEntry::completed, [&](const QString &) {
            pinSeen = entry.pin();
            hiddenSeen = entry.resetPin();
        });
        int longest = 0;
        // Records the longest text seen at any change. A result of 3 after four digits shows that
        // the fourth was never announced as part of the visible PIN.
        connect(&entry, &PinEntry::pinChanged, [&] { longest = std::max<int>(longest, int(entry.pin().size())); });
        for (const char *k : {"9", "8", "7", "6"}) entry.press(QString::fromLatin1(k));
        QCOMPARE(pinSeen, QString());
        QVERIFY(hiddenSeen);
        QCOMPARE(longest, 3);
    }

    // A failed attempt brings empty boxes and a fresh keypad back when the sign-in stops running; the
    // next PIN is a new one, not the old keypad text continued.
    void attemptEndBringsKeypadBack() {
        PinEntry entry;
        QSignalSpy completed(&entry, &PinEntry::completed);
        for (const char *k : {"1", "1", "1", "1"}) entry.press(QString::fromLatin1(k));
        entry.setBusy(true); // the sign-in starts
        // Pressed during the sign-in and therefore lost; if it were kept, the next PIN would begin
        // with this 2 and complete one digit early.
        entry.press(QStringLiteral("2"));
        QVERIFY(entry.resetPin());
        entry.setBusy(false); // ... and fails
        QVERIFY(!entry.resetPin());
        QCOMPARE(entry.pin(), QString());
        // The keypad text is checked apart from the PIN, since digits left there would run into
        // the next attempt.
        QCOMPARE(entry.keypadText(), QString());
        for (const char *k : {"2", "3", "4", "5"}) entry.press(QString::fromLatin1(k));
        QCOMPARE(completed.count(), 2);
        QCOMPARE(completed.at(1).first().toString(), QStringLiteral("2345"));
    }

    // A sign-in that ends while no PIN is pending leaves what is typed alone.
    void unrelatedLoadingKeepsTyping() {
        // One digit does not complete a PIN, so the end of the busy phase has nothing to reset.
        PinEntry entry;
        entry.press(QStringLiteral("5"));
        entry.setBusy(true);
        entry.setBusy(false);
        QCOMPARE(entry.pin(), QStringLiteral("5"));
    }

    // The last column holds, for each key, whether handleKey() reports it as taken. Backspace
    // counts as taken and removes the 2, so 1, 2, backspace, 7 leaves 17.
    void physicalKeyboard_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QList<bool>>("taken");
        QTest::newRow("digits and backspace")
            << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_Backspace, Qt::Key_7} << "17"
            << QList<bool>{true, true, true, true};
        QTest::newRow("letters and enter are not taken")
            << QList<int>{Qt::Key_A, Qt::Key_3, Qt::Key_Return} << "3" << QList<bool>{false, true, false};
    }
    void physicalKeyboard() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, pin);
        QFETCH(QList<bool>, taken);
        PinEntry entry;
        // Pairs the two lists by position, so a row needs as many answers as keys.
        for (int i = 0; i < keys.size(); ++i) QCOMPARE(entry.handleKey(keys[i]), taken[i]);
        QCOMPARE(entry.pin(), pin);
    }

    // A box left of the typed count is Filled, the box at the count is Current and those after it
    // are Empty. With two typed, boxes 0 and 1 are Filled, 2 is Current and 3 is Empty. Four typed
    // has no row, because the fourth digit empties the boxes.
    void boxes_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("none typed") << 0 << QList<int>{PinEntry::Current, PinEntry::Empty, PinEntry::Empty, PinEntry::Empty};
        QTest::newRow("two typed") << 2 << QList<int>{PinEntry::Filled, PinEntry::Filled, PinEntry::Current, PinEntry::Empty};
        QTest::newRow("three typed") << 3 << QList<int>{PinEntry::Filled, PinEntry::Filled, PinEntry::Filled, PinEntry::Current};
    }
    void boxes() {
        QFETCH(int, digits);
        QFETCH(QList<int>, states);
        for (int i = 0; i < 4; ++i) QCOMPARE(PinEntry::boxState(i, digits), states[i]);
    }

    void addressForm() {
        ApiUrlForm form;
        // Untouched, the button submits the built-in address.
        QCOMPARE(form.submittedAddress(), api_urls::builtInApiUrl());
        QVERIFY(!form.isNew());
        const QVariantList items = form.dropdownItems();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].toMap().value("value").toString(), api_urls::builtInApiUrl());
        // The value "new" is a marker rather than an address: selecting it makes the form submit
        // the typed text instead.
        QCOMPARE(items[1].toMap().value("value").toString(), QStringLiteral("new"));

        // "new" offers the local-network address first; switching away keeps what was typed.
        form.setSelectedValue(QStringLiteral("new"));
        QVERIFY(form.isNew());
        QCOMPARE(form.submittedAddress(), api_urls::localApiUrl());
        // Typed text and selection are held separately, which lets the address come back after a
        // detour to the built-in entry.
        form.setNewValue(QStringLiteral("http://10.0.0.5:5000"));
        form.setSelectedValue(api_urls::builtInApiUrl());
        QCOMPARE(form.submittedAddress(), api_urls::builtInApiUrl());
        form.setSelectedValue(QStringLiteral("new"));
        QCOMPARE(form.submittedAddress(), QStringLiteral("http://10.0.0.5:5000"));
    }

    // Scheme, port and path fall away. Text in which no host can be found comes back unchanged, so
    // there is still something to show.
    void hostOf_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::newRow("https with path") << "https://demo.pelmora.example/api" << "demo.pelmora.example";
        QTest::newRow("with port") << "http://127.0.0.1:8080" << "127.0.0.1";
        QTest::newRow("no host") << "pelmora" << "pelmora";
    }
    void hostOf() {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QCOMPARE(api_urls::hostOf(address), host);
    }

    // Three cases: empty text gives no address, "demo" in any mix of capitals stands for the
    // built-in address, and other text is lowered as a whole, scheme included.
    void pageForm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("checked");
        QTest::newRow("empty sends nothing") << "" << "";
        QTest::newRow("demo in any case") << "DeMo" << api_urls::builtInApiUrl();
        QTest::newRow("capitals go in lower case") << "HTTP://Server.LOCAL:81" << "http://server.local:81";
    }
    void pageForm() {
        QFETCH(QString, typed);
        QFETCH(QString, checked);
        ApiUrlPageForm form;
        form.setText(typed);
        // Any text at all enables the check; whether it is a usable address is not judged here.
        QCOMPARE(form.canValidate(), !typed.isEmpty());
        QCOMPARE(form.addressToCheck(), checked);
        // The suggestions stay the same whatever has been typed; they are not filtered by the
        // text.
        QCOMPARE(form.suggestions(), (QStringList{"DEMO", api_urls::builtInApiUrl()}));
    }

};

QTEST_GUILESS_MAIN(TestPinEntry)
#include "tst_pin_entry.moc"

#pragma once
// Round trips driven by a fixture under tests/data/records. A fixture is one JSON object:
//   "roundTrip": [{"name": ..., "record": "OrderModel", "in": <value read>, "out": <exact value written>}]
//     ("out": null means the record must refuse to read "in")
//   "written":   {"<name>": <exact value a record built in the test writes>}
// The expected values are parsed keeping key order and integer/real kinds, so comparing the dumped texts
// checks the exact text a record writes.

#include <QtTest>

#include "record_registry.h"
#include "test_support.h"

namespace RecordFixture {

inline const nlohmann::ordered_json &load(const QString &file) {
    static std::map<QString, nlohmann::ordered_json> cache;
    auto it = cache.find(file);
    if (it == cache.end()) {
        const QByteArray bytes = TestSupport::readData(QStringLiteral("records/") + file);
        auto parsed = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            qFatal("fixture %s is missing or not a JSON object", qPrintable(file));
        it = cache.emplace(file, std::move(parsed)).first;
    }
    return it->second;
}

inline QString text(const nlohmann::ordered_json &value) { return QString::fromStdString(value.dump()); }

// Where two texts part, with some context either side (QCOMPARE cuts long texts off before that).
inline QString firstDifference(const QString &actual, const QString &expected) {
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    const qsizetype from = qMax<qsizetype>(0, i - 60);
    return QStringLiteral("at %1\n   actual:   ...%2\n   expected: ...%3")
        .arg(i)
        .arg(actual.mid(from, 120), expected.mid(from, 120));
}

#define COMPARE_TEXT(actual, expected)                                                                       \
    do {                                                                                                     \
        const QString a_ = (actual), e_ = (expected);                                                        \
        if (a_ != e_)                                                                                        \
            QFAIL(qPrintable(RecordFixture::firstDifference(a_, e_)));                                       \
    } while (false)

// Adds the columns and one row per round-trip case of the fixture.
inline void addRoundTripRows(const QString &file) {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected"); // empty: reading must fail
    for (const auto &c : load(file).at("roundTrip")) {
        const auto &out = c.at("out");
        QTest::newRow(c.at("name").get<std::string>().c_str())
            << QString::fromStdString(c.at("record").get<std::string>())
            << QByteArray::fromStdString(c.at("in").dump()) << (out.is_null() ? QString() : text(out));
    }
}

inline void checkRoundTrip() {
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    const auto *reader = RecordRegistry::find(record.toStdString());
    QVERIFY2(reader, qPrintable(QStringLiteral("no reader for ") + record));
    const auto value = parseJson(input);
    QVERIFY(value);
    const auto written = reader->readAndWrite(*value);
    if (expected.isEmpty()) {
        QVERIFY2(!written, qPrintable(QStringLiteral("read although it should fail: ") + (written ? text(*written) : QString())));
        return;
    }
    QVERIFY2(written, "the record refused to read the value");
    COMPARE_TEXT(text(*written), expected);
}

inline QString written(const QString &file, const char *name) {
    const auto &all = load(file).at("written");
    if (!all.contains(name))
        qFatal("fixture %s has no written case %s", qPrintable(file), name);
    return text(all.at(name));
}

} // namespace RecordFixture

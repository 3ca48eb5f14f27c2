// The list-model base: roles read through the table, a reset on a new list, and rows kept by key (moved, not
// rebuilt) while others come and go, under the model tester.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "record_list_model.h"

namespace {
// The key identifies a row across a merge, while the value tells a new record from the old one
// with the same key.
struct Entry {
    QString key;
    int value = 0;
};

// A small model over Entry that gives the tests a way to the base's reset, merge and row map.
class EntryListModel : public RecordListModel<Entry> {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, ValueRole };
    explicit EntryListModel(QObject *parent = nullptr) : RecordListModel(parent) {
        // The second argument, KeyRole, is the role that rolesReadThroughTheTable expects to be
        // answered for Qt::DisplayRole.
        setRoles({{KeyRole, "key", [](const Entry &e) -> QVariant { return e.key; }},
                  {ValueRole, "value", [](const Entry &e) -> QVariant { return e.value; }}},
                 KeyRole);
    }
    void reset(std::vector<Entry> entries) { resetItems(std::move(entries)); }
    void merge(std::vector<Entry> entries) { mergeItems(std::move(entries), [](const Entry &e) { return e.key; }); }
    QVariantMap row(int row) const { return rowMap(row); }
};

// "a b c" -> entries a, b, c with values from `base`.
std::vector<Entry> entries(const QString &keys, int base = 0) {
    // entries("a b", 7) gives a with 7 and b with 8. Empty parts are skipped, so an empty text
    // gives no entries.
    std::vector<Entry> out;
    int i = 0;
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) out.push_back({key, base + i++});
    return out;
}

// Turns the model back into the notation that entries reads, going through the model's public
// interface as a view would.
QString keysOf(const QAbstractItemModel &model) {
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row) keys << model.index(row, 0).data(EntryListModel::KeyRole).toString();
    return keys.join(QLatin1Char(' '));
}
} // namespace

class TestRecordListModel : public QObject {
    Q_OBJECT
private slots:
    void rolesReadThroughTheTable() {
        EntryListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reset(entries("a b", 7));
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{EntryListModel::KeyRole, "key"}, {EntryListModel::ValueRole, "value"}}));
        // Row 1 is b, whose value is the base 7 plus its position 1.
        QCOMPARE(model.index(1).data(EntryListModel::ValueRole), QVariant(8));
        QCOMPARE(model.index(1).data(Qt::DisplayRole), QVariant("b"));
        // A role missing from the table gives an invalid value, and below, a row past the end
        // gives an empty map.
        QCOMPARE(model.index(1).data(Qt::UserRole + 9), QVariant());
        QCOMPARE(model.row(0), (QVariantMap{{"key", "a"}, {"value", 7}}));
        QCOMPARE(model.row(2), QVariantMap());
    }

    // The sizes go from 0 to 2, 2 to 2 and 2 to 0. Each call resets the model, but only the first
    // and last change the count, hence three resets and two count signals.
    void resetCountsOnlyRealChanges() {
        EntryListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy counts(&model, &RecordListModelBase::countChanged);
        model.reset(entries("a b"));
        model.reset(entries("c d"));
        model.reset({});
        QCOMPARE(resets.size(), 3);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(model.count(), 0);
    }

    void mergeKeepsRowsByKey_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("same") << "a b c" << "a b c";
        QTest::newRow("from empty") << "" << "a b";
        QTest::newRow("to empty") << "a b" << "";
        QTest::newRow("insert in the middle") << "a c" << "a b c";
        QTest::newRow("remove from the middle") << "a b c d" << "a d";
        QTest::newRow("move first to last") << "a b c d" << "b c d a";
        QTest::newRow("move last to first") << "a b c d" << "d a b c";
        QTest::newRow("reverse") << "a b c d e" << "e d c b a";
        QTest::newRow("remove, insert and move at once") << "a b c d e" << "x e c y a";
        QTest::newRow("nothing kept") << "a b" << "c d e";
        // Keys need not be unique: both a rows have a counterpart, b moves to the front and c is
        // new, so 3 rows become 4.
        QTest::newRow("repeated keys") << "a a b" << "b a c a";
    }
    // Merges a second list into a first and checks that kept rows were moved rather than removed
    // and inserted again.
    void mergeKeepsRowsByKey() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        EntryListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reset(entries(before));

        // A delegate's place: where each kept row was, followed through the changes.
        QList<QPersistentModelIndex> held;
        QStringList heldKeys;
        const QStringList afterKeys = after.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString key = model.index(row).data(EntryListModel::KeyRole).toString();
            // Only the first row of a repeated key is followed: for "a a b" these are rows 0 and
            // 2.
            if (afterKeys.contains(key) && !heldKeys.contains(key)) {
                // A persistent index follows its row through moves and turns invalid when the row
                // is removed.
                held << QPersistentModelIndex(model.index(row));
                heldKeys << key;
            }
        }
        // The spies start after the first fill, so they count only what the merge sends.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy counts(&model, &RecordListModelBase::countChanged);

        // The new values start at 100 and the old ones at 0, so a row still showing its old record
        // is noticed.
        model.merge(entries(after, 100));

        QCOMPARE(resets.size(), 0);
        QCOMPARE(keysOf(model), after);
        // The count is announced once per merge, and only if the size differs: "a c" to "a b c"
        // expects one signal, while replacing two of five keys expects none.
        QCOMPARE(counts.size(), before.split(' ', Qt::SkipEmptyParts).size() == afterKeys.size() ? 0 : 1);
        for (int i = 0; i < held.size(); ++i) {
            QVERIFY2(held[i].isValid(), qPrintable(heldKeys[i]));
            QCOMPARE(held[i].data(EntryListModel::KeyRole).toString(), heldKeys[i]);
        }
        // Every row shows its new record.
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.index(row).data(EntryListModel::ValueRole), QVariant(100 + row));
    }
};

QTEST_GUILESS_MAIN(TestRecordListModel)
#include "tst_record_list_model.moc"

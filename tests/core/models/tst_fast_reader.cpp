// The fast readers (simdjson) give exactly what the nlohmann readers give, for every record, over the record
// fixtures, the fuzz corpus and the inputs where the two parsers themselves differ.
#include <QtTest>

#include "json_fast.h"
#include "product_category_model.h"
#include "record_fixture.h"

namespace {

using Written = std::optional<nlohmann::ordered_json>;

// A JSON dump can never equal "(refused)", since a string would be dumped with its quotes. One
// text comparison therefore covers both whether a record was read and what it wrote.
QString shown(const Written &w) { return w ? QString::fromStdString(w->dump()) : QStringLiteral("(refused)"); }

// For each record, what it makes of the bytes (and of each entry when they hold a list), over one parser.
struct Results {
    // Stays false when the parser rejected the bytes. The two vectors are then empty and must not
    // be indexed.
    bool parsed = false;
    // One element per registry entry, in registry order.
    std::vector<Written> whole;
    // Indexed as entries[e][r]: the list entry first, then the record's place in the registry.
    std::vector<std::vector<Written>> entries;
};

// Runs every reader over the root, even though few can suit it: refusing the same values is as
// much a part of the comparison as reading them alike.
template <class Value>
Results readAll(const Value &root) {
    Results out;
    out.parsed = true;
    const auto &readers = RecordRegistry::readers();
    for (const auto &reader : readers) {
        // Value is known at compile time, so the branch meant for the other parser's value type is
        // discarded instead of compiled.
        if constexpr (std::is_same_v<Value, Json::FastValue>)
            out.whole.push_back(reader.readAndWriteFast(root));
        else
            out.whole.push_back(reader.readAndWrite(root));
    }
    // The root need not be a list. When walking it as one throws JsonFormatError, the results for
    // the whole value are kept, along with the rows finished so far. Other exceptions leave the
    // function.
    try {
        for (const auto &entry : Json::asArray(root)) {
            std::vector<Written> row;
            for (const auto &reader : readers) {
                if constexpr (std::is_same_v<Value, Json::FastValue>)
                    row.push_back(reader.readAndWriteFast(entry));
                else
                    row.push_back(reader.readAndWrite(entry));
            }
            // Added only once every reader has run, so an exception partway leaves no short row
            // that entries[e][r] could run past.
            out.entries.push_back(std::move(row));
        }
    } catch (const JsonFormatError &) {
    }
    return out;
}

// The expected side comes from parseJson and the actual side from Json::readJson, and both go
// through readAll, so the same readers fill both in the same order. Rejected bytes leave a default
// Results on either side, which makes "both refused" an ordinary match.
void compareReaders(const QByteArray &bytes) {
    Results reference;
    if (const auto value = parseJson(bytes))
        reference = readAll(*value);
    bool fast = false;
    // The lambda is generic because readJson may hand it either parser's value type; readAll then
    // picks the matching registry function from that type.
    const auto viaFast = Json::readJson(Json::bytesOf(bytes), [&](const auto &root) -> std::optional<Results> {
        fast = std::is_same_v<std::decay_t<decltype(root)>, Json::FastValue>;
        return readAll(root);
    });
    const Results actual = viaFast.value_or(Results{});
    Q_UNUSED(fast);
    // These checks come before the loops because the loops index the actual results with bounds
    // taken from the reference. QCOMPARE returns from this function on a mismatch, so the indexing
    // is not reached with sizes that differ.
    QCOMPARE(actual.parsed, reference.parsed);
    QCOMPARE(actual.entries.size(), reference.entries.size());
    const auto &readers = RecordRegistry::readers();
    // When both sides refused the bytes, whole is empty while the registry is not, so the loop
    // must not start.
    for (std::size_t r = 0; r < readers.size() && reference.parsed; ++r) {
        if (shown(actual.whole[r]) != shown(reference.whole[r]))
            QFAIL(qPrintable(QStringLiteral("%1: %2")
                                 .arg(QString::fromStdString(readers[r].name),
                                      RecordFixture::firstDifference(shown(actual.whole[r]), shown(reference.whole[r])))));
        // The same record is checked on each list entry after the whole value, so a failure names
        // the record and the entry where the parsers first part.
        for (std::size_t e = 0; e < reference.entries.size(); ++e)
            if (shown(actual.entries[e][r]) != shown(reference.entries[e][r]))
                QFAIL(qPrintable(QStringLiteral("%1, entry %2: %3")
                                     .arg(QString::fromStdString(readers[r].name))
                                     .arg(e)
                                     .arg(RecordFixture::firstDifference(shown(actual.entries[e][r]),
                                                                         shown(reference.entries[e][r])))));
    }
}

// A list of records as text, one record a line; "(refused)" for no list.
template <class T>
QString listShown(const std::optional<std::vector<T>> &list) {
    // Keeps a refused list apart from an empty one, which gives an empty text.
    if (!list)
        return QStringLiteral("(refused)");
    QString out;
    for (const auto &record : *list)
        out += QString::fromStdString(record.toJson().dump()) + QLatin1Char('\n');
    return out;
}

// A catalogue of many categories whose texts hold the list's own punctuation, escapes and non-ASCII letters.
QByteArray trickyCatalogue(int categories) {
    QByteArray out = "[";
    for (int c = 0; c < categories; ++c) {
        // The first entry is preceded by a space and the later ones by a comma, a newline and a
        // space, so white space stands around the separators as well.
        out += c ? ",\n " : " ";
        // The text: a},{\"b\":[1]}, ] \\ (an escaped quote and an escaped backslash before the closing quote).
        out += "{\"Id\":\"c" + QByteArray::number(c) + "\",\"Text\":[{\"Language\":1,\"Text\":\"a},{\\\"b\\\":[1]}, ] \\\\\"}],";
        out += R"("Products":[)";
        // Ids are c * 100 + p, so they do not repeat across categories of 12 products: category 3
        // holds p300 to p311.
        for (int p = 0; p < 12; ++p)
            out += (p ? "," : "") + QByteArray(R"({"Id":"p)") + QByteArray::number(c * 100 + p) +
                   R"(","ProductCategoryId":"c)" + QByteArray::number(c) +
                   R"(","Text":[{"Language":2,"Text":"Σαλάτα [)" + QByteArray::number(p) + R"(]"}],"SortOrder":)" +
                   QByteArray::number(p) + "}";
        out += "]}";
    }
    // Puts white space before the closing bracket and after it too.
    return out + " ]\n";
}

} // namespace

// sameAsReference runs every registry record over arbitrary bytes. The other slots exercise the
// list functions with literal or generated replies: reading whole or in parts, making something of
// each record, finding the entries, and sharing repeated texts. Each test takes its rows from the
// _data slot of the same name.
class TestFastReader : public QObject {
    Q_OBJECT

private slots:
    void sameAsReference_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Every fixture's inputs, one by one, and each fixture file whole.
        const QDir records(QStringLiteral(PELMORA_TEST_DATA "/records"));
        for (const QString &file : records.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            // load() ends the run through qFatal if a file does not hold a JSON object, so every
            // *.json in this folder has to be one.
            const auto &fixture = RecordFixture::load(file);
            QTest::newRow(qPrintable(file)) << QByteArray::fromStdString(fixture.dump());
            // A fixture with only "written" cases is covered by its whole-file row alone.
            if (!fixture.contains("roundTrip"))
                continue;
            // Only "in" is used: the expected result is what the nlohmann readers make of it, not
            // the fixture's "out". The file name in front keeps rows apart when two fixtures use
            // the same case name.
            for (const auto &trip : fixture["roundTrip"])
                QTest::newRow(qPrintable(file + QLatin1Char(':') + QString::fromStdString(trip.value("name", ""))))
                    << QByteArray::fromStdString(trip["in"].dump());
        }
        // The fuzz corpus: arbitrary bytes the fuzzer kept.
        const QDir corpus(QStringLiteral(PELMORA_TESTS_SOURCE_DIR "/../fuzz/corpus"));
        const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
        // A missing or empty folder gives an empty list, which would add no rows and go unnoticed
        // without this check.
        QVERIFY(!inputs.isEmpty());
        for (const QString &file : inputs) {
            QFile f(corpus.filePath(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(QStringLiteral("corpus:") + file)) << f.readAll();
        }
        // Where simdjson and nlohmann part: the reference parser decides.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\"Id\":\"t1\",\"Text\":[]}");
        // nlohmann keeps the last value of a repeated key, so Id has to come out as "b" and Text
        // as the empty list, not as "x".
        QTest::newRow("key written twice") << QByteArray(R"({"Id":"a","Id":"b","Text":"x","Text":[]})");
        QTest::newRow("key twice, null last") << QByteArray(R"({"Id":"a","Id":null,"Price":2,"Price":null})");
        // The largest unsigned 64-bit value is 18446744073709551615, so no integer type holds this
        // number and nlohmann falls back to a double.
        QTest::newRow("integer past 64 bits") << QByteArray(R"({"SortOrder":99999999999999999999,"Price":99999999999999999999})");
        // One below -9223372036854775808, the smallest signed 64-bit value.
        QTest::newRow("below the smallest integer") << QByteArray(R"({"Price":-9223372036854775809})");
        // Fits an unsigned 64-bit integer but not a signed one, whose largest value is
        // 9223372036854775807.
        QTest::newRow("largest unsigned") << QByteArray(R"({"SortOrder":18446744073709551615,"Price":18446744073709551615})");
        QTest::newRow("minus zero") << QByteArray(R"({"SortOrder":-0,"Price":-0.0,"PriceFactor":-0})");
        QTest::newRow("reals and exponents") << QByteArray(R"({"Price":1E2,"PriceFactor":0.1,"SortOrder":1.0})");
        // 0xC3 opens a two-byte sequence and 0x28 is not a continuation byte, so the text is not
        // valid UTF-8.
        QTest::newRow("invalid UTF-8 in a text") << QByteArray("{\"Id\":\"\xC3\x28\"}");
        QTest::newRow("lone surrogate") << QByteArray(R"({"Id":"\udc00"})");
        QTest::newRow("escaped NUL") << QByteArray(R"({"Id":"a\u0000b"})");
        QTest::newRow("trailing bytes") << QByteArray(R"({"Id":"a"} 2)");
        QTest::newRow("empty") << QByteArray();
        // This row and the next lie on either side of the depth limit. The parsers are compared
        // only with each other, so what the pair shows is that both draw the line at the same
        // depth.
        QTest::newRow("deepest allowed") << (QByteArray(kMaxJsonDepth, '[') + QByteArray(kMaxJsonDepth, ']'));
        QTest::newRow("one level deeper") << (QByteArray(kMaxJsonDepth + 1, '[') + QByteArray(kMaxJsonDepth + 1, ']'));
        // K0 to K39 make the object large before Id appears twice; the last value must still win
        // there. The comma left by the loop is followed by Id, so the text stays valid JSON.
        QTest::newRow("many keys") << [] {
            QByteArray many = "{";
            for (int i = 0; i < 40; ++i)
                many += "\"K" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
            return many + "\"Id\":\"x\",\"Id\":\"last\"}";
        }();
    }

    // Nothing may depend on code after this call: a failed check returns only from compareReaders,
    // not from this slot.
    void sameAsReference() {
        QFETCH(QByteArray, bytes);
        compareReaders(bytes);
    }

    // A list reply reads as a whole or not at all, the same through both parsers.
    void listReplies_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count"); // -1: refused
        QTest::newRow("two categories") << QByteArray(R"([{"Id":"c1","Products":[{"Id":"p1"}]},{"Id":"c2"}])") << 2;
        QTest::newRow("empty list") << QByteArray("[]") << 0;
        // The second Id is a number where a text is needed. One such entry refuses the whole
        // reply, so the result is not a list of one.
        QTest::newRow("one entry unreadable") << QByteArray(R"([{"Id":"c1"},{"Id":3}])") << -1;
        QTest::newRow("not a list") << QByteArray(R"({"Id":"c1"})") << -1;
        QTest::newRow("not JSON") << QByteArray("[{") << -1;
        QTest::newRow("with a byte order mark") << QByteArray("\xEF\xBB\xBF[{\"Id\":\"c1\"}]") << 1;
    }

    void listReplies() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        const auto list = Json::readReplyList<ProductCategoryModel>(Json::bytesOf(bytes));
        // Mapping a refusal to -1 keeps it apart from an empty list, which counts 0.
        QCOMPARE(list ? int(list->size()) : -1, count);
    }

    // A list read in parts on several threads gives what the whole reading gives, refusals included; the
    // entries' bytes parsed in place (a buffer with room after them) or copied.
    void listInPartsSameAsWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The list and the entry's object take two levels, so these brackets bring the entry
        // exactly to kMaxJsonDepth. The last row wraps them in one more pair and goes one past it.
        // An entry parsed by itself must still be held to the depth it has within the reply.
        const QByteArray deep = QByteArray(kMaxJsonDepth - 2, '[') + QByteArray(kMaxJsonDepth - 2, ']');
        QTest::newRow("texts holding brackets, commas and quotes") << trickyCatalogue(3);
        QTest::newRow("more entries than threads") << trickyCatalogue(40);
        QTest::newRow("white space everywhere") << QByteArray(" \n[ {\"Id\":\"c1\"} ,\t{\"Id\":\"c2\"}\r\n] \n");
        QTest::newRow("one entry") << QByteArray(R"([{"Id":"c1","Products":[{"Id":"p1"}]}])");
        QTest::newRow("empty list") << QByteArray("[ ]");
        QTest::newRow("trailing comma") << QByteArray(R"([{"Id":"c1"},])");
        QTest::newRow("leading comma") << QByteArray(R"([,{"Id":"c1"}])");
        QTest::newRow("two commas") << QByteArray(R"([{"Id":"c1"},,{"Id":"c2"}])");
        QTest::newRow("bytes between entries") << QByteArray(R"([{"Id":"c1"} x,{"Id":"c2"}])");
        QTest::newRow("bytes after the list") << QByteArray(R"([{"Id":"c1"}] 2)");
        QTest::newRow("a second list after it") << QByteArray(R"([{"Id":"c1"}][{"Id":"c2"}])");
        QTest::newRow("an entry that is not an object") << QByteArray(R"([{"Id":"c1"},3])");
        QTest::newRow("a list of lists") << QByteArray(R"([[{"Id":"c1"}]])");
        QTest::newRow("an entry that does not read") << QByteArray(R"([{"Id":"c1"},{"Id":3}])");
        QTest::newRow("unclosed") << QByteArray(R"([{"Id":"c1"},{"Id":"c2")");
        QTest::newRow("brackets crossed") << QByteArray(R"([{"Id":"c1"]})");
        QTest::newRow("invalid UTF-8 in the second entry") << QByteArray("[{\"Id\":\"c1\"},{\"Id\":\"\xC3\x28\"}]");
        QTest::newRow("integer past 64 bits in an entry") << QByteArray(R"([{"Id":"c1"},{"Id":"c2","SortOrder":99999999999999999999}])");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[{\"Id\":\"c1\"},{\"Id\":\"c2\"}]");
        QTest::newRow("key twice in an entry") << QByteArray(R"([{"Id":"a","Id":"b"},{"Id":"c","Id":null}])");
        QTest::newRow("deepest allowed entry") << (R"([{"Id":"c1"},{"Id":"c2","Extra":)" + deep + "}]");
        QTest::newRow("entry one level too deep") << (R"([{"Id":"c1"},{"Id":"c2","Extra":[)" + deep + "]}]");
    }
    void listInPartsSameAsWhole() {
        QFETCH(QByteArray, bytes);
        const std::string_view view = Json::bytesOf(bytes);
        // Reading in one piece supplies the expected text, refusals included, so the rows carry no
        // expected value.
        const QString whole = listShown(Json::readJson(view, Json::ListReader<ProductCategoryModel>{}));
        // The copy shares its buffer with bytes until reserve() gives it one of its own, so view
        // still points at the untouched original. The new buffer has at least 256 bytes beyond the
        // text.
        QByteArray roomy = bytes;
        roomy.reserve(bytes.size() + 256);
        // The structural pass over the whole and over ranges cut at every few bytes.
        for (const int parts : {1, 3, 8, 40}) {
            // The first call reports no room after the bytes and the second passes the capacity of
            // the whole buffer, text included. With 40 parts, short inputs have far more parts
            // than entries.
            QCOMPARE(listShown(Json::readReplyList<ProductCategoryModel>(view, 0, 0, kMaxJsonDepth, parts)), whole);
            QCOMPARE(listShown(Json::readReplyList<ProductCategoryModel>(
                         Json::bytesOf(roomy), std::size_t(roomy.capacity()), 0, kMaxJsonDepth, parts)),
                     whole);
        }
    }

    // What is made of each record is made in the list's order, whether the reply is read in parts or whole.
    void eachRecordMadeInto_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("read in parts") << trickyCatalogue(40);
        QTest::newRow("read whole (byte order mark)") << ("\xEF\xBB\xBF" + trickyCatalogue(40));
    }
    void eachRecordMadeInto() {
        QFETCH(QByteArray, bytes);
        // The callback receives each category as an rvalue and its return value becomes the list
        // element, so ids is a list of texts. A category without an id would show as an empty text
        // and fail the comparison below.
        const auto ids = Json::readReplyListAs<ProductCategoryModel>(
            Json::bytesOf(bytes), 0, [](ProductCategoryModel &&category) { return category.id.value_or(QString()); },
            0, kMaxJsonDepth, 8);
        QVERIFY(ids && ids->size() == 40);
        // Position 17 must hold "c17", so joining the parts in the order their threads finish
        // would fail here.
        for (int c = 0; c < 40; ++c) QCOMPARE(ids->at(std::size_t(c)), QStringLiteral("c%1").arg(c));
    }

    // The entries found are exactly the list's own, whatever their texts hold; bytes that are not a list of
    // objects have none (and are read whole).
    void listEntriesAreTheListsOwn_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count"); // -1: none found
        QTest::newRow("texts holding the list's punctuation") << trickyCatalogue(40) << 40;
        // An empty list is found and has no entries, which differs from finding no list at all.
        QTest::newRow("empty list") << QByteArray(" [ ] ") << 0;
        QTest::newRow("trailing comma") << QByteArray("[{},]") << -1;
        QTest::newRow("an entry that is not an object") << QByteArray("[{},3]") << -1;
        QTest::newRow("a list of lists") << QByteArray("[[{}]]") << -1;
        QTest::newRow("bytes after the list") << QByteArray("[{}] 2") << -1;
        QTest::newRow("unclosed") << QByteArray("[{},{}") << -1;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[{}]") << -1;
        QTest::newRow("invalid UTF-8") << QByteArray("[{\"a\":\"\xC3\x28\"}]") << -1;
    }
    void listEntriesAreTheListsOwn() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        const auto entries = Json::listEntries(Json::bytesOf(bytes));
        QCOMPARE(entries ? int(entries->size()) : -1, count);
        // Cut into ranges (at braces that may lie inside texts), the pass finds the same entries, or entries of
        // which one does not parse: a reader then reads the reply whole.
        for (int parts = 2; parts <= 64; ++parts) {
            const auto cut = Json::listEntries(Json::bytesOf(bytes), parts);
            // Also true when neither pass found a list.
            if (cut == entries) continue;
            // Differing entries are acceptable only if at least one is not valid JSON, since that
            // is what tells a reader to start over on the whole reply. Finding nothing where the
            // uncut pass found entries fails, and so do wrong entries that all parse, as nothing
            // would give them away.
            QVERIFY2(cut && std::any_of(cut->begin(), cut->end(), [](std::string_view entry) {
                         return !parseJson(entry);
                     }),
                     qPrintable(QStringLiteral("%1 parts").arg(parts)));
        }

        // The text },{ in the first entry and the list nested in the second must not split them,
        // so three entries come out, without the white space around them.
        const QByteArray some = " [ {\"a\":\"},{\"} , {\"b\":[{},{}]},{} ] ";
        const std::vector<std::string_view> expected = {"{\"a\":\"},{\"}", "{\"b\":[{},{}]}", "{}"};
        // An empty optional becomes an empty vector, so finding no list fails as an ordinary
        // mismatch.
        QCOMPARE(Json::listEntries(Json::bytesOf(some)).value_or(std::vector<std::string_view>{}), expected);
    }

    // Texts that repeat across a reply's products are held once, through either parser; the values stay the same.
    void repeatedTextsOfOneReplyShareOneCopy_data() {
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("fast parser") << QByteArray();
        QTest::newRow("nlohmann (byte order mark)") << QByteArray("\xEF\xBB\xBF");
    }
    void repeatedTextsOfOneReplyShareOneCopy() {
        QFETCH(QByteArray, prefix);
        // All three products share the category id. The first two also share the colour and the
        // plate order id, while p3 has another colour and no plate order id.
        const QByteArray bytes =
            prefix + R"([{"Id":"c1","Products":[)"
                     R"({"Id":"p1","ProductCategoryId":"c1","ProductCategoryColor":"#1383F1","DefaultPlateOrderId":"po"},)"
                     R"({"Id":"p2","ProductCategoryId":"c1","ProductCategoryColor":"#1383F1","DefaultPlateOrderId":"po"},)"
                     R"({"Id":"p3","ProductCategoryId":"c1","ProductCategoryColor":"#F9A216"}]}])";
        const auto list = Json::readReplyList<ProductCategoryModel>(Json::bytesOf(bytes));
        QVERIFY(list && list->size() == 1);
        const auto &products = *list->front().products;
        QCOMPARE(*products[2]->productCategoryId, QStringLiteral("c1"));
        QCOMPARE(*products[2]->productCategoryColor, QStringLiteral("#F9A216"));
        // QString shares its buffer between copies, so equal pointers mean one stored text, where
        // two separately built strings would differ even with equal content. constData() is used
        // because data() on a non-const string would detach it and spoil the check.
        QCOMPARE(products[0]->productCategoryId->constData(), products[2]->productCategoryId->constData());
        QCOMPARE(products[0]->productCategoryColor->constData(), products[1]->productCategoryColor->constData());
        QCOMPARE(products[0]->defaultPlateOrderId->constData(), products[1]->defaultPlateOrderId->constData());
        // A key that is left out must stay unset and not pick up the "po" of the products before
        // it.
        QVERIFY(!products[2]->defaultPlateOrderId);
    }
};

QTEST_GUILESS_MAIN(TestFastReader)
#include "tst_fast_reader.moc"

// Text placed into a request path stays one segment on its way to the server.
#include <QtTest>

#include "api_client.h"
#include "path_segment.h"

// Feeds a table of texts to pathSegment, puts each accepted segment behind a fixed request path
// through buildRequestUrl, and compares the encoded path that comes out with the expected one. A
// null path in a row marks a text that must be refused, so one function covers both outcomes and
// stops early for the refused ones.
class TestPathSegment : public QObject {
    Q_OBJECT

private slots:
    void oneSegment_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path"); // as the request address carries it; null: not sent at all
        QTest::newRow("plain") << "Pap" << "/Customer/GetByText/Pap";
        QTest::newRow("space") << "Nikos P" << "/Customer/GetByText/Nikos%20P";
        QTest::newRow("query mark") << "x?lng=9" << "/Customer/GetByText/x%3Flng%3D9";
        QTest::newRow("fragment mark") << "#1" << "/Customer/GetByText/%231";
        QTest::newRow("percent") << "50%" << "/Customer/GetByText/50%25";
        QTest::newRow("Greek") << "Ελλάδα" << "/Customer/GetByText/%CE%95%CE%BB%CE%BB%CE%AC%CE%B4%CE%B1";
        QTest::newRow("slash") << "a/b" << "/Customer/GetByText/a%2Fb";
        QTest::newRow("climbing out") << "../../User/CashierLogout" << "/Customer/GetByText/..%2F..%2FUser%2FCashierLogout";
        QTest::newRow("dot dot") << ".." << QString();
        QTest::newRow("dot") << "." << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void oneSegment() {
        QFETCH(QString, text);
        QFETCH(QString, path);
        const auto segment = pathSegment(text);
        QCOMPARE(segment.has_value(), !path.isNull());
        if (!segment) return;
        const QUrl url = buildRequestUrl(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("Customer/GetByText/") + *segment,
                                         std::nullopt);
        // The fully encoded form keeps %2F apart from a real slash. A fully decoded path would
        // read a/b both for one segment and for two.
        QCOMPARE(url.path(QUrl::FullyEncoded), path);
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
    }
};

QTEST_MAIN(TestPathSegment)
#include "tst_path_segment.moc"

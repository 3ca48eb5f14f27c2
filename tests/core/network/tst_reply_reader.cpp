// Large replies read off the window's thread, against a real local server: the records are built on a worker
// and handed back on the caller's thread, and the replies the services counted as failed stay failed.
#include <QThread>
#include <QtTest>

#include "api_client.h"
#include "auth_state_manager.h"
#include "reply_reader.h"
#include "order_model.h"
#include "table_model.h"
#include "test_server.h"
#include "test_support.h"

// Checks reply_reader in two ways: with replies fetched through apiClient from a local scripted
// server, and with ClientResponseModel values filled in by hand. In both cases the raw bytes go
// into a read coroutine, and the tests look at which thread did the work, in which order results
// came back, and whether a result came back at all. The server address has to be set in
// initTestCase before fetch() can reach anything.
class TestReplyReader : public QObject {
    Q_OBJECT

    TestServer server;

    // Asks for the body to be deferred, which leaves the bytes in the response for reply_reader to
    // parse. The request path is relative and relies on the address set in initTestCase.
    static QCoro::Task<ClientResponseModel> fetch() {
        ApiOptions options;
        options.deferBody = true;
        co_return co_await apiClient(QStringLiteral("get"), QStringLiteral("TableCategory/GetAll"), std::move(options));
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(server.start() != 0);
        ServiceLocator::get<AuthStateManager>()->setApiUrl(server.baseUrl());
    }

    void recordsAreBuiltOnAWorkerAndHandedBack() {
        server.on("GET", "TableCategory/GetAll",
                  ScriptedReply::text(R"([{"Id":"hall","Tables":[{"Id":"t-1","TableStatus":1}]}])", 200,
                                      "application/json"));
        // Both pointers are filled while the coroutine runs and compared after waitFor has
        // returned. One is set inside the reader, the other after the co_await, so together they
        // show where the work ran and where the caller went on.
        QThread *readOn = nullptr;
        QThread *resumedOn = nullptr;
        // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame,
        // so the closure has a name and outlives the wait.
        auto read = [&](ClientResponseModel response) -> QCoro::Task<std::optional<std::vector<TableCategoryModel>>> {
            const auto reader = [&](const auto &root) {
                readOn = QThread::currentThread();
                return Json::ListReader<TableCategoryModel>{}(root);
            };
            auto categories = co_await reply_reader::readOffThread(std::move(response), reader);
            resumedOn = QThread::currentThread();
            co_return categories;
        };
        auto response = QCoro::waitFor(fetch());
        QVERIFY(response.ok());
        QVERIFY(response.data->body.is_null()); // nothing parsed on this thread
        const auto categories = QCoro::waitFor(read(std::move(response)));
        QVERIFY(categories);
        QCOMPARE(categories->size(), std::size_t(1));
        QCOMPARE(categories->front().tables->front().id, QString("t-1"));
        QVERIFY(readOn);
        QVERIFY(readOn != QThread::currentThread());
        QCOMPARE(resumedOn, QThread::currentThread());
    }

    // Replies hand their records over in the order they arrived, however long each takes to read: a table
    // reloaded twice ends with the later reply.
    void recordsAreHandedOverInArrivalOrder() {
        QByteArray large = "[";
        // Twenty thousand entries against a single one in the second reply: without ordering, the
        // short reply would be expected to finish first.
        for (int n = 0; n < 20000; ++n) large += (n ? "," : "") + QByteArray(R"({"Id":"a)") + QByteArray::number(n) + "\"}";
        large += "]";
        const auto responseOf = [](const QByteArray &body) {
            ClientResponseModel response;
            response.data = HttpReply{.status = 200, .headers = {}, .body = {}, .rawBody = body, .declaredJson = true};
            return response;
        };
        QStringList handed;
        auto read = [&](ClientResponseModel response, QString name) -> QCoro::Task<> {
            auto categories = co_await reply_reader::readList<TableCategoryModel>(std::move(response));
            // The name is added only when the list was read, so a failed read would also keep the
            // count from reaching 2.
            if (categories) handed.append(name);
        };
        // A QCoro task starts running when it is called, so the order of these two calls is the
        // arrival order. Neither is waited for by itself; QTRY_COMPARE turns the event loop until
        // both have resumed.
        auto first = read(responseOf(large), QStringLiteral("first"));
        auto second = read(responseOf(R"([{"Id":"b"}])"), QStringLiteral("second"));
        QTRY_COMPARE(handed.size(), 2);
        QCOMPARE(handed, QStringList({"first", "second"}));
    }

    void failedRepliesReadAsNothing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("read");
        const QByteArray list = R"([{"Id":"hall"}])";
        QTest::newRow("a list") << 200 << list << QByteArray("application/json") << true;
        QTest::newRow("a list with a byte order mark") << 200 << ("\xEF\xBB\xBF" + list) << QByteArray("application/json") << true;
        QTest::newRow("a failed reply") << 500 << list << QByteArray("application/json") << false;
        QTest::newRow("not declared as JSON") << 200 << list << QByteArray("text/plain") << false;
        QTest::newRow("empty") << 204 << QByteArray() << QByteArray() << false;
        QTest::newRow("not JSON") << 200 << QByteArray("[{") << QByteArray("application/json") << false;
        // 0xC3 opens a two-byte UTF-8 sequence and 0x28 cannot continue one. Brackets and quotes
        // still balance, so the encoding is the only thing wrong with this body.
        QTest::newRow("invalid UTF-8") << 200 << QByteArray("[{\"Id\":\"\xC3\x28\"}]") << QByteArray("application/json") << false;
        QTest::newRow("not a list") << 200 << QByteArray(R"({"Id":"hall"})") << QByteArray("application/json") << false;
    }
    void failedRepliesReadAsNothing() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, read);
        server.on("GET", "TableCategory/GetAll", ScriptedReply::text(body, status, contentType));
        auto response = QCoro::waitFor(fetch());
        const auto categories = QCoro::waitFor(reply_reader::readList<TableCategoryModel>(std::move(response)));
        QCOMPARE(categories.has_value(), read);
    }

    // A list's entry count is the reply's word: 30 MB of small values name fifteen million entries, and orders
    // are large records. Whole or nested, in parts or not, such a reply reads as a failed one, and it ends.
    void countsDoNotDecideWhatIsReserved_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("nested");
        // Fills the body up to 31,457,280 bytes with two-byte "0," pairs, which makes about 15.7
        // million entries. The last "0" follows the final comma, so the text stays valid JSON and
        // cannot be turned down for its syntax.
        const auto values = [](const QByteArray &head, const QByteArray &tail) {
            QByteArray body = head;
            body.reserve(30 * 1024 * 1024 + head.size() + tail.size());
            while (body.size() < 30 * 1024 * 1024) body += "0,";
            return body + "0" + tail;
        };
        QTest::newRow("the list") << values("[", "]") << false;
        QTest::newRow("a list in the first entry") << values(R"([{"Id":"o-1","OrderProducts":[)", "]}]") << false;
        // The long list sits in the second category, behind a small one that reads well, so the
        // failure has to spread from a later entry to the whole reply.
        QTest::newRow("a list in an entry read in parts")
            << values(R"([{"Id":"hall"},{"Id":"patio","Tables":[)", "]}]") << true;
    }
    void countsDoNotDecideWhatIsReserved() {
        QFETCH(QByteArray, body);
        QFETCH(bool, nested);
        ClientResponseModel response;
        response.data = HttpReply{.status = 200, .rawBody = body, .declaredJson = true};
        // The flag picks the record type: the first two bodies are read as orders, the third as
        // table categories, whose Tables list carries the numbers.
        if (nested) {
            const auto categories = QCoro::waitFor(reply_reader::readList<TableCategoryModel>(std::move(response)));
            QVERIFY(!categories);
        } else {
            const auto orders = QCoro::waitFor(reply_reader::readList<OrderModel>(std::move(response)));
            QVERIFY(!orders);
        }
    }

    // Whatever a reader throws ends the read as a failed reply, on the caller's thread.
    void aThrowingReaderIsAFailedReply_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("memory") << 0;
        QTest::newRow("anything else") << 1;
    }
    void aThrowingReaderIsAFailedReply() {
        QFETCH(int, kind);
        ClientResponseModel response;
        response.data = HttpReply{.status = 200, .rawBody = R"([{"Id":"hall"}])", .declaredJson = true};
        // The return type has to be written out, since the body has no return statement to deduce
        // it from. std::runtime_error does not derive from std::bad_alloc, so handling memory
        // failure alone would pass the first row and not the second.
        auto read = reply_reader::readBodyOffThread(std::move(response), [kind](const QByteArray &) -> std::optional<int> {
            if (kind == 0) throw std::bad_alloc();
            throw std::runtime_error("reader");
        });
        // An exception that came out of waitFor would fail the test too, so this line asks for an
        // empty result and for nothing thrown.
        QVERIFY(!QCoro::waitFor(std::move(read)));
    }
};

QTEST_GUILESS_MAIN(TestReplyReader)
#include "tst_reply_reader.moc"

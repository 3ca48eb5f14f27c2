// Fault reports reach the endpoint named by the data source name; with none set nothing is sent.
#include <QtTest>

#include "error_reporting_client.h"
#include "test_server.h"

class TestErrorReporting : public QObject {
    Q_OBJECT
private slots:
    void sendsToTheEndpoint() {
        TestServer server;
        QVERIFY(server.start());
        server.on("POST", "report", ScriptedReply::empty(200));
        HttpErrorReporter reporter(server.baseUrl() + "/report");
        QVERIFY(reporter.isEnabled());
        reporter.report("uncaught", "boom");
        QCOMPARE(server.count("report"), 1);
        const auto body = server.lastRequest("report")->json();
        QCOMPARE(body["kind"], "uncaught");
        QCOMPARE(body["message"], "boom");
    }

    void noEndpointReportsNothing() {
        HttpErrorReporter reporter(QString{});
        QVERIFY(!reporter.isEnabled());
        reporter.report("uncaught", "boom"); // must return at once without a network call
        ErrorReportingClient::start();
        QVERIFY(!ErrorReportingClient::isStarted());
    }

    void unreachableEndpointDoesNotHang() {
        HttpErrorReporter reporter("http://127.0.0.1:1/report");
        QElapsedTimer t;
        t.start();
        reporter.report("fatal", "x");
        QVERIFY(t.elapsed() < 3500);
    }
};

QTEST_GUILESS_MAIN(TestErrorReporting)
#include "tst_error_reporting.moc"

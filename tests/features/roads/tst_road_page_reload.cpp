// The catalogue's request goes unanswered while a cashier works, in the real window, by taps and a pull only:
// the takeaway catalogue that cannot load ends its loader and says so, and once the back-end answers again,
// pulling the page down loads it.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using namespace Steps;

namespace {
bool isNarrow() { return RoadDriver::narrowFromEnvironment(); }
} // namespace

class TestRoadPageReload : public QObject {
    Q_OBJECT

    RoadDriver driver;
    bool down = false;
    QByteArray catalogue; // the demo's catalogue, as it answers it

    // The catalogue's request goes unanswered while the back-end is down: the connection drops.
    void serveCatalogueUnlessDown() {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(driver.backend().baseUrl() + QStringLiteral("/ProductCategory/GetAll?lng=1")));
        request.setRawHeader("Authorization", "Bearer " + DemoBackend::accessToken().toUtf8());
        QNetworkReply *reply = manager.get(request);
        QTRY_VERIFY(reply->isFinished());
        catalogue = reply->readAll();
        delete reply;
        QVERIFY(catalogue.startsWith('['));
        driver.backend().server().onPrefix(QStringLiteral("GET"), QStringLiteral("ProductCategory/GetAll"),
                                           [this](const RecordedRequest &) {
                                               return down ? ScriptedReply::dropped()
                                                           : ScriptedReply::text(catalogue, 200, "application/json");
                                           });
    }

    // A finger pulls the item down from its upper quarter by 300 pixels (the page follows it less and less past its
// top), held still before it lifts.
    void pullDown(QQuickItem *item) {
        static QPointingDevice *finger = QTest::createTouchDevice();
        QQuickWindow *window = driver.window();
        const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 4)).toPoint();
        QTest::touchEvent(window, finger).press(0, from, window);
        for (int dy = 15; dy <= 300; dy += 15) {
            QTest::qWait(16);
            QTest::touchEvent(window, finger).move(0, from + QPoint(0, dy), window);
        }
        QTest::qWait(120);
        QTest::touchEvent(window, finger).release(0, from + QPoint(0, 300), window);
    }

private slots:
    void initTestCase() {
        QVERIFY2(driver.open(RoadDriver::windowFromEnvironment()), qPrintable(driver.error()));
        QVERIFY2(driver.signIn(), qPrintable(driver.error()));
    }

    void catalogueLoadsAgainOncePulled() {
        RUN_ROAD(driver, (Road{shown("TableCategoriesView"), quiet()}));
        serveCatalogueUnlessDown();
        down = true;
        Road enter;
        if (isNarrow())
            enter << until(QStringLiteral("the takeaway bar is shown"),
                           [](RoadDriver &d) { return d.byName(QStringLiteral("takeawayEntry_1")) && !d.popupOpen(); },
                           [](RoadDriver &d) {
                               if (QQuickItem *entry = d.byName(QStringLiteral("drawerEntry_1"))) d.tap(entry);
                               else if (QQuickItem *menu = d.byName(QStringLiteral("appBarLeading"))) d.tap(menu);
                           })
                  << tap("takeawayEntry_1");
        else
            enter << tap("topnavEntry_1");
        // No loader left spinning: the page says it failed and offers itself to be pulled.
        enter << shown("catalogueReload") << shownText(QStringLiteral("This action cannot be completed"))
              << check(QStringLiteral("no loader shows"), [](RoadDriver &d) { return !d.byName(QStringLiteral("loaderRing")); });
        RUN_ROAD(driver, enter);

        down = false;
        driver.forgetRequests();
        QQuickItem *page = driver.byName(QStringLiteral("catalogueReload"));
        QVERIFY(page);
        pullDown(page);
        RUN_ROAD(driver, (Road{shown("category_pc-drinks"), gone("catalogueReload")}));
        QVERIFY(driver.count(QStringLiteral("ProductCategory/GetAll")) >= 1);
    }
};

QTEST_MAIN(TestRoadPageReload)
#include "tst_road_page_reload.moc"

// Choosing a language in the settings drawer changes every text at once: the top navigation on a wide window
// and the bottom bar on a narrow one, without a restart. The real root view against the demo back-end, driven
// by taps only.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_router.h"
#include "demo_backend.h"
#include "test_support.h"

class TestLanguageSwitch : public QObject {
    Q_OBJECT

    DemoBackend m_backend;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    // Screens on the router's stack and popups in the overlay are visual children only.
    static QQuickItem *findBy(QQuickItem *from, const std::function<bool(QQuickItem *)> &match) {
        if (match(from)) return from;
        for (QQuickItem *child : from->childItems())
            if (QQuickItem *found = findBy(child, match)) return found;
        return nullptr;
    }
    static bool showing(QQuickItem *item) {
        if (!item->isVisible() || item->width() <= 0 || item->opacity() <= 0) return false;
        return true;
    }
    QQuickItem *root() const {
        QQuickItem *top = m_window->contentItem();
        while (top->parentItem()) top = top->parentItem();
        return top;
    }
    QQuickItem *named(const QString &name) {
        QQuickItem *found = nullptr;
        QTest::qWaitFor([&] {
            found = findBy(root(), [&](QQuickItem *i) { return i->objectName() == name && showing(i); });
            return found != nullptr;
        }, 5000);
        if (!found) qWarning() << "not shown:" << name;
        return found;
    }
    QQuickItem *withText(const QString &text) {
        QQuickItem *found = nullptr;
        QTest::qWaitFor([&] {
            // The last match in tree order is the one on top (an open popup lies over the control it belongs to).
            found = nullptr;
            findBy(root(), [&](QQuickItem *i) {
                if (showing(i) && i->property("text").toString() == text) found = i;
                return false;
            });
            return found != nullptr;
        }, 5000);
        if (!found) qWarning() << "no text shown:" << text;
        return found;
    }
    // Taps where the item rests, once a drawer or popup has finished sliding it in.
    void tap(QQuickItem *target) {
        QVERIFY(target);
        QPointF last(-1e9, -1e9);
        int stillFor = 0;
        QVERIFY(QTest::qWaitFor([&] {
            const QPointF now = target->mapToScene(QPointF(0, 0));
            stillFor = now == last ? stillFor + 1 : 0;
            last = now;
            QTest::qWait(40);
            return stillFor >= 4;
        }, 5000));
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }
    void type(const QString &text) {
        for (const QChar ch : text) QTest::keyClick(m_window, ch.toLatin1());
    }
    // The texts shown inside an item, in tree order.
    static QStringList texts(QQuickItem *item) {
        QStringList list;
        if (!showing(item)) return list;
        const QVariant text = item->property("text");
        if (text.isValid() && !text.toString().isEmpty() && item->metaObject()->indexOfProperty("font") >= 0)
            list << text.toString();
        for (QQuickItem *child : item->childItems()) list << texts(child);
        return list;
    }

    void signIn() {
        QQuickItem *choice = named(QStringLiteral("apiUrlChoice"));
        QVERIFY(choice);
        QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 1)));
        tap(named(QStringLiteral("apiUrlNewField")));
        QTest::keySequence(m_window, QKeySequence::SelectAll);
        type(m_backend.baseUrl());
        tap(named(QStringLiteral("apiUrlSubmit")));
        QVERIFY(named(QStringLiteral("pinKeyboard")));
        for (const QString &digit : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
            tap(named(QStringLiteral("pinKey_") + digit));
        QTRY_COMPARE_WITH_TIMEOUT(AppRouter::instance().currentPage(), QStringLiteral("AppView"), 10000);
    }

    // Through the settings drawer, opened by the button of the wide top navigation or of the narrow app bar.
    void chooseLanguage(const QString &settingsButton, const QString &label) {
        tap(named(settingsButton));
        tap(named(QStringLiteral("endDrawerLanguageBox")));
        tap(withText(label));
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        TestSupport::clearStorage();
        m_backend.start();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        prepareEngine(*m_engine);
        m_engine->load(rootViewUrl());
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        signIn();
    }

    void topNavigationFollowsTheSwitch() {
        QQuickItem *receipts = named(QStringLiteral("topnavEntry_6"));
        QVERIFY(receipts);
        QTRY_VERIFY(texts(receipts).contains(QStringLiteral("Receipts")));

        chooseLanguage(QStringLiteral("topnavSettings"), QString::fromUtf8("ΕΛΛΗΝΙΚΑ"));
        receipts = named(QStringLiteral("topnavEntry_6"));
        QTRY_VERIFY2(texts(receipts).contains(QString::fromUtf8("Αποδείξεις")), qPrintable(texts(receipts).join('|')));
        QQuickItem *tools = named(QStringLiteral("topnavEntry_9"));
        QVERIFY(tools);
        QTRY_VERIFY2(texts(tools).contains(QString::fromUtf8("Εργαλεία")), qPrintable(texts(tools).join('|')));
        // The modes keep their English names in every language.
        QTRY_VERIFY(texts(named(QStringLiteral("topnavEntry_1"))).contains(QStringLiteral("Takeaway")));
    }

    void bottomBarFollowsTheSwitch_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("entries");
        // Greek is on from the wide window's switch.
        QTest::newRow("en") << QStringLiteral("ENGLISH") << QStringList{QStringLiteral("TABLES"), QStringLiteral("CATALOGUE")};
        QTest::newRow("el") << QString::fromUtf8("ΕΛΛΗΝΙΚΑ")
                            << QStringList{QString::fromUtf8("ΤΡΑΠΕΖΙΑ"), QString::fromUtf8("ΚΑΤΑΛΟΓΟΣ")};
    }
    void bottomBarFollowsTheSwitch() {
        QFETCH(QString, label);
        QFETCH(QStringList, entries);
        m_window->resize(600, 900);
        QVERIFY(named(QStringLiteral("bottomNavigationBar")));
        chooseLanguage(QStringLiteral("appBarSettings"), label);
        QQuickItem *bar = named(QStringLiteral("bottomNavigationBar"));
        QVERIFY(bar);
        for (const QString &entry : entries)
            QTRY_VERIFY2(texts(bar).contains(entry), qPrintable(texts(bar).join('|')));
    }

    void cleanupTestCase() {
        m_engine.reset();
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"

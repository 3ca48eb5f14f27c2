// Qt Quick Test runner: the screens run against the real stores with stand-in platform services.
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include "app_main.h"
#include "demo_backend.h"
#include "test_support.h"

class QuickSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        TestSupport::initApp();
        m_backend = std::make_unique<DemoBackend>();
        m_backend->start();
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        prepareEngine(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("demoServerUrl"), m_backend->baseUrl());
    }
    // Each file's window goes after its event loop has ended, and what its popups and temporary objects leave
    // for a later deletion would stay undeleted at exit: it goes now, while the engine still lives.
    void cleanupTestCase() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    std::unique_ptr<DemoBackend> m_backend;
};

QUICK_TEST_MAIN_WITH_SETUP(pelmora, QuickSetup)

#include "quick_test_main.moc"

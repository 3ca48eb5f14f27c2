#include "app_main.h"

#include <QQuickStyle>

#include "app_fonts.h"
#include "auth_utils.h"
#include "error_reporting_client.h"
#include "lang.h"
#include "platform_services.h"
#include "raised_shadow.h"
#include "setup.h"

void prepareEngine(QQmlEngine &engine) {
    // Qt 6.4 has no default "qrc:/qt/qml" import path; the module lives at qrc:/App.
    engine.addImportPath(QStringLiteral("qrc:/"));
    app_fonts::load();
    raised_shadow::install(engine);
    // The language chosen on this machine is in force before the first frame, so that the start screen does not
    // flash English; with none, English, since money and dates would otherwise follow the machine's locale.
    // The start screen reads the same choice again into the application store.
    const LanguageListModel stored = auth_utils::getLang();
    if (stored.id && stored.code) Lang::instance().load(stored.code->toLower());
    else if (!Lang::instance().isLoaded()) Lang::instance().load(QStringLiteral("en"));
}

QUrl rootViewUrl() { return QUrl(QStringLiteral("qrc:/App/Main.qml")); }

QQmlApplicationEngine *startApplication() {
    setup();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    PlatformServices::instance().wakeLock()->enable();
    ErrorReportingClient::start();

    auto *engine = new QQmlApplicationEngine();
    prepareEngine(*engine);
    engine->load(rootViewUrl());
    return engine;
}

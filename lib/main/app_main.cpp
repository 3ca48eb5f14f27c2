#include "app_main.h"

#include <QQuickStyle>

#include "app_fonts.h"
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
    // The frame's first build loads English: until then money and dates would follow the machine's locale.
    // A stored language replaces it when the start screen reads the preferences.
    if (!Lang::instance().isLoaded()) Lang::instance().load(QStringLiteral("en"));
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

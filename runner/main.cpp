// pelmorav3: opens the one main window and hosts the platform services; all application code lives in App.
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <memory>

#include "app_main.h"
#include "first_frame_probe.h"
#include "platform_registration.h"

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    installStartupPhaseProbe(&app);
    QGuiApplication::setApplicationName(QStringLiteral("pelmorav3"));
    QGuiApplication::setOrganizationName(QStringLiteral("Pelmora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pelmora v3"));
    // The desktop matches the window to its menu entry (pelmorav3.desktop) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("pelmorav3"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pelmorav3.png")));
    // Closing the main window ends the application.
    QGuiApplication::setQuitOnLastWindowClosed(true);

    registerPlatformServices(PlatformServices::instance());
    std::unique_ptr<QQmlApplicationEngine> engine(startApplication());
    if (engine->rootObjects().isEmpty()) return 1;
    installFirstFrameProbe(qobject_cast<QQuickWindow *>(engine->rootObjects().first()));
    return app.exec();
}

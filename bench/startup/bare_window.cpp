// The baseline: a bare Qt Quick Controls window in the Material style with one label, measured like pelmorav3.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include "first_frame_probe.h"

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    installStartupPhaseProbe(&app);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Controls.Material\n"
                    "ApplicationWindow { width: 1280; height: 800; visible: true; "
                    "Label { anchors.centerIn: parent; text: \"bare\" } }");
    if (engine.rootObjects().isEmpty()) return 1;
    installFirstFrameProbe(qobject_cast<QQuickWindow *>(engine.rootObjects().first()));
    return app.exec();
}

// The baseline: a bare Qt Quick window with one text, measured like pelmorav3.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "first_frame_probe.h"

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 800; visible: true; "
                    "Text { anchors.centerIn: parent; text: \"bare\" } }");
    if (engine.rootObjects().isEmpty()) return 1;
    installFirstFrameProbe(qobject_cast<QQuickWindow *>(engine.rootObjects().first()));
    return app.exec();
}

import QtQuick
import QtQuick.Controls
import App

// The screens of the router's stack. AppRouter decides every change; this view only follows it.
StackView {
    id: view
    objectName: "router"

    // The router's stack is shown once the window has drawn its first frame; changes before that are in it.
    property bool ready: false

    Connections {
        target: AppRouter
        enabled: view.ready
        function onPushed(url, properties) { view.push(url, properties) }
        function onPopped() { view.pop() }
        function onReplacedAll(url, properties) { view.replace(null, url, properties) }
    }

    Component.onCompleted: AppRouter.afterFirstFrame(view.Window.window, function() {
        const pages = AppRouter.pages()
        for (let i = 0; i < pages.length; ++i)
            view.push(pages[i].url, pages[i].properties, StackView.Immediate)
        view.ready = true
    })
}

import QtQuick
import QtQuick.Controls
import App

// The screens of the router's stack. AppRouter decides every change; this view only follows it.
StackView {
    id: view
    objectName: "router"

    Connections {
        target: AppRouter
        function onPushed(url, properties) { view.push(url, properties) }
        function onPopped() { view.pop() }
        function onReplacedAll(url, properties) { view.replace(null, url, properties) }
    }

    Component.onCompleted: {
        const pages = AppRouter.pages()
        for (let i = 0; i < pages.length; ++i)
            view.push(pages[i].url, pages[i].properties, StackView.Immediate)
    }
}

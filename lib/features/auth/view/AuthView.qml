import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The sign-in page at "/auth" and "/login": the logo and, after an error, the wrong-PIN banner. The route
// guard opens it with loginType "login" (large logo); a passed health check with "/login" (small logo).
GuestScaffold {
    id: authView
    objectName: "authView"

    property string loginType: "login"

    LoaderWidget {
        visible: AuthViewModel.isLoading
        anchors.centerIn: parent
        color: Theme.onPrimary
    }

    ColumnLayout {
        visible: !AuthViewModel.isLoading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 20
        spacing: 0

        Image {
            objectName: "authLogo"
            readonly property bool large: authView.loginType === "login"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: large ? 200 : 120
            Layout.preferredHeight: large ? 100 : 50
            source: "assets/images/splash_logo_dark.png"
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 400
        }

        Rectangle {
            objectName: "authErrorBand"
            visible: AuthViewModel.authError.length > 0
            Layout.fillWidth: true
            implicitHeight: wrongPin.implicitHeight + 20
            color: "transparent"
            Label {
                id: wrongPin
                anchors.centerIn: parent
                text: "Λάθος PIN"
                color: Theme.onPrimary
            }
        }
    }
}

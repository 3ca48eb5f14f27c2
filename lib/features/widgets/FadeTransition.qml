import QtQuick

// The transition of dialogs: the popup fades in on an ease-out curve while `slide` (a Translate of the
// popup's content) moves up linearly from `distance` below to its place. `reversed` plays it backwards,
// for the exit.
Transition {
    id: transition

    property Translate slide
    property real distance: 0
    property int duration: 200
    property bool reversed: false

    ParallelAnimation {
        NumberAnimation {
            property: "opacity"
            from: transition.reversed ? 1 : 0
            to: transition.reversed ? 0 : 1
            duration: transition.duration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
        }
        NumberAnimation {
            target: transition.slide
            property: "y"
            from: transition.reversed ? 0 : transition.distance
            to: transition.reversed ? transition.distance : 0
            duration: transition.duration
            easing.type: Easing.Linear
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The daily fiscal report: the day to report (the moment the dialog was made, or a picked day at midnight)
// and Print, which closes the dialog and has the server print. A fiscal day cannot be reopened, so the picker
// offers no day after today. `done` asks the holding dialog to close.
Item {
    id: root
    objectName: "FiscalReportWidget"

    property date selectedDate: new Date()

    signal done()

    function openCalendar() {
        const picker = ScreenHost.open("DatePicker", {
            firstDay: ShiftTools.firstPickableDay(),
            lastDay: ShiftTools.lastPickableDay(true),
            initialDay: ShiftTools.dayOf(root.selectedDate),
            localeName: ShiftTools.pickerLocaleName()
        })
        if (picker) picker.picked.connect(day => root.selectedDate = ShiftTools.pickedDay(day))
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: Lang.fiscal_report
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
        }
        Item { Layout.fillHeight: true }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Lang.selected_date
            font.bold: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Label {
                objectName: "fiscalReportDate"
                text: ShiftTools.dayText(root.selectedDate)
                font.pixelSize: 18
            }
            ToolButton {
                objectName: "fiscalReportCalendar"
                Accessible.name: "calendar"
                contentItem: ShellIcon { name: "calendar_today"; horizontalAlignment: Text.AlignHCenter }
                onClicked: root.openCalendar()
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "fiscalReportCancel"
                Layout.fillWidth: true
                flat: true
                text: StringHelper.sanitizeUppercase(Lang.tool_cashier_deposit_cancel)
                onClicked: root.done()
            }
            Button {
                objectName: "fiscalReportPrint"
                Layout.fillWidth: true
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                text: StringHelper.sanitizeUppercase(Lang.tool_friscal_report_print)
                onClicked: {
                    const day = root.selectedDate
                    root.done()
                    AppViewModel.startFiscalReportPrint(day)
                }
            }
        }
    }
}

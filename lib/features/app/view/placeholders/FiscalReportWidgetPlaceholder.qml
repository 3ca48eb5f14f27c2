import QtQuick

ViewPlaceholder {
    objectName: "FiscalReportWidget"
    name: "Daily Fiscal Report"
    description: "The date of the daily fiscal report to print."
}

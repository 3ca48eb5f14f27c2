import QtQuick
import App

// Page 4 of the main screen: the catalogue shown at once — with the order panel beside it on a wide window
// (a table's order), the narrow catalogue on a narrow one.
ProductCategoriesView {
    objectName: "Takeaway"
}

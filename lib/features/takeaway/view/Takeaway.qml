import QtQuick
import App

// Page 4 of the main screen: the bare catalogue screen, without the catalogue page's loading indicator,
// progress strip, search field and pull-to-refresh. On a wide window it is the table's catalogue with the
// order panel beside it.
Loader {
    objectName: "Takeaway"
    sourceComponent: AppViewModel.isMobile ? mobile : desktop

    Component { id: mobile; ProductCategoriesMobileView {} }
    Component { id: desktop; ProductCategoriesDesktopView {} }
}

import QtQuick

ViewPlaceholder {
    objectName: "TableCategoriesView"
    name: "Tables"
    description: "The table plan: table categories and their tables."
}

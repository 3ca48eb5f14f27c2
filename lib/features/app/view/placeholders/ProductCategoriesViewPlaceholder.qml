import QtQuick

ViewPlaceholder {
    objectName: "ProductCategoriesView"
    name: "Catalogue"
    description: "The catalogue, with the order panel beside it on a wide window."
}

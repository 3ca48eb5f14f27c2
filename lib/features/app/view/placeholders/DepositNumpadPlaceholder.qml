import QtQuick

ViewPlaceholder {
    objectName: "DepositNumpad"
    name: "Cashier deposit"
    description: "The cash-deposit keypad."
}

import QtQuick
import QtTest
import App

// A screen's labels change language when Lang.load runs, while the screen stays open.
Item {
    id: root
    width: 400
    height: 200

    Column {
        Text { id: placeItems; text: Lang.order_place_items }
        //% "PAYMENT"
        Text { id: payment; text: qsTrId("payment_payment") }
        Text { id: results; text: { Lang.localeName; return Lang.results_text(7) } }
    }

    TestCase {
        name: "LangBindings"
        when: windowShown

        function cleanup() {
            Lang.load("en")
        }

        function test_labelsFollowLoad_data() {
            return [
                { tag: "el", code: "el", placeItems: "ΑΠΟΣΤΟΛΗ ΠΡΟΪΟΝΤΩΝ", payment: "ΠΛΗΡΩΜΗ",
                  results: "Βρέθηκαν 7 αποτελέσματα για " },
                { tag: "es", code: "es", placeItems: "ENVIAR PRODUCTOS", payment: "PAGO",
                  results: "Se encontraron 7 resultados para " },
                { tag: "fr", code: "fr", placeItems: "PLACE ITEMS", payment: "PAYMENT",
                  results: "Found 7 results for " }
            ]
        }

        function test_labelsFollowLoad(data) {
            Lang.load("en")
            compare(placeItems.text, "PLACE ITEMS")
            compare(payment.text, "PAYMENT")
            compare(results.text, "Found 7 results for ")

            Lang.load(data.code)
            compare(Lang.localeName, data.code)
            compare(placeItems.text, data.placeItems)
            compare(payment.text, data.payment)
            compare(results.text, data.results)
        }
    }
}

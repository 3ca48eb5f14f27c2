import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import App

// The customer sheets against the demo back-end: the search's pause and count line, the create view's
// kind tiles, red fields and tax-authority lookup, and the edit view's country.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: linkComponent; LinkCustomer { width: 600 } }
    Component { id: createComponent; CreateCustomer { width: 600 } }
    Component { id: editComponent; EditCustomer { width: 600 } }

    TestCase {
        name: "CustomerSheets"
        when: windowShown

        function initTestCase() {
            AppViewModel.isMobile = false
            AuthStateManager.apiUrl = demoServerUrl
            AppViewModel.startLogin(null, "1234")
            tryVerify(() => AppViewModel.hasInitialData && AuthStateManager.token !== "", 5000, "signed in")
            tryVerify(() => !AppViewModel.isLoading, 5000)
            AppViewModel.setModeValue("Delivery")
        }

        function typeInto(field, text) {
            mouseClick(field)
            for (let i = 0; i < text.length; ++i) keyClick(text[i])
        }

        function test_searchWaitsForThePause() {
            const sheet = createTemporaryObject(linkComponent, root)
            const field = findChild(sheet, "customerSearchField")
            const count = findChild(sheet, "customerCount")
            const height = sheet.implicitHeight
            typeInto(field, "Vl")
            wait(1000)
            compare(count.opacity, 0, "no count line under three characters")
            compare(OrderSettingsViewModel.customersModel.count, 0)

            keyClick("a")
            // The count line follows the text at once; the search waits for the pause.
            compare(count.opacity, 1)
            compare(count.text, "No results found")
            tryCompare(count, "text", "Found 1 result for ", 3000)
            tryVerify(() => findChild(sheet, "customerRow_0") !== null, 2000)
            // The count line and the results take the room kept for them: the sheet does not grow.
            compare(sheet.implicitHeight, height)

            keyClick(Qt.Key_Backspace)
            compare(count.opacity, 0, "the count line goes with the third character")
            compare(OrderSettingsViewModel.customersModel.count, 1)
            tryCompare(OrderSettingsViewModel.customersModel, "count", 0, 3000)
        }

        function test_companyFromTheTaxAuthority() {
            const view = createTemporaryObject(createComponent, root)
            verify(findChild(view, "kindCompany").visible)
            compare(findChild(view, "createCustomerBack").visible, false)
            mouseClick(findChild(view, "kindCompany"))
            tryVerify(() => findChild(view, "customerField_companyName") !== null, 2000)
            compare(findChild(view, "createCustomerTitle").text, "CREATE CUSTOMER (COMPANY)")

            mouseClick(findChild(view, "createCustomerSave"))
            for (const id of ["companyName", "afm", "doy", "profession"])
                verify(findChild(view, "customerField_" + id).parent.inError, id + " in error")
            verify(!findChild(view, "customerField_phone").parent.inError)
            verify(findChild(view, "customerField_afm").readOnly)

            const vat = findChild(view, "vatSearchField")
            typeInto(vat, "09401420")
            typeInto(vat, "1")
            mouseClick(findChild(view, "vatSearchButton"))
            // The form is made anew from the values once the lookup ends.
            tryVerify(() => { const f = findChild(view, "customerField_companyName"); return f && f.text === "THALASSA" }, 3000)
            compare(findChild(view, "customerField_afm").text, "094014201")
            compare(findChild(view, "customerField_streetNo").text, "25")
            compare(findChild(view, "customerField_addressName").text, "25ΗΣ ΜΑΡΤΙΟΥ ")
            compare(findChild(view, "customerField_country").currentText, "Greece")
        }

        function test_editStartsOnTheStoredCountry_data() {
            return [
                { tag: "a country of the list", country: "France", shown: "France" },
                { tag: "a country the list lacks", country: "Narnia", shown: "Greece" },
            ]
        }
        function test_editStartsOnTheStoredCountry(data) {
            const customer = { Id: "cu-x", FirstName: "Eleni", LastName: "K", Mobile: "69", Phone: "21", IsCompany: false,
                               Notes: "", Active: true,
                               CustomerAddresses: [{ Id: "ca-x", AddressName: "Rue", StreetNo: "1", ZipCode: "75001",
                                                     City: "Paris", Country: data.country, IsPrimary: true, Active: true }] }
            const view = createTemporaryObject(editComponent, root, { customer: customer })
            tryVerify(() => findChild(view, "customerField_country") !== null, 2000)
            compare(findChild(view, "customerField_country").currentText, data.shown)
            compare(findChild(view, "customerField_phone").text, "21")
            compare(findChild(view, "editCustomerTitle").text, "EDIT CUSTOMER (INDIVIDUAL)")
            verify(findChild(view, "customerInvoiceCheck") === null || !findChild(view, "customerInvoiceCheck").visible)
        }
    }
}

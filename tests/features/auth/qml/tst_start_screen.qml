import QtQuick
import QtQuick.Controls
import QtTest
import App

// The start screen's steps against the real stores and the demo back-end: the address step (the
// functions named test_1_...) runs on an empty store and leaves the demo server's address stored for the
// PIN step (test_2_...).
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: initComponent
        InitView { anchors.fill: parent }
    }

    Component {
        id: apiUrlPageComponent
        ApiUrlView { anchors.fill: parent }
    }
    Component {
        id: authPageComponent
        AuthView { anchors.fill: parent }
    }

    SignalSpy {
        id: signInPageSpy
        target: AuthViewModel
        signalName: "openSignInPage"
    }

    SignalSpy {
        id: mainScreenSpy
        target: AppViewModel
        signalName: "openMainScreen"
    }

    TestCase {
        name: "StartScreen"
        when: windowShown

        function typeText(text) {
            for (const ch of text)
                keyClick(ch)
        }

        function step(view, name) {
            const loader = findChild(view, name)
            tryVerify(() => loader.item !== null && loader.item.visible, 5000,
                      name + " shown; step " + AppViewModel.step + " message " + AppViewModel.stepMessage
                      + " body " + view.state_.body + " url " + AppViewModel.apiUrl)
            waitForItemPolished(loader.item)
            return loader.item
        }

        function replaceAddress(form, text) {
            const field = findChild(form, "apiUrlNewField")
            mouseClick(field)
            field.selectAll()
            if (text.length === 0)
                keyClick(Qt.Key_Delete)
            typeText(text)
            mouseClick(findChild(form, "apiUrlSubmit"))
        }

        function test_1_addressStep() {
            const view = createTemporaryObject(initComponent, root)
            const form = step(view, "apiUrlStep")
            compare(AppViewModel.step, AuthSteps.setApiUrl)

            // The built-in address first, then "New API URL"; the field is hidden while the built-in one is chosen.
            const choice = findChild(form, "apiUrlChoice")
            compare(choice.count, 2)
            compare(choice.displayText, "Demo: " + form.form.dropdownItems[0].host)
            const field = findChild(form, "apiUrlNewField")
            verify(!field.visible)
            choice.activated(1)
            verify(field.visible)
            compare(choice.displayText, Lang.init_new_api)
            compare(field.text, form.form.newValue)
            verify(field.text.length > 0, "the local-network address is offered")

            const band = findChild(form, "apiUrlErrorBand")
            verify(!band.visible)
            for (const refused of ["pelmora.local", "http://pelmora.local/#pin", ""]) {
                replaceAddress(form, refused)
                verify(band.visible, refused + " is refused")
                compare(AppViewModel.stepMessage, AuthMessages.apiUrlNotValid)
                compare(AppViewModel.step, AuthSteps.setApiUrl)
                verify(form.visible, "the form stays")
                compare(field.text, refused)
            }

            // Back to the built-in entry and again to "new": what was typed is kept.
            choice.activated(0)
            verify(!field.visible)
            choice.activated(1)
            compare(field.text, "")

            // An absolute address is taken without any request; the PIN step follows.
            replaceAddress(form, demoServerUrl)
            compare(AppViewModel.step, AuthSteps.login)
            compare(AppViewModel.apiUrl, demoServerUrl)
            const pin = step(view, "pinStep")
            verify(pin.visible)
            verify(!findChild(view, "apiUrlStep").active)
        }

        function boxesFilled(view) {
            let n = 0
            for (let i = 0; i < 4; ++i)
                if (findChild(findChild(view, "pinField" + i), "pinDot").visible) n++
            return n
        }

        function pressKey(view, key) {
            mouseClick(findChild(view, "pinKey_" + key))
        }

        function test_2_pinStep() {
            mainScreenSpy.clear()
            // With an address stored the address form is never shown: the PIN view follows the opening step.
            const view = createTemporaryObject(initComponent, root)
            tryVerify(() => view.state_.body === StartScreenState.Initializing, 3000)
            const pin = step(view, "pinStep")
            verify(!findChild(view, "apiUrlStep").active)
            compare(findChild(view, "initTitle").text, "PELMORA")

            const boxes = findChild(pin, "pinCode")
            const keyboard = findChild(pin, "pinKeyboard")
            const band = findChild(pin, "pinErrorBand")
            verify(!band.visible)

            // Digits fill the boxes, backspace empties them; a fourth backspace changes nothing.
            for (const k of ["1", "2", "3"]) pressKey(pin, k)
            compare(boxesFilled(pin), 3)
            for (let i = 0; i < 4; ++i) pressKey(pin, "backspace")
            compare(boxesFilled(pin), 0)

            // A wrong PIN: the fourth digit hides boxes and keypad at once and signs in.
            for (const k of ["9", "9", "9"]) pressKey(pin, k)
            pressKey(pin, "9")
            verify(!boxes.visible)
            verify(!keyboard.visible)
            compare(AppViewModel.appIsLoading, true)
            // The failure brings them back empty, with the server's text above them.
            tryVerify(() => boxes.visible && keyboard.visible, 5000)
            verify(band.visible)
            compare(findChild(pin, "pinErrorText").text, "Wrong PIN")
            compare(boxesFilled(pin), 0)
            compare(AppViewModel.stepMessage, AuthMessages.loginWrongPin)

            // The next PIN, typed on the keyboard: its fourth digit clears the band and signs in.
            pin.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            compare(boxesFilled(pin), 2)
            verify(band.visible)
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_4)
            verify(!band.visible)
            verify(!boxes.visible)
            tryCompare(mainScreenSpy, "count", 1, 8000)
            compare(AppViewModel.isAuth, true)
            verify(AppViewModel.hasInitialData)
            compare(AppViewModel.fullName, "Maria Cashier")
        }

        function test_3_narrowTitle() {
            AppViewModel.setIsMobile(true)
            const view = createTemporaryObject(initComponent, root)
            tryVerify(() => view.state_.body === StartScreenState.Initializing, 3000)
            compare(AppViewModel.isMobile, true)
            compare(findChild(view, "initTitle").text, "PELMORA MOBILE")
            compare(findChild(view, "initPreparing").text, Lang.app_init)
            AppViewModel.setIsMobile(false)
            compare(findChild(view, "initTitle").text, "PELMORA")
            step(view, "pinStep")
        }

        function test_4_settingsButtonTogglesTheDrawer() {
            const view = createTemporaryObject(initComponent, root)
            if (!view.endDrawer)
                skip("the settings drawer is not part of this build")
            const button = findChild(view, "settingsButton")
            mouseClick(button)
            tryCompare(view.endDrawer, "opened", true)
            // The drawer is modal: the button is pressed again through the frame's own toggle.
            view.toggleDrawer()
            tryCompare(view.endDrawer, "visible", false)
        }

        function test_5_serverAddressPage() {
            const page = createTemporaryObject(apiUrlPageComponent, root)
            const field = findChild(page, "apiAddressField")
            const validate = findChild(page, "validateApi")
            waitForItemPolished(page)
            // Nothing is sent while the field is empty.
            signInPageSpy.clear()
            mouseClick(validate)
            compare(AuthViewModel.isLoading, false)
            compare(signInPageSpy.count, 0)

            // The typed address goes to the health check in lower case; a passed check opens the sign-in page.
            mouseClick(field)
            typeText(demoServerUrl.toUpperCase())
            mouseClick(validate)
            tryCompare(signInPageSpy, "count", 1, 5000)
            compare(AuthViewModel.apiUrlIsHealthy, true)
            verify(!findChild(page, "apiUrlPageErrorBand").visible)

            // A server that fails the check shows the error band; the text stays in the field.
            mouseClick(field)
            field.selectAll()
            typeText("http://127.0.0.1:9")
            mouseClick(validate)
            tryCompare(AuthViewModel, "authError", "Api not valid", 5000)
            verify(findChild(page, "apiUrlPageErrorBand").visible)
            compare(field.text, "http://127.0.0.1:9")
        }

        function test_6_signInPageLogo_data() {
            return [ { tag: "from the guard", loginType: "login", width: 200, height: 100 },
                     { tag: "after a passed check", loginType: "/login", width: 120, height: 50 } ]
        }

        function test_6_signInPageLogo(data) {
            const page = createTemporaryObject(authPageComponent, root, { loginType: data.loginType })
            waitForItemPolished(page)
            const logo = findChild(page, "authLogo")
            compare(logo.width, data.width)
            compare(logo.height, data.height)
        }
    }
}

// The machine's settings: defaults on an empty store, every write read back, stored records used as they
// stand, unreadable stored texts falling back to their defaults, and the reset that keeps the device id.
#include <QtTest>

#include "auth_utils.h"
#include "secure_storage.h"
#include "platform_services.h"

namespace {

// A preference store in a temporary file and the in-memory keychain, never the user's.
QTemporaryDir storeDir;
// Null until initTestCase creates them. PlatformServices is given the same objects, so the tests
// can look into the stores behind the settings functions.
std::shared_ptr<QSettings> prefs;
std::shared_ptr<MemorySecureKeyStore> keychain;

QSettings *store() { return prefs.get(); }
MemorySecureKeyStore *secureStore() { return keychain.get(); }

// Turns the event loop until the task has ended, which lets an ordinary test function call the
// asynchronous keychain functions. Tasks without a result take the overload below.
template <typename T>
T await(QCoro::Task<T> &&task) { return QCoro::waitFor(std::move(task)); }
void await(QCoro::Task<> &&task) { QCoro::waitFor(std::move(task)); }
// Goes past SecureStorage and auth_utils to the stored text, so a test can pin the written form
// and not just that writing and reading agree. A missing key gives an empty string.
QString raw(const char *key) { return store()->value(QLatin1String(key)).toString(); }

} // namespace

// The tests share one preference store and one keychain, set up once and emptied before each test.
// They write through SecureStorage and auth_utils and check either through the same functions or
// directly in the stores.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The directory is made when the static object is constructed, before main, so this is the
        // first chance to see whether that worked.
        QVERIFY(storeDir.isValid());
        prefs = std::make_shared<QSettings>(storeDir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        keychain = std::make_shared<MemorySecureKeyStore>();
        // Both stores have to be registered before the first settings call, so that the calls
        // reach these and not the user's own.
        PlatformServices::instance().registerPreferenceStore(prefs);
        PlatformServices::instance().registerSecureKeyStore(keychain);
    }
    void init() {
        prefs->clear();
        // clear() changes the settings in memory, and sync() carries the change into the file, so
        // a test that opens the file again does not meet keys from the test before.
        prefs->sync();
        await(keychain->removeAll());
    }

    void emptyStoreGivesDefaults() {
        const SecureStorage storage;
        QCOMPARE(storage.getDefaultMode(), QStringLiteral("dineIn"));
        QCOMPARE(auth_utils::getTheme(), QStringLiteral("light"));
        QCOMPARE(storage.getNav(), QList<int>({0, 1, 21, 6, 7, 8, 9}));
        // The address and the device id have no default. An absent value lets a caller tell "never
        // set" from a value that was set.
        QCOMPARE(auth_utils::getApiUrl(), std::nullopt);
        QCOMPARE(auth_utils::getDeviceId(), std::nullopt);
        const LanguageListModel lang = auth_utils::getLang();
        QCOMPARE(lang.code, std::nullopt);
        QCOMPARE(lang.id, std::nullopt);

        const AppSettingsModel settings = storage.getAppSettings();
        QCOMPARE(settings.autoAdd, true);
        QCOMPARE(settings.paymentRedirect, true);
        QCOMPARE(settings.placeOrderRedirectToCategories, true);
        QCOMPARE(settings.enablePartialPayment, true);
        // The one setting without a default: it stays absent while the other four are true.
        QCOMPARE(settings.selectInvoicePrinter, std::nullopt);

        const PreferencesModel p = storage.getPreferences();
        QCOMPARE(p.leftColumnWidth, 300.0);
        QCOMPARE(p.rightColumnWidth, 340.0);
        QCOMPARE(p.categorySize, 150.0);
        QCOMPARE(p.categoryFontSize, 13.0);
        QCOMPARE(p.itemSize, 150.0);
        QCOMPARE(p.itemIconSize, 35.0);
        QCOMPARE(p.itemFontSize, 13.0);
        QCOMPARE(p.topNavFontSize, 16.0);
        QCOMPARE(p.extrasFontSize, 11.0);
        QCOMPARE(p.orderItemScale, 1.0);
        QCOMPARE(p.categoryIsBold, false);
        QCOMPARE(p.productIsBold, false);
        QCOMPARE(p.categoryIsUppercase, false);
        QCOMPARE(p.productIsUppercase, false);
        // Reading never writes.
        QVERIFY(store()->allKeys().isEmpty());
    }

    void writesReadBack() {
        const SecureStorage storage;
        QVERIFY(auth_utils::setApiUrl(QStringLiteral("http://10.0.0.5:8080")));
        QCOMPARE(auth_utils::getApiUrl(), QStringLiteral("http://10.0.0.5:8080"));
        QVERIFY(auth_utils::setDeviceId(QStringLiteral("6f1c0c0e-1d2b-4c7e-9a55-0d6f5b8e2a11")));
        QCOMPARE(auth_utils::getDeviceId(), QStringLiteral("6f1c0c0e-1d2b-4c7e-9a55-0d6f5b8e2a11"));
        auth_utils::setTheme(QStringLiteral("dark"));
        QCOMPARE(auth_utils::getTheme(), QStringLiteral("dark"));
        storage.setDefaultMode(QStringLiteral("Takeaway"));
        QCOMPARE(storage.getDefaultMode(), QStringLiteral("Takeaway"));

        auth_utils::setLang(QStringLiteral("el"), QStringLiteral("2"));
        QCOMPARE(auth_utils::getLang().code, QStringLiteral("el"));
        QCOMPARE(auth_utils::getLang().id, QStringLiteral("2"));
        // The language is kept under two keys of its own, not as one JSON record like the settings
        // below.
        QCOMPARE(raw("langCode"), QStringLiteral("el"));
        QCOMPARE(raw("langId"), QStringLiteral("2"));

        // Three fields stay unset. They are written as null and must come back absent, not as
        // their default true, or the record would not equal the one written.
        AppSettingsModel settings;
        settings.autoAdd = false;
        settings.selectInvoicePrinter = true;
        QVERIFY(storage.setAppSettings(settings));
        QCOMPARE(storage.getAppSettings(), settings);
        QCOMPARE(raw("appSettings"), QStringLiteral(R"({"autoAdd":false,"paymentRedirect":null,"placeOrderRedirectToCategories":null,"enablePartialPayment":null,"selectInvoicePrinter":true})"));

        PreferencesModel p = SecureStorage::defaultPreferences();
        p.productIsBold = true;
        // 180.5 has an exact binary form, so the value must survive the trip through text without
        // rounding.
        p.itemSize = 180.5;
        QVERIFY(storage.setPreferences(p));
        QCOMPARE(storage.getPreferences(), p);
    }

    void navStoredWithoutSpaces_data() {
        QTest::addColumn<QList<int>>("nav");
        QTest::addColumn<QString>("text");
        QTest::newRow("two entries") << QList<int>{0, 6} << "[0,6]";
        QTest::newRow("the default list") << QList<int>{0, 1, 21, 6, 7, 8, 9} << "[0,1,21,6,7,8,9]";
        // An empty list is a stored choice. It must read back empty and not be taken for a missing
        // list, which would give the seven default entries.
        QTest::newRow("empty") << QList<int>{} << "[]";
    }
    void navStoredWithoutSpaces() {
        QFETCH(QList<int>, nav);
        QFETCH(QString, text);
        const SecureStorage storage;
        QVERIFY(storage.setNav(nav));
        QCOMPARE(raw("nav"), text);
        QCOMPARE(storage.getNav(), nav);
    }

    void navSurvivesTheFile() {
        // The store is a text file; a list with commas must come back as one text, not a list of texts.
        SecureStorage().setNav({0, 6});
        store()->sync();
        QSettings reread(store()->fileName(), QSettings::IniFormat);
        // If the text had been split at its comma, the value would be a list of two strings, and
        // toString() on such a list gives an empty string.
        QCOMPARE(reread.value(QStringLiteral("nav")).toString(), QStringLiteral("[0,6]"));
    }

    void storedRecordUsedUnchanged() {
        const SecureStorage storage;
        // One key out of five. Defaults stand in for a whole record that is missing or unreadable
        // and do not fill gaps in one that reads, so paymentRedirect is absent here although its
        // default is true.
        store()->setValue(QStringLiteral("appSettings"), QStringLiteral(R"({"autoAdd": false})"));
        const AppSettingsModel settings = storage.getAppSettings();
        QCOMPARE(settings.autoAdd, false);
        QCOMPARE(settings.paymentRedirect, std::nullopt);
        QCOMPARE(settings.placeOrderRedirectToCategories, std::nullopt);
        QCOMPARE(settings.enablePartialPayment, std::nullopt);
        QCOMPARE(settings.selectInvoicePrinter, std::nullopt);

        store()->setValue(QStringLiteral("userPreferences"), QStringLiteral(R"({"productIsBold": true, "itemSize": 120})"));
        // Starts from a blank record and not from defaultPreferences(), as the unnamed fields must
        // stay absent. The integer 120 in the text reads as the real 120.0.
        PreferencesModel expected;
        expected.productIsBold = true;
        expected.itemSize = 120.0;
        QCOMPARE(storage.getPreferences(), expected);
    }

    void unreadableStoredTextGivesDefault_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("nav not JSON") << "nav" << "0,1,6";
        QTest::newRow("nav not a list") << "nav" << R"({"a":1})";
        QTest::newRow("nav with a text entry") << "nav" << R"([0,"six"])";
        // Taking 6.5 as 6 would give a list that looks valid. One entry that is not an integer
        // discards the list as a whole.
        QTest::newRow("nav with a real entry") << "nav" << "[0,6.5]";
        QTest::newRow("settings cut short") << "appSettings" << R"({"autoAdd": fal)";
        QTest::newRow("settings not an object") << "appSettings" << "[true]";
        QTest::newRow("settings wrong kind") << "appSettings" << R"({"autoAdd": "no"})";
        // Well-formed JSON, but not an object, so it counts as unreadable and does not become a
        // record with its fields absent.
        QTest::newRow("settings JSON null") << "appSettings" << "null";
        QTest::newRow("preferences garbage") << "userPreferences" << "not json";
        QTest::newRow("preferences wrong kind") << "userPreferences" << R"({"itemSize": "big"})";
        QTest::newRow("preferences empty text") << "userPreferences" << "";
    }
    void unreadableStoredTextGivesDefault() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        const SecureStorage storage;
        store()->setValue(key, text);
        // Each row writes one key and leaves the other two missing, yet all three getters are
        // checked. The bad text must give the default for its own record and leave the others
        // undisturbed.
        QCOMPARE(storage.getNav(), SecureStorage::defaultNav());
        QCOMPARE(storage.getAppSettings(), SecureStorage::defaultAppSettings());
        QCOMPARE(storage.getPreferences(), SecureStorage::defaultPreferences());
    }

    void tokenInTheKeychain() {
        QVERIFY(await(auth_utils::setToken(QStringLiteral("abc.def"))));
        QCOMPARE(secureStore()->peek(QStringLiteral("token")), QStringLiteral("abc.def"));
        // The token must not also be left in the preference file, which is plain text.
        QVERIFY(!store()->contains(QStringLiteral("token")));
        await(auth_utils::deleteToken());
        QCOMPARE(secureStore()->peek(QStringLiteral("token")), std::nullopt);
    }

    void checkedAddressInTheKeychain() {
        // writeSecureData takes no key from the caller; the value lands in the keychain under
        // "apiUrl". getApiUrl() reads the preference store, so the same address does not show up
        // there.
        QVERIFY(await(SecureStorage().writeSecureData(QStringLiteral("http://10.0.0.5:8080"))));
        QCOMPARE(secureStore()->peek(QStringLiteral("apiUrl")), QStringLiteral("http://10.0.0.5:8080"));
        // The preference store's own address is a separate value.
        QCOMPARE(auth_utils::getApiUrl(), std::nullopt);
    }

    void clearStorageKeepsTheDeviceIdOnly() {
        const SecureStorage storage;
        const QString deviceId = QStringLiteral("0b7e3c2a-93f4-4d8e-8c1a-2f5d6e7a8b9c");
        auth_utils::setDeviceId(deviceId);
        auth_utils::setApiUrl(QStringLiteral("http://10.0.0.5:8080"));
        auth_utils::setLang(QStringLiteral("el"), QStringLiteral("2"));
        auth_utils::setTheme(QStringLiteral("dark"));
        storage.setDefaultMode(QStringLiteral("Takeaway"));
        storage.setNav({0, 6});
        // Blank records are enough to put both keys in the store. They also differ from the
        // defaults: if one survived the reset, leftColumnWidth, for example, would read as absent
        // and not as 300.
        storage.setPreferences(PreferencesModel{});
        storage.setAppSettings(AppSettingsModel{});
        await(auth_utils::setToken(QStringLiteral("abc.def")));

        await(auth_utils::clearStorage());

        // Comparing the complete key list, and not each removed key, also catches a key that the
        // reset does not know about.
        QCOMPARE(store()->allKeys(), QStringList{QStringLiteral("deviceId")});
        QCOMPARE(auth_utils::getDeviceId(), deviceId);
        QCOMPARE(auth_utils::getApiUrl(), std::nullopt);
        QCOMPARE(auth_utils::getLang(), LanguageListModel{});
        QCOMPARE(auth_utils::getTheme(), QStringLiteral("light"));
        QCOMPARE(storage.getDefaultMode(), QStringLiteral("dineIn"));
        QCOMPARE(storage.getNav(), SecureStorage::defaultNav());
        QCOMPARE(storage.getPreferences(), SecureStorage::defaultPreferences());
        QCOMPARE(storage.getAppSettings(), SecureStorage::defaultAppSettings());
        QCOMPARE(secureStore()->peek(QStringLiteral("token")), std::nullopt);

        // And on disk.
        QSettings reread(store()->fileName(), QSettings::IniFormat);
        QCOMPARE(reread.allKeys(), QStringList{QStringLiteral("deviceId")});
        QCOMPARE(reread.value(QStringLiteral("deviceId")).toString(), deviceId);
    }

    void clearStorageWithoutDeviceIdLeavesNothing() {
        auth_utils::setTheme(QStringLiteral("dark"));
        await(auth_utils::clearStorage());
        // Keeping the device id must not create an entry when there was none; an empty deviceId
        // key would fail here.
        QVERIFY(store()->allKeys().isEmpty());
        QCOMPARE(auth_utils::getDeviceId(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"

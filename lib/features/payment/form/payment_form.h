#pragma once
// The state and rules of the payment form (the PAYMENT tab): the chosen payment type and terminal, the
// amount and tip typed as texts of cents, the due amount, the change, which view shows and when each pay
// button may pay. One instance per opened payment screen; `PaymentMobileView` lays it out.

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <optional>

#include "app_export.h"
#include "enums.h"
#include "order_service.h"
#include "payment_form_models.h"

class PaymentViewModel;

class APP_EXPORT PaymentForm : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum View { Input, Processing, ManualConfirmation, Success, Failure };
    Q_ENUM(View)

private:
    // Given by the screen host.
    Q_PROPERTY(double hostTotal READ hostTotal WRITE setHostTotal NOTIFY changed)
    Q_PROPERTY(bool isPartialPayment READ isPartialPayment WRITE setIsPartialPayment NOTIFY changed)

    // The form's own state.
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString tipAmount READ tipAmount NOTIFY changed)
    Q_PROPERTY(QString totalAmount READ totalAmount NOTIFY changed)
    Q_PROPERTY(QString paymentMethod READ paymentMethod NOTIFY changed)
    Q_PROPERTY(bool isTipSelected READ isTipSelected WRITE setIsTipSelected NOTIFY changed)
    Q_PROPERTY(double totalPrice READ totalPrice NOTIFY changed)
    Q_PROPERTY(bool posIsOpen READ posIsOpen NOTIFY changed)
    Q_PROPERTY(bool isCard READ isCard NOTIFY changed)
    Q_PROPERTY(QString selectedPOS READ selectedPOS NOTIFY changed)
    Q_PROPERTY(bool allowChange READ allowChange NOTIFY changed)

    // What the screen shows.
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(bool isCalculating READ isCalculating NOTIFY changed)
    Q_PROPERTY(QString hostTotalText READ hostTotalText NOTIFY changed)
    Q_PROPERTY(bool showChange READ showChange NOTIFY changed)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QString tipText READ tipText NOTIFY changed)
    Q_PROPERTY(QString partialTotalText READ partialTotalText NOTIFY changed)
    Q_PROPERTY(QString payNowAmountText READ payNowAmountText NOTIFY changed)
    // "neutral", "error" or "secondary".
    Q_PROPERTY(QString amountButtonTone READ amountButtonTone NOTIFY changed)
    Q_PROPERTY(QString keypadText READ keypadText NOTIFY changed)
    Q_PROPERTY(bool keypadDisabled READ keypadDisabled NOTIFY changed)
    Q_PROPERTY(bool hasPaymentTypes READ hasPaymentTypes NOTIFY changed)
    Q_PROPERTY(bool canPay READ canPay NOTIFY changed)
    Q_PROPERTY(bool canPayNow READ canPayNow NOTIFY changed)
    Q_PROPERTY(bool canPayPartial READ canPayPartial NOTIFY changed)
    Q_PROPERTY(bool showContinue READ showContinue NOTIFY changed)
    // The narrow drop-downs: the row of the chosen type (-1 none) and of the chosen terminal (0, the
    // placeholder, while none is chosen).
    Q_PROPERTY(int paymentTypeIndex READ paymentTypeIndex NOTIFY changed)
    Q_PROPERTY(int posIndex READ posIndex NOTIFY changed)
    Q_PROPERTY(bool showPosChooser READ showPosChooser NOTIFY changed)

    Q_PROPERTY(PaymentTypeListModel *paymentTypes READ paymentTypesModel CONSTANT)
    Q_PROPERTY(PaymentMethodsModel *methods READ methodsModel CONSTANT)
    Q_PROPERTY(PartialLinesModel *partialLines READ partialLinesModel CONSTANT)

public:
    explicit PaymentForm(QObject *parent = nullptr);
    ~PaymentForm() override;

    double hostTotal() const { return m_hostTotal; }
    void setHostTotal(double value);
    bool isPartialPayment() const { return m_isPartialPayment; }
    void setIsPartialPayment(bool value);

    QString amount() const { return m_amount; }
    QString tipAmount() const { return m_tipAmount; }
    QString totalAmount() const { return m_totalAmount; }
    QString paymentMethod() const { return m_paymentMethod; }
    bool isTipSelected() const { return m_isTipSelected; }
    void setIsTipSelected(bool value);
    double totalPrice() const { return m_totalPrice; }
    bool posIsOpen() const { return m_posIsOpen; }
    bool isCard() const { return m_isCard; }
    QString selectedPOS() const { return m_selectedPOS; }
    bool allowChange() const { return m_allowChange; }

    View view() const;
    static View viewFor(std::optional<CardPaymentEnum::Value> status, bool showCardPaymentButton, bool isLoading);
    bool isCalculating() const;
    QString hostTotalText() const;
    bool showChange() const;
    QString changeText() const;
    QString amountText() const;
    QString tipText() const;
    QString partialTotalText() const;
    QString payNowAmountText() const;
    QString amountButtonTone() const;
    QString keypadText() const { return m_isTipSelected ? m_tipAmount : m_amount; }
    bool keypadDisabled() const;
    bool hasPaymentTypes() const { return m_types->count() > 0; }
    bool canPay() const;
    bool canPayNow() const;
    bool canPayPartial() const;
    bool showContinue() const;
    int paymentTypeIndex() const { return m_types->indexOf(m_paymentMethod); }
    int posIndex() const;
    bool showPosChooser() const;

    PaymentTypeListModel *paymentTypesModel() const { return m_types; }
    PaymentMethodsModel *methodsModel() const { return m_methods; }
    PartialLinesModel *partialLinesModel() const { return m_partialLines; }

    double amountEuros() const;
    double tipEuros() const;

    // ---- actions of the screen
    // When the form is first shown: terminals, the first payment type, the price, a status reset.
    Q_INVOKABLE void open();
    QCoro::Task<> calculatePrice();
    QCoro::Task<> initPayment();
    // The keypad's new text goes to the tip or the amount, whichever is being edited.
    Q_INVOKABLE void setKeypadText(const QString &text);
    // "5%", "10%" ...: the tip becomes that share of the due amount, in cents.
    Q_INVOKABLE void applyTipPercentage(int percent);
    Q_INVOKABLE void chooseTypeFromList(int row); // narrow drop-down
    Q_INVOKABLE void setPaymentMethod(const QString &id); // PaymentMethods on wide windows
    Q_INVOKABLE void setTerminalId(const QString &terminalId);
    Q_INVOKABLE void chooseTerminalFromList(int row); // narrow drop-down; the placeholder removes the choice
    Q_INVOKABLE void tapTerminalTile(int row);        // wide terminal list; unavailable terminals ignore taps
    Q_INVOKABLE void closeTerminalList();             // the list's back arrow
    Q_INVOKABLE void pay();
    Q_INVOKABLE void payNow();
    Q_INVOKABLE void payPartial();
    Q_INVOKABLE void confirmManually();
    Q_INVOKABLE void close();
    Q_INVOKABLE void continuePayment();

    // Texts of the wide terminal list's tiles.
    Q_INVOKABLE static QString terminalTileLabel(const QString &friendlyText, bool isAvailable);
    // The widest the amount column may be in a window of that width.
    Q_INVOKABLE static double amountColumnMaxWidth(double windowWidth);

signals:
    void changed();
    // CLOSE in dine-in mode: the host's close action takes over.
    void hostCloseRequested();
    // CLOSE in any other mode: the screen closes itself.
    void screenCloseRequested();

private:
    PaymentViewModel *store() const;
    // What the form does before each build: recompute after a payment, keep a single terminal chosen.
    void scheduleBuild();
    void build();
    void rebuildLists();
    void notify() { emit changed(); }
    void setAmountText(const QString &text);
    std::optional<QString> terminalChoice() const;
    bool modeIs(const char *mode) const;

    double m_hostTotal = 0;
    bool m_isPartialPayment = false;
    QString m_amount = QStringLiteral("0");
    QString m_tipAmount = QStringLiteral("0");
    QString m_totalAmount = QStringLiteral("0");
    QString m_paymentMethod;
    bool m_isTipSelected = false;
    double m_totalPrice = 0;
    bool m_posIsOpen = false;
    bool m_isCard = false;
    QString m_selectedPOS;
    bool m_allowChange = true;

    QString m_typesKey;
    bool m_buildQueued = false;
    bool m_priceRunning = false;
    // The takeaway order as the opening's pricing sent it: the refresh that the opening's own status reset
    // raises right after is answered by that pricing while the order is unchanged.
    std::optional<std::string> m_openingPricedOrder;
    bool m_posRequestRunning = false;
    OrderService m_orderService;
    PaymentTypeListModel *m_types;
    PaymentMethodsModel *m_methods;
    PartialLinesModel *m_partialLines;
};

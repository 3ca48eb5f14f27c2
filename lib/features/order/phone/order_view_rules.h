#pragma once
// The phone order screen (page 2 on a narrow window): what it shows while the order store works, and the
// persons, comments and customer chips of its top row. `OrderViewState` hands them to the screen and starts
// the loads it needs.

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>
#include <QCoroTask>

#include "app_export.h"
#include "customer_model.h"
#include "table_model.h"

namespace order_view {

enum class Content {
    Tabs,     // the chips row and the two tabs
    Progress, // a progress indicator instead of the whole screen
    Blank,    // nothing at all
};
// An order with lines is hidden while an action of the store runs; a refused deletion on an order without
// lines leaves the page blank until something loads. An order without lines is shown while it loads.
APP_EXPORT Content content(bool hasLines, bool loadingOrder, bool isLoading, bool needAccess);

struct Chips {
    int persons = 0;          // handed to the persons dialog: 0 when unset
    bool personsSet = false;  // coloured: a number other than 0
    QString personsText;      // the number and a space when above 0, else ""
    QString comments;         // handed to the comments dialog: "" when none
    bool commentsSet = false;
    bool customerSet = false;
    QString customerIcon;     // "business" for a company, else "person"
    QString customerInitials; // "" when no customer is linked
    int initialsWidth = 45;   // 28 when the customer has no first name
    bool tapsAct = false;     // a table is selected and has a server order
};
APP_EXPORT Chips chips(bool hasSelectedTable, const std::optional<TableModel> &table);

// The first character of a text as the user sees it ("" for an empty text).
APP_EXPORT QString firstCharacter(const QString &text);
// "K. A.": the first letter of the last name and a full stop, then a space, the first name's first letter and
// a full stop; an empty name gives nothing.
APP_EXPORT QString customerInitials(const CustomerModel &customer);

} // namespace order_view

// One phone order screen: made with the page, it loads the selected table's order and clears a pending access
// requirement; its values follow the order and table stores.
class APP_EXPORT OrderViewState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // "tabs", "progress" or "blank"
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(int persons READ persons NOTIFY changed)
    Q_PROPERTY(bool personsSet READ personsSet NOTIFY changed)
    Q_PROPERTY(QString personsText READ personsText NOTIFY changed)
    Q_PROPERTY(QString comments READ comments NOTIFY changed)
    Q_PROPERTY(bool commentsSet READ commentsSet NOTIFY changed)
    Q_PROPERTY(bool customerSet READ customerSet NOTIFY changed)
    Q_PROPERTY(QString customerIcon READ customerIcon NOTIFY changed)
    Q_PROPERTY(QString customerInitials READ customerInitials NOTIFY changed)
    Q_PROPERTY(int initialsWidth READ initialsWidth NOTIFY changed)
    Q_PROPERTY(bool tapsAct READ tapsAct NOTIFY changed)
    // Raised by a pull-to-refresh until the reload has ended.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit OrderViewState(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString content() const;
    int persons() const { return m_chips.persons; }
    bool personsSet() const { return m_chips.personsSet; }
    QString personsText() const { return m_chips.personsText; }
    QString comments() const { return m_chips.comments; }
    bool commentsSet() const { return m_chips.commentsSet; }
    bool customerSet() const { return m_chips.customerSet; }
    QString customerIcon() const { return m_chips.customerIcon; }
    QString customerInitials() const { return m_chips.customerInitials; }
    int initialsWidth() const { return m_chips.initialsWidth; }
    bool tapsAct() const { return m_chips.tapsAct; }
    bool refreshing() const { return m_refreshing; }

    Q_INVOKABLE void refresh();
    // The more-actions button, before the sheet opens.
    Q_INVOKABLE void prepareOrderActions();

signals:
    void changed();
    void refreshingChanged();

private:
    void update();
    QCoro::Task<> reload();

    order_view::Chips m_chips;
    bool m_refreshing = false;
};

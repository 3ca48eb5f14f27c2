#pragma once
// Drives the real program as a user would: the root view in a real window against the demo back-end, found
// by what is on screen (an objectName or a visible text), tapped at the centre, typed into, and waited on.
// What the demo back-end received can be read for assertions. Nothing here calls a store.

#include <QList>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "demo_backend.h"

class RoadDriver;

// One step of a road: what the user does or what must be on screen before the next step.
struct RoadStep {
    enum Kind {
        Tap,       // tap the shown item with this objectName
        TapText,   // tap the shown item whose text reads this (case and surrounding spaces ignored)
        Type,      // type these characters into the focused item
        Key,       // press the key named by `key`
        Shown,     // wait until the named item is shown
        ShownText, // wait until the text is shown
        Gone,      // wait until no item with this objectName is shown
        GoneText,  // wait until the text is no longer shown
        SwipeLeft, // drag the named item to the left by most of its width
        Check,     // wait until `check` holds
        Until,     // repeat `act` (every half second) until `check` holds: a user who answers what comes up
        Quiet,     // wait until the back-end hears nothing new and no loader shows for a moment
        WaitingIf, // when `check` holds, the road cannot go on until `target` is built (see waitingFor())
        ScrollTo,  // drag the scrolling area that holds the named item until the item is in view
    };
    Kind kind;
    QString target;
    QString note = {};
    std::function<bool(RoadDriver &)> check = {};
    std::function<void(RoadDriver &)> act = {};
    Qt::Key key = Qt::Key_unknown;
    // Tap/TapText only: where to look (an objectName of a shown item or an open popup); empty: everywhere.
    QString within = {};
    // Tap/SwipeLeft only: the target is the start of an objectName, and the item shows this text (rows
    // named by an id the user never sees, "line_" with "Tzatziki").
    QString containing = {};
};
using Road = QList<RoadStep>;

namespace Steps {
inline RoadStep step(RoadStep::Kind kind, const QString &target = {}) {
    RoadStep s{kind, target};
    return s;
}
inline RoadStep tap(const QString &name, const QString &within = {}) {
    RoadStep s = step(RoadStep::Tap, name);
    s.within = within;
    return s;
}
inline RoadStep tapText(const QString &text, const QString &within = {}) {
    RoadStep s = step(RoadStep::TapText, text);
    s.within = within;
    return s;
}
inline RoadStep type(const QString &text) { return step(RoadStep::Type, text); }
inline RoadStep key(Qt::Key k) {
    RoadStep s = step(RoadStep::Key);
    s.key = k;
    return s;
}
inline RoadStep shown(const QString &name) { return step(RoadStep::Shown, name); }
inline RoadStep quiet() { return step(RoadStep::Quiet); }
inline RoadStep shownText(const QString &text) { return step(RoadStep::ShownText, text); }
inline RoadStep gone(const QString &name) { return step(RoadStep::Gone, name); }
inline RoadStep goneText(const QString &text) { return step(RoadStep::GoneText, text); }
inline RoadStep swipeLeft(const QString &name) { return step(RoadStep::SwipeLeft, name); }
// A control below (or above) the fold of a scrolling area: the user drags the area until it shows.
inline RoadStep scrollTo(const QString &name) { return step(RoadStep::ScrollTo, name); }
// The row whose objectName starts with the prefix and which shows the text.
inline RoadStep tapRow(const QString &prefix, const QString &text) {
    RoadStep s = step(RoadStep::Tap, prefix);
    s.containing = text;
    return s;
}
inline RoadStep swipeRowLeft(const QString &prefix, const QString &text) {
    RoadStep s = step(RoadStep::SwipeLeft, prefix);
    s.containing = text;
    return s;
}
inline RoadStep check(const QString &note, std::function<bool(RoadDriver &)> f) {
    RoadStep s = step(RoadStep::Check);
    s.note = note;
    s.check = std::move(f);
    return s;
}
// The road stops, waiting for what is named, while the screen shows a stand-in for it.
inline RoadStep waitingIf(const QString &what, std::function<bool(RoadDriver &)> standIn) {
    RoadStep s = check(what, std::move(standIn));
    s.kind = RoadStep::WaitingIf;
    s.target = what;
    return s;
}
inline RoadStep until(const QString &note, std::function<bool(RoadDriver &)> done, std::function<void(RoadDriver &)> act) {
    RoadStep s = check(note, std::move(done));
    s.kind = RoadStep::Until;
    s.act = std::move(act);
    return s;
}
} // namespace Steps

class RoadDriver {
public:
    // The two window sizes the roads run on.
    static QSize wideWindow() { return {1280, 800}; }
    static QSize narrowWindow() { return {600, 900}; }
    // The size chosen by PELMORA_ROAD_WINDOW ("wide" or "narrow"; wide when unset).
    static QSize windowFromEnvironment();
    static bool narrowFromEnvironment();

    explicit RoadDriver(DemoOptions options = defaultOptions());
    ~RoadDriver();
    static DemoOptions defaultOptions();

    // Empties the machine's storage, starts the demo back-end, loads the root view as the program does and
    // gives its window the size. False (with error()) when the window does not show.
    // `stored` runs on the emptied storage before the root view loads: what an earlier session left there.
    bool open(QSize size, const std::function<void()> &stored = {});
    // The address step with the demo's address, then the PIN, up to the main screen.
    bool signIn(const QString &pin = QStringLiteral("1234"));
    // The PIN step (the address is known), up to the main screen.
    bool enterPin(const QString &pin);
    // The program closed and started again on this machine: the window goes, the stored settings and the
    // demo back-end stay, and the root view loads anew at the window's size. The process's texts are put back
    // to English first, as a new process has them, so what the new screens show comes from the machine's store.
    bool restart();

    QQuickWindow *window() const { return m_window; }
    DemoBackend &backend() { return *m_backend; }
    nlohmann::json &demoState() { return m_backend->state(); }

    // ---- what is on screen
    // The first shown item (or open popup's content) with the objectName, or nullptr.
    QQuickItem *byName(const QString &name, QObject *within = nullptr) const;
    // Every shown item with the objectName, in tree order.
    QList<QQuickItem *> allByName(const QString &name, QObject *within = nullptr) const;
    // Every shown item whose objectName starts with the prefix, in tree order.
    QList<QQuickItem *> allStartingWith(const QString &prefix, QObject *within = nullptr) const;
    // The first shown item whose text reads `text` (rich-text tags, case and spacing ignored), or nullptr.
    QQuickItem *byText(const QString &text, QObject *within = nullptr) const;
    // The first shown item whose objectName starts with the prefix and inside which the text is shown.
    QQuickItem *rowWithText(const QString &prefix, const QString &text, QObject *within = nullptr) const;
    // Whether a text shown inside the item contains the text (tags, case and spacing ignored).
    bool containsText(QQuickItem *within, const QString &text) const;
    bool isShown(const QQuickItem *item) const;
    // Every text shown inside the item (or the whole window), in tree order.
    QStringList shownTexts(QObject *within = nullptr) const;
    // The text property of the first shown item with the objectName ("" when none).
    QString textOf(const QString &name, QObject *within = nullptr) const;

    // ---- acting
    bool tap(QQuickItem *item);
    bool tap(const QString &name, const QString &within = {});
    bool tapRow(const QString &prefix, const QString &text);
    bool tapText(const QString &text, const QString &within = {});
    void type(const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool swipeLeft(QQuickItem *item);
    // Drags the scrolling areas (Flickables, a ScrollView's too) that hold the item, innermost first, as a
    // finger would, until the item's centre is in view; wheel turns where a drag does not move the area.
    // True when the item is shown then.
    bool bringIntoView(QQuickItem *item);
    // The first item with the objectName that is on screen or would be if its scrolling areas were
    // scrolled to it (built, visible, of some size), or nullptr.
    QQuickItem *byNameScrolled(const QString &name) const;
    // Waits for the item (byNameScrolled) and brings it into view.
    bool scrollTo(const QString &name);
    // Esc, then a tap in the window's bottom-right corner (outside any dialog, on the footer's status).
    void closePopup();

    // ---- waiting (the event loop runs meanwhile)
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = defaultTimeout);
    // Acts, then gives the screen half a second, until the condition holds.
    bool repeatUntil(const std::function<bool()> &condition, const std::function<void()> &act, int timeoutMs = defaultTimeout);
    // Whether any popup (dialog, sheet, menu) is open; the notice is none of them.
    bool popupOpen() const;
    QQuickItem *waitShown(const QString &name, int timeoutMs = defaultTimeout);
    QQuickItem *waitShownText(const QString &text, int timeoutMs = defaultTimeout);
    bool waitGone(const QString &name, int timeoutMs = defaultTimeout);
    // Until the back-end has received nothing new and no loader has shown for `quietMs`: the screen is
    // ready, as a user sees it before the next tap.
    bool waitQuiet(int quietMs = 300, int timeoutMs = defaultTimeout);
    bool waitGoneText(const QString &text, int timeoutMs = defaultTimeout);

    // Runs the steps in order, each waiting for what it needs; stops at the first that fails (see error()).
    bool run(const Road &road);

    // ---- what the demo back-end received
    // Requests to the path (exact, or a prefix when it ends with "/"), oldest first.
    QList<RecordedRequest> requests(const QString &path) const;
    int count(const QString &path) const { return int(requests(path).size()); }
    // The body of the last request to the path, or null.
    nlohmann::json lastBody(const QString &path) const;
    // Forgets what was received so far, so that a later step sees only its own requests.
    void forgetRequests() { m_backend->server().clearRequests(); }

    // What a road stopped at a stand-in waits for ("" when it did not stop so).
    QString waitingFor() const { return m_waitingFor; }
    // Why the last failed call failed, with what the screen showed at that moment.
    QString error() const { return m_error; }
    bool fail(const QString &why);
    // Saves a picture of the window (for a look at a failing road).
    bool grab(const QString &path) const;
    // With PELMORA_SHOTS set, a picture of the window in that folder under the name (for looking at a screen).
    void shot(const QString &name) const;

    // ---- popups (dialogs and sheets are popups, not items: found by objectName among the window's objects)
    // The open popups of that objectName.
    QList<QObject *> openPopups(const QString &name) const;
    bool waitPopup(const QString &name, int timeoutMs = defaultTimeout);
    // No popup of that name is left, open or closing.
    bool popupGone(const QString &name) const;
    bool waitPopupGone(const QString &name, int timeoutMs = defaultTimeout);

    // Generous: the machine running the roads may be busy, and a card payment polls its terminal each second.
    static constexpr int defaultTimeout = 20000;

private:
    bool loadRootView(QSize size);
    QObject *scope(const QString &within) const;
    // Waits until `find` gives a shown item and no popup is in a transition, then taps it.
    bool tapFound(const std::function<QQuickItem *()> &find, const QString &what);
    void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &visit) const;
    QQuickItem *rootOf(QObject *within) const;
    // Whether a tap at the item's centre reaches it (or something inside it).
    bool onTop(const QQuickItem *item) const;
    QQuickItem *pick(const QList<QQuickItem *> &candidates) const;
    // No popup is in its opening or closing transition.
    bool popupsSettled() const;
    // One drag (or, failing that, a wheel turn) that moves the area's content by about `delta` logical pixels
    // (positive: towards its end); false when the area does not move.
    bool scrollBy(QQuickItem *flickable, QPointF delta);

    std::unique_ptr<DemoBackend> m_backend;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QString m_error;
    QString m_waitingFor;
};

// Runs a road in a test function: a failing step fails the test with what the screen showed; a road
// stopped at a stand-in is skipped, naming what it waits for.
#define RUN_ROAD(driver, road)                                                                               \
    do {                                                                                                     \
        if (!(driver).run(road)) {                                                                           \
            if (!(driver).waitingFor().isEmpty())                                                            \
                QSKIP(qPrintable(QStringLiteral("waiting for: ") + (driver).waitingFor()));                  \
            QFAIL(qPrintable((driver).error()));                                                             \
        }                                                                                                    \
    } while (false)

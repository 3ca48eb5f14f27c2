/*
 * Turns steps such as "tap this name" into mouse, key, touch and wheel events on the loaded root
 * view, and reads the outcome back from the item tree and from the requests the demo back-end
 * recorded. Lookups walk the visual tree through collect(), keep what isShown() accepts and let
 * pick() choose among several; they answer at once, and the waiting calls repeat them under
 * waitFor(). run() carries out a Road step by step, and a failing call leaves its reason with the
 * screen's texts and names in m_error through fail(). open() has to come first, since it loads the
 * engine and m_window on which the rest works; restart() replaces both while the back-end lives
 * on.
 */
#include "road_driver.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMetaProperty>
#include <QStyleHints>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include "app_main.h"
#include "lang.h"
#include "test_support.h"

namespace {
// What the user reads: rich text without its tags, spaces collapsed, case and accents ignored (capitals
// drop the Greek accents).
QString normalized(QString text) {
    // A lone "<" without a later ">" matches nothing and stays; "<b>Total</b>" becomes "Total".
    if (text.contains(QLatin1Char('<'))) text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Decomposing has to come before the filter: "é" is one character until form D splits it into
    // "e" and a combining mark, which the next line can then drop. "Café" ends as "cafe".
    text = text.normalized(QString::NormalizationForm_D);
    text.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return text.simplified().toCaseFolded();
}

// Asked by class name, since the C++ class behind a QML Popup is not public in Qt. A popup is a
// QObject but no QQuickItem, which is why it needs its own path in the lookups.
bool isPopup(const QObject *object) { return object && object->inherits("QQuickPopup"); }

// The item that holds a popup's background and content: what is tapped and searched for a popup.
QQuickItem *popupItem(QObject *popup) {
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    // The result may be nullptr, for a popup without content or with content not yet placed;
    // collect() and isShown() both accept that.
    return content ? content->parentItem() : nullptr;
}

// List and grid views derive from this class too, so they count as scrolling areas.
bool isFlickable(const QObject *object) { return object && object->inherits("QQuickFlickable"); }

// Read before and after a scroll: a difference between the two is how scrollBy() knows that the
// area moved.
QPointF contentPosition(const QQuickItem *flickable) {
    return {flickable->property("contentX").toReal(), flickable->property("contentY").toReal()};
}

// How far the content must move along one axis so that [low, high] (in the area's coordinates) lies within
// [0, extent], with a small margin; an item larger than the area is centred.
qreal shiftToShow(qreal low, qreal high, qreal extent) {
    constexpr qreal margin = 8;
    // Positive means towards the content's end. In an area 400 high, an item at 450 to 490 gives
    // 490 - 400 + 8 = 98, and one at -30 to 10 gives -30 - 8 = -38. An item of 390 no longer fits
    // with both margins (406), so it is centred. An item already inside gives 0, even when it is
    // closer to the edge than the margin.
    if (high - low + 2 * margin > extent) return (low + high) / 2 - extent / 2;
    if (high > extent) return high - extent + margin;
    if (low < 0) return low - margin;
    return 0;
}

QString itemText(const QQuickItem *item) {
    // Goes through the meta-object so that labels, buttons and fields are read alike. An item
    // without a "text" property, or with one that is not a string, reads as empty.
    const int index = item->metaObject()->indexOfProperty("text");
    if (index < 0) return {};
    const QMetaProperty property = item->metaObject()->property(index);
    if (property.metaType().id() != QMetaType::QString) return {};
    return property.read(item).toString();
}
} // namespace

QSize RoadDriver::windowFromEnvironment() { return narrowFromEnvironment() ? narrowWindow() : wideWindow(); }

// The value must be exactly "narrow"; a misspelling gives the wide window, as an unset variable
// does.
bool RoadDriver::narrowFromEnvironment() { return qEnvironmentVariable("PELMORA_ROAD_WINDOW") == QLatin1String("narrow"); }

DemoOptions RoadDriver::defaultOptions() {
    DemoOptions options;
    // As the program's demo starts by default: a free table asks for the number of persons.
    options.personsMandatory = true;
    return options;
}

// The back-end object exists from here on, but it is started in open(). A test can therefore reach
// demoState() before the root view loads.
RoadDriver::RoadDriver(DemoOptions options) : m_backend(std::make_unique<DemoBackend>(std::move(options))) {}

RoadDriver::~RoadDriver() {
    // The window is closed while its engine still lives. Resetting the engine then destroys the
    // root objects, and the QPointer m_window turns null by itself.
    if (m_window) m_window->close();
    m_engine.reset();
    // What the window's items left for a later deletion goes now: no event loop runs after the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool RoadDriver::open(QSize size, const std::function<void()> &stored) {
    TestSupport::initApp();
    TestSupport::clearStorage();
    if (stored) stored();
    if (m_backend->start() == 0) return fail(QStringLiteral("the demo back-end does not listen"));
    // As the program starts its root view: the Material style, then the engine.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Qt wants the style chosen before QML that uses Controls is loaded. It holds for the process,
    // so restart() does not set it again.
    return loadRootView(size);
}

bool RoadDriver::restart() {
    // The size is read before the window goes, because m_window is null once the engine is reset.
    // Without a window, the size from the environment serves.
    const QSize size = m_window ? m_window->size() : windowFromEnvironment();
    if (m_window) m_window->close();
    m_engine.reset();
    // Deletions left by the old window are carried out before the new engine exists, so old items
    // do not live on beside the new screens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Lang::instance().load(QStringLiteral("en"));
    return loadRootView(size);
}

bool RoadDriver::loadRootView(QSize size) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    prepareEngine(*m_engine);
    m_engine->load(rootViewUrl());
    if (m_engine->rootObjects().isEmpty()) return fail(QStringLiteral("the root view does not load"));
    // The engine owns the window; m_window only watches it. A root object of another type gives
    // nullptr here and fails on the next line.
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!m_window) return fail(QStringLiteral("the root view is no window"));
    m_window->resize(size);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window)) return fail(QStringLiteral("the window is not exposed"));
    // The window system or the view's own limits may impose another size. Taps and scrolling
    // depend on the layout, so a wrong size is reported here and not as a puzzling failure of a
    // later step.
    if (!waitFor([&] { return m_window->size() == size; })) return fail(QStringLiteral("the window keeps another size"));
    return true;
}

bool RoadDriver::signIn(const QString &pin) {
    // The address step: "New API URL", then the demo's address typed over whatever the field holds.
    const Road address = {Steps::tap(QStringLiteral("apiUrlChoice")), Steps::tapText(QStringLiteral("New API URL")),
                          Steps::tap(QStringLiteral("apiUrlNewField"))};
    if (!run(address)) return false;
    // The last tap gave the field the focus. Selecting its content first makes the typed
    // characters replace the old address instead of adding to it.
    QTest::keySequence(m_window, QKeySequence::SelectAll);
    type(m_backend->baseUrl());
    // type() reports no failure of its own, so the field is read back before the address is
    // submitted.
    Road rest = {Steps::check(QStringLiteral("the address field holds the demo's address"), [](RoadDriver &d) {
                     return d.textOf(QStringLiteral("apiUrlNewField")) == d.backend().baseUrl();
                 }),
                 Steps::tap(QStringLiteral("apiUrlSubmit"))};
    return run(rest) && enterPin(pin);
}

bool RoadDriver::enterPin(const QString &pin) {
    Road steps = {Steps::shown(QStringLiteral("pinKeyboard"))};
    // The PIN is tapped on the on-screen keys: "1234" becomes taps on pinKey_1, pinKey_2, pinKey_3
    // and pinKey_4.
    for (const QChar digit : pin) steps << Steps::tap(QStringLiteral("pinKey_") + digit);
    // After a sign-out the main screen lies under the start screen: it counts once the PIN step has gone.
    steps << Steps::gone(QStringLiteral("pinKeyboard")) << Steps::shown(QStringLiteral("appView"));
    // The main screen may still be loading when it first shows, so success also needs a quiet
    // moment without requests or a loader.
    return run(steps) && waitQuiet();
}

// ---- what is on screen

void RoadDriver::collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &visit) const {
    // Parents are visited before their children. A visit that returns false cuts off that item's
    // subtree, but the walk goes on with its siblings; a null item is simply skipped.
    if (!item || !visit(item)) return;
    for (QQuickItem *child : item->childItems()) collect(child, visit);
}

QQuickItem *RoadDriver::rootOf(QObject *within) const {
    // No scope means the whole window. An object that is neither a popup nor an item yields
    // nullptr, and a search from there finds nothing.
    if (!within) return m_window ? m_window->contentItem() : nullptr;
    if (isPopup(within)) return popupItem(within);
    return qobject_cast<QQuickItem *>(within);
}

bool RoadDriver::isShown(const QQuickItem *item) const {
    // isVisible() already takes the parents into account; opacity, clipping and the window's edges
    // do not enter into it and are checked below.
    if (!item || !m_window || item->window() != m_window || !item->isVisible()) return false;
    if (item->width() <= 0 || item->height() <= 0) return false;
    // The centre decides, because that is where a tap lands. In a window 800 high, an item 60 high
    // at y 760 has its centre at 790 and is shown; at y 780 the centre is 810 and it is not.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(QPointF(0, 0), m_window->size()).contains(centre)) return false;
    // An item of opacity 0 still counts as visible in Qt Quick, and a faded parent hides its
    // children with it, so the whole chain of parents is checked.
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->opacity() <= 0.01) return false;
        // A delegate scrolled out of a clipping list is not on screen.
        if (p != item && p->clip() && !p->contains(p->mapFromScene(centre))) return false;
    }
    return true;
}

QList<QQuickItem *> RoadDriver::allStartingWith(const QString &prefix, QObject *within) const {
    QList<QQuickItem *> found;
    collect(rootOf(within), [&](QQuickItem *item) {
        // An invisible item has no visible children, so its subtree is cut off. An item that
        // merely fails isShown() is still entered: a container without a size can hold items that
        // do show.
        if (!item->isVisible()) return false;
        if (item->objectName().startsWith(prefix) && isShown(item)) found << item;
        return true;
    });
    return found;
}

QList<QQuickItem *> RoadDriver::allByName(const QString &name, QObject *within) const {
    QList<QQuickItem *> found;
    collect(rootOf(within), [&](QQuickItem *item) {
        if (!item->isVisible()) return false;
        if (item->objectName() == name && isShown(item)) found << item;
        return true;
    });
    // A popup carries its name on itself, not on the item that shows it.
    if (found.isEmpty() && m_window) {
        // This fallback looks through the window's objects and not just those under `within`. It
        // goes by "visible", so a popup in its opening or closing transition is found too.
        for (QObject *candidate : m_window->findChildren<QObject *>(name)) {
            if (!isPopup(candidate) || !candidate->property("visible").toBool()) continue;
            QQuickItem *shownItem = popupItem(candidate);
            if (isShown(shownItem)) found << shownItem;
        }
    }
    return found;
}

bool RoadDriver::onTop(const QQuickItem *item) const {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QQuickItem *deepest = m_window->contentItem();
    // Follows the topmost child at the point down to the last one. For a button this ends at its
    // label, whose ancestor is the button, so the button counts as reached. If a sheet covers the
    // button, the descent ends in the sheet's branch and the answer is false.
    for (;;) {
        const QPointF local = deepest->mapFromScene(centre);
        QQuickItem *child = deepest->childAt(local.x(), local.y());
        if (!child) break;
        deepest = child;
    }
    return deepest == item || item->isAncestorOf(deepest);
}

QQuickItem *RoadDriver::pick(const QList<QQuickItem *> &candidates) const {
    if (candidates.isEmpty()) return nullptr;
    // Of several, the one a tap at its centre reaches: a sheet over another hides the lower one's controls.
    for (QQuickItem *item : candidates)
        if (onTop(item)) return item;
    // Being covered need not mean that a tap fails: a label under the mouse area of its own button
    // is not on top, yet tapping there works. So the first in tree order is still returned.
    return candidates.first();
}

QQuickItem *RoadDriver::byName(const QString &name, QObject *within) const { return pick(allByName(name, within)); }

QQuickItem *RoadDriver::byText(const QString &text, QObject *within) const {
    const QString wanted = normalized(text);
    QList<QQuickItem *> found;
    collect(rootOf(within), [&](QQuickItem *item) {
        if (!item->isVisible()) return false;
        // The whole text has to match, not a part of it; containsText() is the looser test.
        if (isShown(item) && normalized(itemText(item)) == wanted) {
            found << item;
            // A button and the label inside it carry the same text. Not looking inside a match
            // keeps the outer one as the single candidate.
            return false;
        }
        return true;
    });
    return pick(found);
}

QQuickItem *RoadDriver::rowWithText(const QString &prefix, const QString &text, QObject *within) const {
    QList<QQuickItem *> found;
    collect(rootOf(within), [&](QQuickItem *item) {
        if (!item->isVisible()) return false;
        // The name and visibility are tested first, since containsText() walks the item's whole
        // subtree. A part of a text is enough: "Tzatziki" finds a row that reads "2 x Tzatziki".
        if (item->objectName().startsWith(prefix) && isShown(item) && containsText(item, text)) {
            found << item;
            // Parts inside the row whose names share the prefix do not become candidates of their
            // own.
            return false;
        }
        return true;
    });
    return pick(found);
}

bool RoadDriver::containsText(QQuickItem *within, const QString &text) const {
    const QString wanted = normalized(text);
    bool found = false;
    collect(within, [&](QQuickItem *item) {
        // Once a match is found, the remaining visits return at once, so `found` is not
        // overwritten by a later item. An empty text is contained in the first shown item.
        if (found || !item->isVisible()) return false;
        found = isShown(item) && normalized(itemText(item)).contains(wanted);
        return !found;
    });
    return found;
}

QStringList RoadDriver::shownTexts(QObject *within) const {
    QStringList texts;
    collect(rootOf(within), [&](QQuickItem *item) {
        if (!item->isVisible()) return false;
        const QString text = itemText(item).simplified();
        // Drops a text only when it repeats the one just before it, as a button and its label do;
        // equal texts in separate rows stay. Case and accents are kept, because these texts go
        // into error messages.
        if (!text.isEmpty() && isShown(item) && (texts.isEmpty() || texts.last() != text)) texts << text;
        return true;
    });
    return texts;
}

QString RoadDriver::textOf(const QString &name, QObject *within) const {
    QQuickItem *item = byName(name, within);
    return item ? itemText(item) : QString();
}

// ---- acting

bool RoadDriver::popupsSettled() const {
    if (!m_window) return true;
    // A popup that is visible but not opened is in its enter or exit transition. At rest the two
    // agree: both true when open, both false when closed.
    for (QObject *object : m_window->findChildren<QObject *>())
        if (isPopup(object) && object->property("visible").toBool() != object->property("opened").toBool()) return false;
    return true;
}

bool RoadDriver::tap(QQuickItem *target) {
    // The screen may change while we wait: a deleted item is not tapped.
    QPointer<QQuickItem> item(target);
    // A popup still opening or closing takes the press for itself, as it does for a user's hurried tap.
    if (!waitFor([&] { return popupsSettled(); })) return fail(QStringLiteral("a popup stays in its transition"));
    // Checked after the wait, during which events ran: the item may have been deleted, moved or
    // hidden by then.
    if (!item || !isShown(item)) return fail(QStringLiteral("the item to tap is not shown"));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // The click goes to the window at a point and not to the item, so whatever lies on top there
    // receives it, as with a real press.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    return true;
}

QObject *RoadDriver::scope(const QString &within) const {
    // nullptr stands both for "search everywhere" and for "the named scope is not shown". Callers
    // tell the two apart by looking at `within` again.
    if (within.isEmpty()) return nullptr;
    QQuickItem *item = byName(within);
    return item;
}

bool RoadDriver::tapFound(const std::function<QQuickItem *()> &find, const QString &what) {
    // The target is looked up anew on each try and no pointer is kept, because the screen may
    // rebuild its items while events run.
    auto ready = [&] { return popupsSettled() && find() != nullptr; };
    if (!waitFor(ready)) return fail(QStringLiteral("no shown %1").arg(what));
    // Layouts settle first, so that the centre is where the user sees the control.
    if (!QQuickTest::qWaitForPolish(m_window)) return fail(QStringLiteral("the window keeps polishing"));
    // The layout pass may have moved or replaced the target, so both conditions are checked a
    // second time.
    if (!waitFor(ready)) return fail(QStringLiteral("no shown %1").arg(what));
    // A page sliding in or a sheet rising moves its controls: tap once the target has stood still a while.
    QPointF last(-1, -1);
    QElapsedTimer still;
    still.start();
    const bool settled = waitFor([&] {
        QQuickItem *item = find();
        if (!item || !popupsSettled()) return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // Each change of the centre restarts the clock. A sheet that rises for 200 ms keeps
        // restarting it, and the tap follows once 60 ms have passed without movement.
        if (centre != last) {
            last = centre;
            still.restart();
        }
        return still.elapsed() >= 60;
    });
    if (!settled) return fail(QStringLiteral("the %1 never stands still").arg(what));
    // If the target has vanished since, find() gives nullptr and tap() reports that the item is
    // not shown.
    return tap(find());
}

bool RoadDriver::tap(const QString &name, const QString &within) {
    return tapFound([&]() -> QQuickItem * {
        QObject *where = scope(within);
        // A scope that is not on screen yet must not widen the search to the whole window; nullptr
        // keeps tapFound() waiting for it.
        if (!within.isEmpty() && !where) return nullptr;
        return byName(name, where);
    }, QStringLiteral("item named \"%1\"%2").arg(name, within.isEmpty() ? QString() : " in " + within));
}

bool RoadDriver::tapRow(const QString &prefix, const QString &text) {
    return tapFound([&] { return rowWithText(prefix, text); },
                    QStringLiteral("\"%1\" row with \"%2\"").arg(prefix, text));
}

bool RoadDriver::tapText(const QString &text, const QString &within) {
    return tapFound([&]() -> QQuickItem * {
        QObject *where = scope(within);
        if (!within.isEmpty() && !where) return nullptr;
        return byText(text, where);
    }, QStringLiteral("text \"%1\"%2").arg(text, within.isEmpty() ? QString() : " in " + within));
}

void RoadDriver::type(const QString &text) {
    // The keys go to whatever has the focus, which the caller has to set first, and the text has
    // to consist of characters that Latin-1 holds.
    for (const QChar ch : text) QTest::keyClick(m_window, ch.toLatin1());
}

void RoadDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(m_window, key, modifiers); }

bool RoadDriver::swipeLeft(QQuickItem *item) {
    if (!isShown(item)) return fail(QStringLiteral("the item to swipe is not shown"));
    // Starts at 85% of the width and travels 75%, so it ends at 10%, still inside the item. For a
    // width of 400 that is from 340 to 40, in 15 moves of 20 pixels.
    const QPointF start = item->mapToScene(QPointF(item->width() * 0.85, item->height() / 2));
    const qreal distance = item->width() * 0.75;
    QTest::mousePress(m_window, Qt::LeftButton, {}, start.toPoint());
    constexpr int moves = 15;
    for (int i = 1; i <= moves; ++i) {
        // Small timed moves are needed for the press to be taken as a drag; a single jump would
        // give the receiving item no motion to follow.
        QTest::mouseMove(m_window, (start - QPointF(distance * i / moves, 0)).toPoint(), 16);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, (start - QPointF(distance, 0)).toPoint(), 16);
    return true;
}

QQuickItem *RoadDriver::byNameScrolled(const QString &name) const {
    // An item already on screen wins, so the wider search below does not pick a hidden namesake.
    if (QQuickItem *item = byName(name)) return item;
    QQuickItem *found = nullptr;
    collect(rootOf(nullptr), [&](QQuickItem *item) {
        // Opacity is checked on the way down, which covers the parents as isShown() does on its
        // way up. The window's edges and clipping are left out on purpose here, since scrolling
        // can change those.
        if (found || !item->isVisible() || item->opacity() <= 0.01) return false;
        if (item->objectName() == name && item->window() == m_window && item->width() > 0 && item->height() > 0) {
            // Without a scrolling area among its parents, an item off the screen cannot be brought
            // in, so it does not count as found.
            for (const QQuickItem *p = item->parentItem(); p && !found; p = p->parentItem())
                if (isFlickable(p)) found = item;
        }
        return !found;
    });
    return found;
}

bool RoadDriver::bringIntoView(QQuickItem *target) {
    QPointer<QQuickItem> item(target);
    constexpr int attempts = 40;
    for (int i = 0; i < attempts && item; ++i) {
        if (isShown(item)) return true;
        // Positions are measured again in each round, because the previous scroll has moved the
        // item and perhaps the area as well.
        const QRectF itemRect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF windowRect(QPointF(0, 0), m_window->size());
        // The innermost area that does not show the whole item yet; the part of an area that is off the
        // window does not count as shown.
        QQuickItem *area = nullptr;
        QPointF shift;
        for (QQuickItem *p = item->parentItem(); p && !area; p = p->parentItem()) {
            if (!isFlickable(p)) continue;
            const QRectF seen = p->mapRectToScene(QRectF(0, 0, p->width(), p->height())).intersected(windowRect);
            // An area wholly off the window cannot be dragged; it is passed over so that an area
            // further out can bring it in first.
            if (seen.isEmpty()) continue;
            // Now relative to the visible part. With that part at y 100 to 700 and the item at 900
            // to 940, the item lies at 800 to 840, and the shift is 840 - 600 + 8 = 248.
            const QRectF local = itemRect.translated(-seen.topLeft());
            shift = {shiftToShow(local.left(), local.right(), seen.width()),
                     shiftToShow(local.top(), local.bottom(), seen.height())};
            // Less than a pixel counts as done, and the search moves on to the next area outwards.
            if (qAbs(shift.x()) >= 1 || qAbs(shift.y()) >= 1) area = p;
        }
        if (!area) break;
        QPointer<QQuickItem> moved(area);
        // True means that the area moved, not that it moved far enough. An area 600 high moves by
        // at most about 360 a drag, so a shift of 1000 takes three rounds.
        if (scrollBy(area, shift)) continue;
        // scrollBy() runs the event loop, in which the area may be deleted; its properties are
        // read for the message only while it exists.
        if (!moved) return fail(QStringLiteral("the scrolling area went away"));
        return fail(QStringLiteral("the scrolling area %1 does not move any further (content at %2 of %3, %4 high; %5 more wanted)")
                        .arg(moved->objectName().isEmpty() ? QString::fromLatin1(moved->metaObject()->className()) : moved->objectName())
                        .arg(moved->property("contentY").toReal())
                        .arg(moved->property("contentHeight").toReal())
                        .arg(moved->height())
                        .arg(shift.y()));
    }
    return (item && isShown(item)) || fail(QStringLiteral("the item does not come into view"));
}

bool RoadDriver::scrollBy(QQuickItem *area, QPointF delta) {
    const QRectF windowRect(QPointF(0, 0), m_window->size());
    const QRectF seen = area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).intersected(windowRect);
    // One drag covers at most 60% of the area, the finger moving against the content's way.
    const qreal limitX = seen.width() * 0.6, limitY = seen.height() * 0.6;
    // Limits each axis on its own; what remains of a longer shift is left to the next call.
    const QPointF step(std::clamp(delta.x(), -limitX, limitX), std::clamp(delta.y(), -limitY, limitY));
    const QPointF before = contentPosition(area);
    // The screen may change under the finger: a deleted area has not moved.
    QPointer<QQuickItem> guarded(area);
    auto settle = [&] {
        // Waits until the content has come to rest, for at most 3 seconds, before comparing
        // positions. Any change from `before` counts as moved, even one smaller than asked for.
        waitFor([&] { return !guarded || !guarded->property("moving").toBool(); }, 3000);
        return guarded && contentPosition(guarded) != before;
    };

    // A finger on the screen: a ScrollView's area does not follow mouse drags on a desktop, but every area
    // follows a touch. It follows only past the drag threshold; held still before lifting, so that the
    // content does not fly on.
    static QPointingDevice *finger = QTest::createTouchDevice();
    const qreal threshold = QGuiApplication::styleHints()->startDragDistance() + 2;
    // The first stretch of a drag is used up before the area follows, so it is added to the
    // travel. With a threshold of 12, a step of 248 becomes 260 and one of -50 becomes -62. An
    // axis without movement stays at 0, so a vertical drag does not drift sideways.
    auto withThreshold = [&](qreal v) { return qFuzzyIsNull(v) ? 0.0 : v + (v > 0 ? threshold : -threshold); };
    const QPointF travel(withThreshold(step.x()), withThreshold(step.y()));
    // The path lies evenly around the centre, which keeps both ends inside the area: at 600 high,
    // the longest step of 360 plus 12 runs from 186 below the centre to 186 above it.
    const QPointF start = seen.center() + travel / 2;
    QTest::touchEvent(m_window, finger).press(0, start.toPoint(), m_window);
    constexpr int moves = 15;
    for (int i = 1; i <= moves; ++i) {
        QTest::qWait(16);
        QTest::touchEvent(m_window, finger).move(0, (start - travel * i / moves).toPoint(), m_window);
    }
    QTest::qWait(120);
    QTest::touchEvent(m_window, finger).release(0, (start - travel).toPoint(), m_window);
    // The wheel comes into play only if the drag changed nothing; otherwise the content would move
    // twice in one call.
    if (settle()) return true;

    // An area that does not follow the finger may still turn with the wheel: one notch in the content's way.
    const QPoint at = seen.center().toPoint();
    // Qt's wheel angle is negative when turning towards the content's end, hence the signs
    // opposite to the step. The notch has a fixed size, whatever the step's length.
    const QPoint notch(step.x() > 0 ? -120 : step.x() < 0 ? 120 : 0, step.y() > 0 ? -120 : step.y() < 0 ? 120 : 0);
    QWheelEvent wheel(at, m_window->mapToGlobal(at), QPoint(), notch, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The area reckons the wheel's speed from the event's time.
    wheel.setTimestamp(ulong(QDateTime::currentMSecsSinceEpoch()));
    QCoreApplication::sendEvent(m_window, &wheel);
    return settle();
}

bool RoadDriver::scrollTo(const QString &name) {
    // Popups have to be at rest as well, since one in transition would take the touch meant for
    // the area.
    if (!waitFor([&] { return popupsSettled() && byNameScrolled(name) != nullptr; }))
        return fail(QStringLiteral("no item named \"%1\", shown or in a scrolling area").arg(name));
    if (!QQuickTest::qWaitForPolish(m_window)) return fail(QStringLiteral("the window keeps polishing"));
    // Looked up again after the layout pass, which may have replaced the item seen during the
    // wait.
    QQuickItem *item = byNameScrolled(name);
    return item ? bringIntoView(item) : fail(QStringLiteral("\"%1\" went away").arg(name));
}

void RoadDriver::closePopup() {
    key(Qt::Key_Escape);
    // A popup in its closing transition still counts as open here, so the tap can follow even when
    // Esc has already taken effect.
    if (!popupOpen()) return;
    QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(m_window->width() - 3, m_window->height() - 3));
}

// ---- waiting

bool RoadDriver::waitFor(const std::function<bool()> &condition, int timeoutMs) {
    // A condition that already holds returns without waiting. Otherwise events run between the
    // checks, so a condition should look items up afresh and not hold on to a bare pointer.
    return QTest::qWaitFor(condition, timeoutMs);
}

bool RoadDriver::waitQuiet(int quietMs, int timeoutMs) {
    size_t seen = m_backend->server().requests().size();
    QElapsedTimer since;
    since.start();
    const bool ok = waitFor([&] {
        const size_t now = m_backend->server().requests().size();
        // Compares for inequality, so a cleared request list restarts the clock just as a new
        // request does. With 300 ms of quiet asked for, a request after 100 ms puts the earliest
        // return at about 400 ms.
        if (now != seen || byName(QStringLiteral("loaderRing"))) {
            seen = now;
            since.restart();
        }
        return since.elapsed() >= quietMs;
    }, timeoutMs);
    return ok || fail(QStringLiteral("the screen keeps loading"));
}

bool RoadDriver::repeatUntil(const std::function<bool()> &condition, const std::function<void()> &act, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The time is checked between rounds only, so the call can overrun its limit by the length
        // of one round.
        if (clock.elapsed() > timeoutMs) return false;
        // During a popup's transition the action is left out for this round, but the wait below
        // still gives the popup time to settle.
        if (popupsSettled()) act();
        // Ends as soon as the condition holds; the half second is the longest pause before the
        // next action.
        waitFor(condition, 500);
    }
    return true;
}

bool RoadDriver::popupOpen() const {
    if (!m_window) return false;
    // The notice floats over everything in a popup of its own and goes by itself: nothing waits on it.
    for (QObject *object : m_window->findChildren<QObject *>())
        if (isPopup(object) && object->property("visible").toBool() && object->objectName() != QLatin1String("noticePopup"))
            return true;
    return false;
}

QQuickItem *RoadDriver::waitShown(const QString &name, int timeoutMs) {
    QQuickItem *found = nullptr;
    // The lambda stores what it found, so the caller gets the item of the successful check. That
    // bare pointer is good only until events run again and may delete the item.
    if (waitFor([&] { return (found = byName(name)) != nullptr; }, timeoutMs)) return found;
    fail(QStringLiteral("\"%1\" is not shown").arg(name));
    return nullptr;
}

QQuickItem *RoadDriver::waitShownText(const QString &text, int timeoutMs) {
    QQuickItem *found = nullptr;
    if (waitFor([&] { return (found = byText(text)) != nullptr; }, timeoutMs)) return found;
    fail(QStringLiteral("the text \"%1\" is not shown").arg(text));
    return nullptr;
}

bool RoadDriver::waitGone(const QString &name, int timeoutMs) {
    // Gone means not shown: an item that is hidden, transparent or scrolled away satisfies this as
    // well as a deleted one.
    if (waitFor([&] { return byName(name) == nullptr; }, timeoutMs)) return true;
    return fail(QStringLiteral("\"%1\" stays on screen").arg(name));
}

bool RoadDriver::waitGoneText(const QString &text, int timeoutMs) {
    if (waitFor([&] { return byText(text) == nullptr; }, timeoutMs)) return true;
    return fail(QStringLiteral("the text \"%1\" stays on screen").arg(text));
}

bool RoadDriver::run(const Road &road) {
    for (int i = 0; i < road.size(); ++i) {
        const RoadStep &step = road[i];
        bool ok = false;
        QString what;
        // Both are reset for each step, so after a failure they speak of that step alone.
        m_error.clear();
        m_waitingFor.clear();
        switch (step.kind) {
        case RoadStep::Tap:
            what = "tap " + step.target + (step.containing.isEmpty() ? QString() : " with " + step.containing);
            ok = step.containing.isEmpty() ? tap(step.target, step.within) : tapRow(step.target, step.containing);
            break;
        case RoadStep::TapText: what = "tap the text " + step.target; ok = tapText(step.target, step.within); break;
        // Typing and key presses have no result to check, so these steps count as done; a later
        // step has to confirm their effect.
        case RoadStep::Type: what = "type " + step.target; type(step.target); ok = true; break;
        case RoadStep::Key: what = QStringLiteral("press key %1").arg(int(step.key)); key(step.key); ok = true; break;
        case RoadStep::Shown: what = step.target + " shown"; ok = waitShown(step.target) != nullptr; break;
        case RoadStep::ShownText: what = "the text " + step.target + " shown"; ok = waitShownText(step.target) != nullptr; break;
        case RoadStep::Gone: what = step.target + " gone"; ok = waitGone(step.target); break;
        case RoadStep::GoneText: what = "the text " + step.target + " gone"; ok = waitGoneText(step.target); break;
        case RoadStep::SwipeLeft: {
            what = "swipe " + step.target + (step.containing.isEmpty() ? QString() : " with " + step.containing) + " to the left";
            auto find = [&] { return step.containing.isEmpty() ? byName(step.target) : rowWithText(step.target, step.containing); };
            // The target is looked up again after the layout pass. No events run between the last
            // two lookups, so the item tested is the one swiped.
            ok = waitFor([&] { return popupsSettled() && find() != nullptr; }) && QQuickTest::qWaitForPolish(m_window) &&
                 find() && swipeLeft(find());
            if (!ok) fail(QStringLiteral("it is not shown"));
            break;
        }
        case RoadStep::Until:
            what = step.note;
            ok = repeatUntil([&] { return step.check(*this); }, [&] { step.act(*this); });
            if (!ok) fail(QStringLiteral("it does not come to hold"));
            break;
        case RoadStep::Quiet: what = "the screen settles"; ok = waitQuiet(); break;
        case RoadStep::ScrollTo: what = "scroll to " + step.target; ok = scrollTo(step.target); break;
        case RoadStep::WaitingIf:
            what = "not a stand-in for " + step.target;
            // The stand-in may take a moment to give way to the real thing.
            ok = waitFor([&] { return !step.check(*this); }, 2000);
            if (!ok) {
                // Sets this failure apart from a real one: RUN_ROAD skips the test when a name is
                // set here and fails it otherwise.
                m_waitingFor = step.target;
                fail(QStringLiteral("a stand-in shows"));
            }
            break;
        case RoadStep::Check:
            what = step.note;
            ok = waitFor([&] { return step.check(*this); });
            if (!ok) fail(QStringLiteral("it does not hold"));
            break;
        }
        if (!ok) {
            // PELMORA_ROAD_GRAB names a picture file of the window as the failing step found it.
            if (const QString picture = qEnvironmentVariable("PELMORA_ROAD_GRAB"); !picture.isEmpty()) grab(picture);
            // The three texts are filled in by one arg() call, so a "%1" inside a screen text is
            // not taken for a placeholder. Steps are counted from 1, and the note of a Check is
            // left out because it is already its `what`.
            m_error = QStringLiteral("step %1 (%2%3): %4").arg(i + 1).arg(what, step.note.isEmpty() || step.kind == RoadStep::Check ? QString() : " — " + step.note, m_error);
            return false;
        }
    }
    return true;
}

// ---- what the demo back-end received

QList<RecordedRequest> RoadDriver::requests(const QString &path) const {
    QList<RecordedRequest> found;
    // "orders/" would match paths that begin so, while "orders" matches just that path; upper and
    // lower case are equal in both.
    const bool prefix = path.endsWith(QLatin1Char('/'));
    for (const RecordedRequest &r : m_backend->server().requests())
        if (prefix ? r.path.startsWith(path, Qt::CaseInsensitive) : r.path.compare(path, Qt::CaseInsensitive) == 0) found << r;
    return found;
}

nlohmann::json RoadDriver::lastBody(const QString &path) const {
    const auto found = requests(path);
    return found.isEmpty() ? nlohmann::json() : found.last().json();
}

bool RoadDriver::fail(const QString &why) {
    // Returns false in every case so that callers can write "return fail(...)". A later call
    // replaces the earlier message, so the outermost reason is the one kept. Without a window both
    // lists are empty.
    QStringList names;
    if (m_window)
        collect(m_window->contentItem(), [&](QQuickItem *item) {
            if (!item->isVisible()) return false;
            if (!item->objectName().isEmpty() && isShown(item)) names << item->objectName();
            return true;
        });
    // Rows often share the names of their parts, so each name is listed once, wherever it occurs.
    names.removeDuplicates();
    m_error = QStringLiteral("%1\n  texts on screen: %2\n  names on screen: %3")
                  .arg(why, shownTexts().join(QStringLiteral(" | ")), names.join(QStringLiteral(", ")));
    return false;
}

bool RoadDriver::grab(const QString &path) const { return m_window && m_window->grabWindow().save(path); }

void RoadDriver::shot(const QString &name) const {
    if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
    // The result of grab() is not used: a picture that cannot be saved does not fail the road. The
    // folder has to exist, since saving does not create it.
    grab(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QList<QObject *> RoadDriver::openPopups(const QString &name) const {
    QList<QObject *> out;
    if (!m_window) return out;
    for (QObject *object : m_window->findChildren<QObject *>(name))
        if (isPopup(object) && object->property("opened").toBool()) out << object;
    return out;
}

bool RoadDriver::waitPopup(const QString &name, int timeoutMs) {
    if (waitFor([&] { return !openPopups(name).isEmpty(); }, timeoutMs)) return true;
    return fail(QStringLiteral("no popup \"%1\" opens").arg(name));
}

bool RoadDriver::popupGone(const QString &name) const {
    if (!m_window) return true;
    // Asks for "visible" where openPopups() asks for "opened": during a transition a popup is
    // neither open nor gone, and both waits go on until it has finished.
    for (QObject *object : m_window->findChildren<QObject *>(name))
        if (isPopup(object) && object->property("visible").toBool()) return false;
    return true;
}

bool RoadDriver::waitPopupGone(const QString &name, int timeoutMs) {
    if (waitFor([&] { return popupGone(name); }, timeoutMs)) return true;
    return fail(QStringLiteral("the popup \"%1\" stays open").arg(name));
}

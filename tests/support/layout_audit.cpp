#include "layout_audit.h"

#include <QAccessible>
#include <QMetaProperty>
#include <QQuickItem>
#include <QSet>
#include <functional>

#include "layout_rules.h"

namespace LayoutAudit {
namespace {

bool inherits(const QObject *o, const char *name) { return o && o->inherits(name); }

QQuickItem *popupItem(QObject *popup) {
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
}

QRectF sceneRect(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QString describe(const QQuickItem *item) {
    QString name = item->objectName();
    const QString text = item->property("text").toString().simplified();
    QString out = QString::fromLatin1(item->metaObject()->className());
    if (const int cut = out.indexOf(QLatin1String("_QML")); cut > 0) out.truncate(cut);
    if (!name.isEmpty()) out += QLatin1Char(' ') + name;
    if (!text.isEmpty()) out += QStringLiteral(" \"%1\"").arg(text.left(40));
    // The nearest named ancestor says where it is.
    for (const QQuickItem *p = item->parentItem(); p && name.isEmpty(); p = p->parentItem())
        if (!p->objectName().isEmpty()) {
            out += QStringLiteral(" in ") + p->objectName();
            break;
        }
    const QRectF r = sceneRect(item);
    return out + QStringLiteral(" at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isButton(const QObject *o) { return inherits(o, "QQuickAbstractButton"); }
bool isFlickable(const QObject *o) { return inherits(o, "QQuickFlickable"); }

bool hasTapHandler(const QQuickItem *item) {
    for (QObject *child : item->children())
        if (inherits(child, "QQuickTapHandler") && child->property("enabled").toBool()) return true;
    return false;
}

// What a finger can press: the controls, and press areas that take a button.
bool isTappable(const QQuickItem *item) {
    if (!item->isEnabled()) return false;
    if (isButton(item) || inherits(item, "QQuickComboBox") || inherits(item, "QQuickSpinBox") ||
        inherits(item, "QQuickSlider") || inherits(item, "QQuickTextField") || inherits(item, "QQuickTextArea"))
        return true;
    // A bar takes the presses over its length even while it has faded out.
    if (inherits(item, "QQuickScrollBar")) return item->property("interactive").toBool() && item->property("size").toReal() < 1;
    if (inherits(item, "QQuickMouseArea"))
        return item->property("acceptedButtons").toInt() != 0;
    // A handler on a scrolling area only takes the focus away from a field.
    return hasTapHandler(item) && !isFlickable(item) && !(item->parentItem() && isFlickable(item->parentItem()));
}

// Roles a screen reader offers to press or edit.
bool pressableRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button: case QAccessible::CheckBox: case QAccessible::RadioButton:
    case QAccessible::ComboBox: case QAccessible::ListItem: case QAccessible::TreeItem: case QAccessible::Cell:
    case QAccessible::MenuItem: case QAccessible::PageTab: case QAccessible::Link: case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown: case QAccessible::ButtonDropGrid: case QAccessible::Slider:
    case QAccessible::SpinBox: case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

struct Tappable {
    QQuickItem *item;
    QRectF rect; // in the window
    QRectF seen; // the part not clipped away or scrolled out
    bool scrolled;
};

struct Walk {
    QQuickWindow *window;
    QQuickItem *layer;
    QStringList &faults;
    QList<Tappable> tappables;
    QSet<const QQuickItem *> contrastChecked;

    // `bound`: what must hold an item (window, popup, clipping boxes; none past a scrolling area);
    // `seen`: what of the window shows the item.
    void visit(QQuickItem *item, QRectF bound, QRectF seen, bool scrolled) {
        if (!item->isVisible() || item->opacity() <= 0.01) return;
        // The popups hang under the overlay: each is a layer of its own.
        if (item != layer && inherits(item, "QQuickOverlay")) return;
        const QRectF rect = sceneRect(item);
        check(item, rect, bound, seen, scrolled);
        if (item->clip()) {
            seen = seen.intersected(rect);
            if (!isFlickable(item)) bound = bound.isNull() ? rect : bound.intersected(rect);
        }
        if (isFlickable(item)) {
            checkScrolling(item);
            // The viewport shows part of the content; what lies beyond is scrolled to.
            seen = seen.intersected(rect);
            bound = QRectF();
            scrolled = true;
        }
        if (seen.isEmpty()) return;
        for (QQuickItem *child : item->childItems()) visit(child, bound, seen, scrolled);
    }

    void check(QQuickItem *item, const QRectF &rect, const QRectF &bound, const QRectF &seen, bool scrolled) {
        // A text squeezed to nothing shows nothing of itself.
        if ((rect.width() <= 0 || rect.height() <= 0) && inherits(item, "QQuickText") &&
            !item->property("text").toString().trimmed().isEmpty() && seen.contains(rect.topLeft()))
            faults << QStringLiteral("text in a box of no size: %1").arg(describe(item));
        if (rect.width() <= 0 || rect.height() <= 0) return;
        const QRectF shown = rect.intersected(seen);
        if (shown.isEmpty()) return;
        if (inherits(item, "QQuickText")) checkText(item, rect, bound);
        if (!isTappable(item)) return;
        // A catcher of presses over the whole layer (a barrier) is not a control.
        const QRectF layerRect = sceneRect(layer);
        if (inherits(item, "QQuickMouseArea") && rect.width() * rect.height() >= 0.9 * layerRect.width() * layerRect.height())
            return;
        tappables << Tappable{item, rect, shown, scrolled};
        if (!bound.isNull() && LayoutRules::leaves(rect, bound))
            faults << QStringLiteral("outside its window or dialog: %1").arg(describe(item));
        checkName(item);
        if (isButton(item)) checkContrast(item);
    }

    // Whether a bar or indicator of that orientation shows for the area (attached to it, or a ScrollView's).
    static bool barShown(QQuickItem *area, Qt::Orientation orientation) {
        QList<QQuickItem *> candidates = area->childItems();
        if (area->parentItem() && inherits(area->parentItem(), "QQuickScrollView")) candidates += area->parentItem()->childItems();
        for (QQuickItem *bar : candidates) {
            if (!(inherits(bar, "QQuickScrollBar") || inherits(bar, "QQuickScrollIndicator")) || !bar->isVisible()) continue;
            if (bar->property("orientation").toInt() != orientation) continue;
            auto *face = bar->property("contentItem").value<QQuickItem *>();
            if (face && face->opacity() > 0.01 && bar->property("size").toReal() < 1) return true;
        }
        return false;
    }

    // A scrolling area that hides part of its content must show so: sideways always (nobody guesses it), up
    // and down in a dialog or sheet (its controls may lie below the fold).
    void checkScrolling(QQuickItem *area) {
        const qreal w = area->width(), h = area->height();
        const qreal cw = area->property("contentWidth").toReal(), ch = area->property("contentHeight").toReal();
        const bool sideways = area->property("flickableDirection").toInt() != 2 /* VerticalFlick */ &&
                              cw > w + LayoutRules::tolerance;
        if (sideways && !barShown(area, Qt::Horizontal))
            faults << QStringLiteral("scrolls sideways without a bar (%1 of %2 shown): %3").arg(w).arg(cw).arg(describe(area));
        const bool inPopup = layer != window->contentItem();
        if (inPopup && ch > h + LayoutRules::tolerance && !barShown(area, Qt::Vertical))
            faults << QStringLiteral("scrolls without a bar (%1 of %2 shown): %3").arg(h).arg(ch).arg(describe(area));
    }

    void checkText(QQuickItem *text, const QRectF &rect, const QRectF &bound) {
        const QString content = text->property("text").toString();
        if (content.trimmed().isEmpty()) return;
        const QSizeF drawn(text->property("contentWidth").toReal(), text->property("contentHeight").toReal());
        const bool elides = text->property("elide").toInt() != 0;
        const bool wraps = text->property("wrapMode").toInt() != 0;
        const bool truncated = text->property("truncated").toBool();
        if (LayoutRules::textOverflows(drawn, rect.size(), elides, wraps, truncated)) {
            faults << QStringLiteral("text overflows its box (%1x%2 drawn): %3")
                          .arg(drawn.width()).arg(drawn.height()).arg(describe(text));
            return;
        }
        if (!bound.isNull() && LayoutRules::leaves(rect, bound))
            faults << QStringLiteral("text cut by its frame: %1").arg(describe(text));
    }

    void checkName(QQuickItem *item) {
        if (inherits(item, "QQuickTextField") || inherits(item, "QQuickTextArea") || inherits(item, "QQuickScrollBar")) return;
        // The item itself, or the nearest one around it that a screen reader offers to press.
        for (QQuickItem *owner = item; owner && owner != layer; owner = owner->parentItem()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(owner);
            if (!iface || !pressableRole(iface->role())) {
                // A press area names itself through the item it fills.
                if (owner == item || owner == item->parentItem()) continue;
                break;
            }
            QString name = iface->text(QAccessible::Name);
            // A control without a name of its own is read by its visible text, as the controls give it.
            if (name.trimmed().isEmpty() && isButton(owner)) name = owner->property("text").toString();
            if (name.trimmed().isEmpty() && inherits(owner, "QQuickComboBox")) name = owner->property("displayText").toString();
            if (!LayoutRules::plainName(name))
                faults << QStringLiteral("accessible name is not plain visible text (\"%1\"): %2").arg(name.left(60), describe(item));
            // A tile or card that acts as a button is read as one: its texts against its own face.
            if (!isButton(owner) && iface->role() == QAccessible::Button && !contrastChecked.contains(owner)) {
                contrastChecked.insert(owner);
                checkTextsContrast(owner);
            }
            return;
        }
        faults << QStringLiteral("tappable without an accessible role and name: %1").arg(describe(item));
    }

    // The colour behind an item: its ancestors' fills and panels laid over each other up to an opaque one.
    QColor backdrop(QQuickItem *item) {
        QList<QColor> layers;
        // A rectangle's fill, or the colour a painted face (a canvas, a shape) says it paints with.
        auto fillOf = [](QQuickItem *i) -> QColor {
            if (!i || !i->isVisible()) return QColor(0, 0, 0, 0);
            const QVariant colour = i->property("color");
            // A text's or a field's colour is that of its letters.
            if (inherits(i, "QQuickText") || inherits(i, "QQuickTextInput") || inherits(i, "QQuickTextEdit") ||
                !colour.canConvert<QColor>())
                return QColor(0, 0, 0, 0);
            QColor c = colour.value<QColor>();
            if (!c.isValid()) return QColor(0, 0, 0, 0);
            c.setAlphaF(float(c.alphaF() * i->opacity()));
            return c;
        };
        for (QQuickItem *p = item; p; p = p->parentItem()) {
            QColor fill = fillOf(p);
            // A control's background is drawn under its content, beside it in the tree.
            if (fill.alpha() == 0)
                if (auto *bg = p->property("background").value<QQuickItem *>(); bg && !bg->isAncestorOf(item) && bg != item) {
                    fill = fillOf(bg);
                    // A background that is a control itself (a Pane) paints with its own background.
                    if (fill.alpha() == 0)
                        if (auto *face = bg->property("background").value<QQuickItem *>(); face && face != bg)
                            fill = fillOf(face);
                }
            if (fill.alpha() > 0) layers << fill;
            if (fill.alpha() == 255) break;
        }
        QColor result = window->color();
        result.setAlpha(255);
        for (auto it = layers.crbegin(); it != layers.crend(); ++it) result = LayoutRules::over(*it, result);
        return result;
    }

    void checkContrast(QQuickItem *button) {
        // A button that draws its own texts (a tile, a card) is read by those texts against its face.
        if (button->property("text").toString().trimmed().isEmpty()) {
            if (!contrastChecked.contains(button)) {
                contrastChecked.insert(button);
                checkTextsContrast(button);
            }
            return;
        }
        auto *label = button->property("contentItem").value<QQuickItem *>();
        if (!label || !label->isVisible()) return;
        QColor fg = label->property("color").value<QColor>();
        if (!fg.isValid()) return;
        QColor bg = backdrop(button->property("background").value<QQuickItem *>() ? button->property("background").value<QQuickItem *>() : button);
        if (!LayoutRules::contrastShortfall(fg, bg, button->isEnabled())) return;
        fg = LayoutRules::over(fg, bg);
        const double ratio = LayoutRules::contrastRatio(fg, bg);
        faults << QStringLiteral("button text contrast %1:1 (%2 on %3): %4")
                          .arg(ratio, 0, 'f', 2).arg(fg.name(), bg.name(), describe(button));
    }

    void checkTextsContrast(QQuickItem *face) {
        std::function<void(QQuickItem *)> visitText = [&](QQuickItem *i) {
            if (!i->isVisible() || i->opacity() <= 0.01) return;
            // Icons are not read as text (the font's glyphs stand for pictures).
            const bool icon = QByteArray(i->metaObject()->className()).startsWith("ShellIcon");
            if (!icon && inherits(i, "QQuickText") && !i->property("text").toString().trimmed().isEmpty()) {
                const QColor bg = backdrop(i);
                const QColor fg = LayoutRules::over(i->property("color").value<QColor>(), bg);
                const double ratio = LayoutRules::contrastRatio(fg, bg);
                if (LayoutRules::contrastShortfall(fg, bg, face->isEnabled()))
                    faults << QStringLiteral("text contrast %1:1 (%2 on %3) on a button: %4")
                                  .arg(ratio, 0, 'f', 2).arg(fg.name(), bg.name(), describe(i));
            }
            for (QQuickItem *child : i->childItems()) visitText(child);
        };
        visitText(face);
    }

    void checkOverlaps() {
        for (int i = 0; i < tappables.size(); ++i)
            for (int j = i + 1; j < tappables.size(); ++j) {
                const Tappable &a = tappables[i], &b = tappables[j];
                if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item)) continue;
                if (LayoutRules::overlap(a.seen, b.seen))
                    faults << QStringLiteral("controls overlap: %1 and %2").arg(describe(a.item), describe(b.item));
            }
    }
};

struct Layer {
    QQuickItem *item;
    // A popup that neither blocks the window nor goes at a press beside it (the notice): it stays over the
    // screen while the user goes on working there.
    bool standing;
    QString name;
};

QList<Layer> layers(QQuickWindow *window) {
    QList<Layer> popups;
    bool modal = false;
    for (QObject *o : window->findChildren<QObject *>()) {
        if (!inherits(o, "QQuickPopup") || !o->property("opened").toBool()) continue;
        if (QQuickItem *item = popupItem(o)) {
            const bool isModal = o->property("modal").toBool();
            // CloseOnPressOutside, CloseOnPressOutsideParent, CloseOnReleaseOutside, CloseOnReleaseOutsideParent.
            const bool goesAtPressBeside = (o->property("closePolicy").toInt() & (0x2 | 0x4 | 0x8 | 0x10)) != 0;
            popups << Layer{item, !isModal && !goesAtPressBeside, o->objectName()};
            modal = modal || isModal;
        }
    }
    if (!modal) popups.prepend(Layer{window->contentItem(), false, {}});
    return popups;
}
} // namespace

// The controls made since the last call learn that a screen reader listens, as on a desktop with one.
void enableAccessibility() { QAccessible::setActive(true); }

QStringList audit(QQuickWindow *window) {
    enableAccessibility();
    QStringList faults;
    const QRectF windowRect(QPointF(0, 0), window->size());
    const QList<Layer> all = layers(window);
    QList<Tappable> beneath;
    for (const Layer &layer : all) {
        Walk walk{window, layer.item, faults, {}, {}};
        const QRectF bound = sceneRect(layer.item).intersected(windowRect);
        walk.visit(layer.item, bound, bound, false);
        walk.checkOverlaps();
        if (!layer.standing) beneath += walk.tappables;
    }
    // What stays over the screen must leave the controls free that the user taps next.
    for (const Layer &layer : all) {
        if (!layer.standing) continue;
        const QRectF over = sceneRect(layer.item);
        for (const Tappable &t : std::as_const(beneath))
            if (LayoutRules::overlap(over, t.seen))
                faults << QStringLiteral("lies over a control: %1 at %2,%3 %4x%5 over %6")
                              .arg(layer.name).arg(over.x()).arg(over.y()).arg(over.width()).arg(over.height()).arg(describe(t.item));
    }
    faults.removeDuplicates();
    return faults;
}

QHash<QString, QPointF> tappablePlaces(QQuickWindow *window) {
    QHash<QString, QPointF> places;
    // A name several items share does not say which one moved.
    QSet<QString> shared;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0.01) return;
        if (!item->objectName().isEmpty() && isTappable(item)) {
            if (places.contains(item->objectName())) shared.insert(item->objectName());
            else places.insert(item->objectName(), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        }
        for (QQuickItem *child : item->childItems()) visit(child);
    };
    for (const Layer &layer : layers(window)) visit(layer.item);
    for (const QString &name : shared) places.remove(name);
    return places;
}

QStringList moved(const QHash<QString, QPointF> &before, const QHash<QString, QPointF> &after) {
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto now = after.constFind(it.key());
        if (now == after.cend()) continue;
        const QPointF d = *now - *it;
        if (qAbs(d.x()) > LayoutRules::tolerance || qAbs(d.y()) > LayoutRules::tolerance)
            out << QStringLiteral("%1 moved by %2,%3").arg(it.key()).arg(d.x()).arg(d.y());
    }
    out.sort();
    return out;
}
} // namespace LayoutAudit

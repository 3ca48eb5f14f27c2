#pragma once
// Layout breakpoints and the tile-grid layout, for C++ and QML (Responsive.isMobile(width)).

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"

// The layout of a grid of square tiles at most `maxExtent` wide, as many per row as fit.
struct APP_EXPORT GridLayoutModel {
    Q_GADGET
    Q_PROPERTY(int columns MEMBER columns)
    Q_PROPERTY(double tileExtent MEMBER tileExtent)
    Q_PROPERTY(double cellExtent MEMBER cellExtent)
    Q_PROPERTY(double spacing MEMBER spacing)
public:
    int columns = 1;
    double tileExtent = 0; // width and height of one tile
    double cellExtent = 0; // tile plus spacing: a GridView's cellWidth and cellHeight
    double spacing = 3;
};

class APP_EXPORT Responsive : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double mobileBreakpoint READ mobileBreakpoint CONSTANT)
    Q_PROPERTY(double desktopBreakpoint READ desktopBreakpoint CONSTANT)

public:
    using QObject::QObject;

    static constexpr double mobileBreakpoint() { return 850; }
    static constexpr double desktopBreakpoint() { return 1100; }

    // Narrow layout below 850 logical pixels.
    Q_INVOKABLE static bool isMobile(double width) { return width < 850; }
    Q_INVOKABLE static bool isTablet(double width) { return width >= 850 && width < 1100; }
    Q_INVOKABLE static bool isDesktop(double width) { return width >= 1100; }

    // 3 logical pixels between tiles in both directions.
    Q_INVOKABLE static GridLayoutModel gridDelegate(double availableWidth, double maxExtent);
};

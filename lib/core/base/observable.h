#pragma once
// Observable store values: a Q_PROPERTY with a getter, a setter that notifies only on a real change,
// and a change signal named after the value ("isLoadingChanged").
//
//   OBSERVABLE(bool, isLoading, setIsLoading, false)
//
// Types whose names hold a comma need a type alias first.

#include <QObject>
#include <QString>

// A text "may be absent": a null QString is absent and differs from "" (QString's == ignores that).
inline bool observableEqual(const QString &a, const QString &b) { return a == b && a.isNull() == b.isNull(); }
template <typename T>
inline bool observableEqual(const T &a, const T &b) { return a == b; }

#define OBSERVABLE(Type, name, Setter, init)                                   \
    Q_PROPERTY(Type name READ name WRITE Setter NOTIFY name##Changed)          \
public:                                                                        \
    Type name() const { return m_##name; }                                     \
    Q_INVOKABLE void Setter(const Type &value) {                                           \
        if (observableEqual(m_##name, value)) return;                                         \
        m_##name = value;                                                      \
        emit name##Changed();                                                  \
    }                                                                          \
    Q_SIGNAL void name##Changed();                                             \
                                                                               \
private:                                                                       \
    Type m_##name = init;

// Read-only from QML; the store writes it through the setter.
#define OBSERVABLE_RO(Type, name, Setter, init)                                \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                       \
public:                                                                        \
    Type name() const { return m_##name; }                                     \
    Q_INVOKABLE void Setter(const Type &value) {                                           \
        if (observableEqual(m_##name, value)) return;                                         \
        m_##name = value;                                                      \
        emit name##Changed();                                                  \
    }                                                                          \
    Q_SIGNAL void name##Changed();                                             \
                                                                               \
private:                                                                       \
    Type m_##name = init;

// The C++-owned singleton a QML import resolves to: the service locator's instance.
#define LOCATOR_SINGLETON(Class)                                               \
public:                                                                        \
    static Class *create(QQmlEngine *, QJSEngine *) {                          \
        auto *self = ServiceLocator::get<Class>();                             \
        QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);          \
        return self;                                                           \
    }

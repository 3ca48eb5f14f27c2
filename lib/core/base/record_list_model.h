#pragma once
// The base of the lists the screens show: a vector of records and one table of roles, each a role, its name
// for delegates and the getter that reads it from a record.
//
// `resetItems` replaces the whole list (views rebuild their delegates). `mergeItems` keeps rows by a key:
// rows that go are removed, rows that come are inserted, rows that stay are moved into place and read again,
// so the delegate of a row that stays (under a finger, mid-swipe) lives on.

#include <QAbstractListModel>
#include <QHash>
#include <QQmlEngine>
#include <QVariantMap>
#include <functional>
#include <unordered_map>
#include <vector>

#include "app_export.h"

class APP_EXPORT RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return itemCount(); }
    // Every row reads its values again: the records changed in place, or something they are shown with did.
    // With `roles`, only those.
    void refresh(const QList<int> &roles = {});

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : itemCount(); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return m_names; }

signals:
    void countChanged();

protected:
    virtual int itemCount() const = 0;
    virtual QVariant value(int row, int roleIndex) const = 0;
    // One row as a map of role name to value, for screens that need it outside a delegate; empty out of range.
    QVariantMap rowMap(int row) const;
    // `displayRole`: the role Qt::DisplayRole reads too (views and tools that show a row as text), 0 for none.
    void declareRoles(const std::vector<std::pair<int, QByteArray>> &roles, int displayRole);

private:
    QHash<int, QByteArray> m_names;
    QHash<int, int> m_index; // role -> position in the table
};

template <typename Record>
class RecordListModel : public RecordListModelBase {
public:
    struct RoleEntry {
        int role;
        QByteArray name;
        std::function<QVariant(const Record &)> get;
    };

    using RecordListModelBase::RecordListModelBase;

    const std::vector<Record> &items() const { return m_items; }

protected:
    // Once, in the constructor (getters may read the model's own state).
    void setRoles(std::vector<RoleEntry> roles, int displayRole = 0) {
        std::vector<std::pair<int, QByteArray>> names;
        names.reserve(roles.size());
        for (const auto &r : roles) names.emplace_back(r.role, r.name);
        m_roles = std::move(roles);
        declareRoles(names, displayRole);
    }

    // Replaces every row.
    void resetItems(std::vector<Record> items) {
        const int before = count();
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
        if (before != count()) emit countChanged();
    }

    // Replaces every row, keeping the rows whose key stays (`keyOf(record)`, any hashable value).
    template <typename KeyOf>
    void mergeItems(std::vector<Record> items, KeyOf keyOf) {
        using Key = std::decay_t<decltype(keyOf(items.front()))>;
        const int before = count();

        // Rows whose key no longer appears (as many times) go first, in runs.
        std::unordered_map<Key, int, KeyHash> wanted;
        for (const auto &item : items) ++wanted[keyOf(item)];
        std::vector<bool> keep(m_items.size());
        for (std::size_t row = 0; row < m_items.size(); ++row) {
            int &left = wanted[keyOf(m_items[row])];
            keep[row] = left > 0;
            if (left > 0) --left;
        }
        for (int last = int(m_items.size()) - 1; last >= 0; --last) {
            if (keep[std::size_t(last)]) continue;
            int first = last;
            while (first > 0 && !keep[std::size_t(first - 1)]) --first;
            beginRemoveRows({}, first, last);
            m_items.erase(m_items.begin() + first, m_items.begin() + last + 1);
            endRemoveRows();
            last = first;
        }

        // Then each place takes its row: already there, moved up from further down, or new.
        for (int place = 0; place < int(items.size()); ++place) {
            const Key key = keyOf(items[std::size_t(place)]);
            if (place < int(m_items.size()) && keyOf(m_items[std::size_t(place)]) == key) continue;
            int found = -1;
            for (int row = place + 1; row < int(m_items.size()); ++row)
                if (keyOf(m_items[std::size_t(row)]) == key) {
                    found = row;
                    break;
                }
            if (found >= 0) {
                beginMoveRows({}, found, found, {}, place);
                Record moved = std::move(m_items[std::size_t(found)]);
                m_items.erase(m_items.begin() + found);
                m_items.insert(m_items.begin() + place, std::move(moved));
                endMoveRows();
            } else {
                beginInsertRows({}, place, place);
                m_items.insert(m_items.begin() + place, items[std::size_t(place)]);
                endInsertRows();
            }
        }

        // The rows kept take their (possibly changed) records.
        m_items = std::move(items);
        refresh();
        if (before != count()) emit countChanged();
    }

    // Changes one row in place.
    void replaceAt(int row, Record record) {
        if (row < 0 || row >= count()) return;
        m_items[std::size_t(row)] = std::move(record);
        emit dataChanged(index(row), index(row));
    }

    int itemCount() const override { return int(m_items.size()); }
    QVariant value(int row, int roleIndex) const override {
        return m_roles[std::size_t(roleIndex)].get(m_items[std::size_t(row)]);
    }

private:
    struct KeyHash {
        template <typename K>
        std::size_t operator()(const K &key) const {
            return qHash(key);
        }
    };

    std::vector<RoleEntry> m_roles;
    std::vector<Record> m_items;
};

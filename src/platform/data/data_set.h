#pragma once

#include "platform/data/record.h"
#include "platform/data/rows.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <optional>

enum class FieldType { String, Integer, Float };

struct FieldDef
{
    QString name;
    FieldType type = FieldType::String;
    bool calculated = false;
};

/// Rows in memory with a current row, a filter and an order. Changing them never touches the database.
///
/// `for (const Record& row : dataSet)` walks the rows that pass the filter, in their order, and leaves the current
/// row alone.
class TVxDataSet : public QObject
{
    Q_OBJECT

public:
    explicit TVxDataSet(QObject* owner = nullptr, const QString& name = {});

    /// Names the fields before any load, for those who build SQL or conditions from them.
    void DeclareFields(const QList<FieldDef>& fields);

    /// A field beside the selected ones, in this and every later load. It can be written like any other.
    void AddCalculatedField(const QString& name, Calculation calculate = {});

    /// The declared fields, else those of the last load (typed by their values); then the calculated ones.
    QList<FieldDef> Fields() const;
    std::optional<FieldDef> FindField(const QString& name) const;

    /// Replaces the rows, keeps the filter and the order, and goes to the first row.
    void Load(Rows rows);

    /// Opens with the declared fields and no rows.
    void CreateDataSet();
    void Close();
    bool Active() const { return table != nullptr; }

    int RecordCount() const { return int(shown.size()); }

    /// Also when it is closed.
    bool IsEmpty() const { return shown.empty(); }

    /// No row when the position is outside the list.
    Record At(int position) const;

    /// -1 when the row is filtered out, or from another load.
    int PositionOf(const Record& record) const;

    // The current row. Without one, fields read as null.
    Record Current() const { return At(current); }
    Value operator[](const QString& field) const { return Current()[field]; }
    QString String(const QString& field) const { return Current().String(field); }
    int Integer(const QString& field) const { return Current().Integer(field); }
    double Number(const QString& field) const { return Current().Number(field); }

    /// From 0; -1 without rows.
    int Position() const { return current; }

    /// To the nearest row when the position is outside the list.
    void MoveTo(int position);
    void First() { MoveTo(0); }
    bool IsOnLastRow() const { return !IsEmpty() && current == RecordCount() - 1; }

    /// A record is its own bookmark. False, and no move, when it is not in the list.
    bool GoTo(const Record& record);

    /// The first row with all of these values; no row when there is none.
    Record Find(const FieldValues& keys) const;

    /// Goes to that row. False, and no move, when there is none.
    bool Locate(const FieldValues& keys);

    // Editing in memory. An edited row keeps its place until the filter or the order is next applied.
    void Set(const Record& record, const QString& field, const Value& value);
    void Set(const QString& field, const Value& value) { Set(Current(), field, value); }

    /// Adds a row at the end and goes to it.
    Record Append(const FieldValues& values = {});

    /// Adds rows that have the same columns; the current row stays.
    void AppendRows(const Rows& rows);
    void Delete(const Record& record);

    /// Whether the user may edit in a grid; code always may.
    void SetReadOnly(bool on) { readOnly = on; }
    bool ReadOnly() const { return readOnly; }

    // Both keep the current row where it is still shown. An empty filter or field name switches it off.
    void SetFilter(std::function<bool(const Record&)> accepts);
    void SortBy(const QString& field, Qt::SortOrder order = Qt::AscendingOrder);
    QString SortField() const { return sortField; }
    Qt::SortOrder SortOrder() const { return sortOrder; }

    class Iterator
    {
    public:
        Iterator(const TVxDataSet* dataSet, int position) : dataSet(dataSet), position(position) {}
        Record operator*() const { return dataSet->At(position); }
        Iterator& operator++() { return ++position, *this; }
        bool operator==(const Iterator&) const = default;

    private:
        const TVxDataSet* dataSet;
        int position;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, RecordCount()}; }

    /// The rows as they are now, for an operation during which the list may change.
    QList<Record> Snapshot() const;

    bool ControlsDisabled() const { return disabledCount > 0; }

signals:
    // All are silent under DisableControls; its end sends one of each kind that was held back, but no FieldChanged.

    /// Opened, closed, filtered, sorted, or rows were added or removed.
    void RowsChanged();

    /// Values were written.
    void ValuesChanged();

    /// The current row is another one, or none.
    void AfterScroll();

    /// Follows any of the three above.
    void DataChanged();

    /// A write, from a grid or from code, changed this field.
    void FieldChanged(const Record& record, const QString& field);

private:
    friend class DisableControls;
    enum Change { RowsChange = 1, ValuesChange = 2, Scroll = 4 };

    void RequireActive() const;
    void Rearrange(int keptRow);
    void Notify(int changes);

    std::shared_ptr<ResultTable> table;
    std::vector<int> shown; ///< the table's rows that pass the filter, in their order
    QSet<int> deleted;
    int current = -1;

    QList<FieldDef> declared;
    QList<FieldDef> loaded;
    QList<std::pair<QString, Calculation>> calculated;
    std::function<bool(const Record&)> filter;
    QString sortField;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool readOnly = false;
    int disabledCount = 0;
    int heldBack = 0;
};

/// While it lives, grids and handlers hear nothing of the data set; at its end they catch up once. The data set may go
/// first, with a screen that the host deleted under a box meanwhile.
class DisableControls
{
public:
    explicit DisableControls(TVxDataSet& dataSet);
    ~DisableControls();
    Q_DISABLE_COPY_MOVE(DisableControls)

private:
    QPointer<TVxDataSet> dataSet;
};

/// The current row's values of the fields, whose names are joined by ";". Empty without a row.
TKeyFields GetLocateKey(const TVxDataSet& dataSet, const QString& fields);

/// Returns to a remembered row; false, and no move, when it is gone.
bool Locate(TVxDataSet& dataSet, const TKeyFields& keys);

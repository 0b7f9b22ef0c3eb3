/*
 * Keeps a loaded result table and a view of it: shown lists the visible row numbers in display
 * order, and current is a position in shown, or -1 when nothing is visible. Load, filtering and
 * sorting rebuild the view through Rearrange, while Append and Delete adjust it in place. Changes
 * are reported through Notify, which collects them as flags while a DisableControls exists.
 * Records name a table and a row, so they stay valid when positions shift.
 */
#include "platform/data/data_set.h"

#include "platform/base/error.h"
#include "platform/data/result_table.h"

#include <algorithm>
#include <utility>

namespace {

/// A result has no declared types, so the first values of a column speak for it.
FieldType TypeOfColumn(const Rows& rows, int column)
{
    // One text within the sample settles on String at once. The values 1, 2.5, 3 give Float,
    // because a later integer does not take Float back. Nulls say nothing, and a column of nulls
    // is String.
    constexpr int sample = 50;
    std::optional<FieldType> type;
    for (int row = 0; row < std::min(rows.Count(), sample); ++row) {
        const Value value = rows.At(row, column);
        if (value.IsText())
            return FieldType::String;
        if (value.IsNumber())
            type = value.IsInteger() && type != FieldType::Float ? FieldType::Integer : FieldType::Float;
    }
    return type.value_or(FieldType::String);
}

} // namespace

TVxDataSet::TVxDataSet(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

void TVxDataSet::DeclareFields(const QList<FieldDef>& fields)
{
    declared = fields;
}

void TVxDataSet::AddCalculatedField(const QString& name, Calculation calculate)
{
    // Remembered here for later loads, and added below to a table that is already open.
    calculated.append({name, calculate});
    if (table)
        table->AddExtra(name, calculate);
}

QList<FieldDef> TVxDataSet::Fields() const
{
    QList<FieldDef> fields = declared.isEmpty() ? loaded : declared;
    for (const auto& field : calculated)
        fields << FieldDef{.name = field.first, .calculated = true};
    return fields;
}

std::optional<FieldDef> TVxDataSet::FindField(const QString& name) const
{
    for (const FieldDef& field : Fields())
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return field;
    return std::nullopt;
}

void TVxDataSet::Load(Rows rows)
{
    // The types are read before rows is moved into the table.
    loaded.clear();
    for (int column = 0; column < rows.ColumnCount(); ++column)
        loaded << FieldDef{rows.Columns()[column], TypeOfColumn(rows, column)};

    table = std::make_shared<ResultTable>(std::move(rows));
    for (const auto& [name, calculate] : calculated)
        table->AddExtra(name, calculate);
    // These row numbers belonged to the previous table.
    deleted.clear();
    Rearrange(-1);
}

void TVxDataSet::CreateDataSet()
{
    QStringList names;
    for (const FieldDef& field : declared)
        names << field.name;
    Load(Rows(names));
}

void TVxDataSet::Close()
{
    if (!table)
        return;
    // Filter, sort order and field definitions outlast the table and apply again at the next Load.
    table.reset();
    Rearrange(-1);
}

Record TVxDataSet::At(int position) const
{
    return position >= 0 && position < RecordCount() ? Record(table, shown[position]) : Record();
}

int TVxDataSet::PositionOf(const Record& record) const
{
    // Records from before the last Load belong to another table and have no position here.
    if (record.table != table || !record)
        return -1;
    // Without a filter, sort or deletion, each row stands at its own number, which saves the
    // search.
    if (record.row < RecordCount() && shown[record.row] == record.row)
        return record.row;
    const auto found = std::ranges::find(shown, record.row);
    return found == shown.end() ? -1 : int(found - shown.begin());
}

void TVxDataSet::MoveTo(int position)
{
    if (IsEmpty())
        return;
    position = std::clamp(position, 0, RecordCount() - 1);
    // With 5 records, position 9 becomes 4. Scroll is reported only when the position really
    // changes.
    if (std::exchange(current, position) != position)
        Notify(Scroll);
}

bool TVxDataSet::GoTo(const Record& record)
{
    const int position = PositionOf(record);
    if (position >= 0)
        MoveTo(position);
    return position >= 0;
}

Record TVxDataSet::Find(const FieldValues& keys) const
{
    // Without keys the test below would accept the first record.
    if (keys.isEmpty())
        return {};
    for (const Record& record : *this)
        if (std::ranges::all_of(keys, [&](const auto& key) { return record[key.first] == key.second; }))
            return record;
    return {};
}

bool TVxDataSet::Locate(const FieldValues& keys)
{
    return GoTo(Find(keys));
}

void TVxDataSet::Set(const Record& record, const QString& field, const Value& value)
{
    if (!record)
        throw Error("没有当前记录");
    ResultTable& target = *record.table;
    const int column = target.Require(field);
    // Compared before the write, which replaces the old value. An equal value is still stored, but
    // nothing is reported.
    const bool same = record.At(column) == value;
    // Columns behind the loaded ones are the extras: with 4 loaded columns, column 5 is extras[1].
    if (column < target.rows.ColumnCount())
        target.rows.Set(record.row, column, value);
    else
        target.extras[column - target.rows.ColumnCount()].written[record.row] = value;

    if (same || record.table != table)
        return;
    // While controls are disabled this signal is dropped, whereas the ValuesChange flag is kept
    // for later. The record is neither filtered nor sorted anew.
    if (!ControlsDisabled())
        emit FieldChanged(record, field);
    Notify(ValuesChange);
}

Record TVxDataSet::Append(const FieldValues& values)
{
    RequireActive();
    // Listeners hear of the new record once its values are in, not at each step.
    const DisableControls whole(*this);
    for (int column = 0; column < table->rows.ColumnCount(); ++column)
        table->rows.AddNull();
    // The new row goes last, whatever the filter and sort order say, until the next Rearrange.
    shown.push_back(table->rows.Count() - 1);
    current = RecordCount() - 1;
    Notify(RowsChange | Scroll);
    for (const auto& [field, value] : values)
        Set(field, value);
    return Current();
}

void TVxDataSet::AppendRows(const Rows& rows)
{
    RequireActive();
    for (int row = 0; row < rows.Count(); ++row)
        for (int column = 0; column < table->rows.ColumnCount(); ++column)
            table->rows.AddValue(column < rows.ColumnCount() ? rows.At(row, column) : Value());
    Rearrange(Current().row);
}

void TVxDataSet::Delete(const Record& record)
{
    const int position = PositionOf(record);
    if (position < 0)
        return;
    const bool wasCurrent = position == current;
    // The row is only marked and stays in the table, so that the row numbers held by other records
    // remain right.
    deleted << record.row;
    shown.erase(shown.begin() + position);
    // Deleting position 1 while current is 3 gives 2, the same record. Deleting the last of 5
    // moves current from 4 to 3, and deleting the only record gives -1.
    if (current > position || current == RecordCount())
        --current;
    Notify(RowsChange | (wasCurrent ? Scroll : 0));
}

void TVxDataSet::SetFilter(std::function<bool(const Record&)> accepts)
{
    filter = std::move(accepts);
    if (table)
        Rearrange(Current().row);
}

void TVxDataSet::SortBy(const QString& field, Qt::SortOrder order)
{
    sortField = field;
    sortOrder = order;
    if (table)
        Rearrange(Current().row);
}

QList<Record> TVxDataSet::Snapshot() const
{
    // Deleting records shifts the positions in shown, so a loop that deletes should walk this
    // copy.
    QList<Record> records;
    records.reserve(RecordCount());
    for (const Record& record : *this)
        records << record;
    return records;
}

void TVxDataSet::RequireActive() const
{
    if (!table)
        throw Error("数据集未打开");
}

void TVxDataSet::Rearrange(int keptRow)
{
    shown.clear();
    current = -1;
    const int count = table ? table->rows.Count() : 0;
    // The filter runs while shown is half built and current is -1, so it must judge by the record
    // it is given.
    for (int row = 0; row < count; ++row)
        if (!deleted.contains(row) && (!filter || filter(Record(table, row))))
            shown.push_back(row);

    if (const int column = table ? table->Find(sortField) : -1; column >= 0) {
        // Each key is read once, not at every comparison. The list is indexed by row number, hence
        // its size of count.
        std::vector<Value> keys(count);
        for (const int row : shown)
            keys[row] = Record(table, row).At(column);
        std::ranges::stable_sort(shown, [&](int a, int b) {
            // Descending swaps the operands, so that equal keys keep their row order both ways.
            // Nulls then come first.
            return (sortOrder == Qt::AscendingOrder ? keys[a].Compare(keys[b]) : keys[b].Compare(keys[a])) < 0;
        });
    }

    const int kept = PositionOf(Record(table, keptRow));
    // If the kept row is no longer visible, the first record becomes current and Scroll is
    // reported.
    current = IsEmpty() ? -1 : std::max(kept, 0);
    Notify(RowsChange | (kept < 0 ? Scroll : 0));
}

void TVxDataSet::Notify(int changes)
{
    heldBack |= changes;
    if (ControlsDisabled() || heldBack == 0)
        return;
    // The flags are cleared before the signals go out, so that a change made by a handler is
    // reported on its own and not twice.
    changes = std::exchange(heldBack, 0);
    // A handler may read further lists and show their errors, and the host may delete the screen, and this data set
    // with it, under that box.
    const QPointer alive(this);
    if (changes & RowsChange)
        emit RowsChanged();
    if (alive && changes & ValuesChange)
        emit ValuesChanged();
    if (alive && changes & Scroll)
        emit AfterScroll();
    if (alive)
        emit DataChanged();
}

DisableControls::DisableControls(TVxDataSet& dataSet) : dataSet(&dataSet)
{
    ++dataSet.disabledCount;
}

DisableControls::~DisableControls()
{
    if (!dataSet)
        return;
    --dataSet->disabledCount;
    // Adds no change of its own. With nested guards, only the last one to end sends what was held
    // back.
    dataSet->Notify(0);
}

// Taken before a reload and passed to Locate afterwards, the keys find the record again by value.
// An empty data set gives no keys, and Locate then returns false.
TKeyFields GetLocateKey(const TVxDataSet& dataSet, const QString& fields)
{
    TKeyFields keys;
    if (!dataSet.IsEmpty())
        for (const QString& field : fields.split(u';', Qt::SkipEmptyParts))
            keys.append({field.trimmed(), dataSet[field.trimmed()]});
    return keys;
}

bool Locate(TVxDataSet& dataSet, const TKeyFields& keys)
{
    return dataSet.Locate(keys);
}

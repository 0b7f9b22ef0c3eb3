/*
 * Converts records to text and back by means of their field tables, and copies one record into
 * another. The tagged form stores each value under its field's name; the positional form joins the
 * values in the order of the fields. ForEachField drives every conversion and adds the record and
 * field to an error, while FieldText and SetField handle a single value. Targets are written field
 * by field, so an error midway leaves a record partly filled.
 */
#include "module/instruction/records/record_text.h"

#include "platform/base/text.h"

#include <algorithm>

namespace {

using Kind = RecordField::Kind;

// Writes 0.5 as "0.500000000000"; what lies beyond the twelfth decimal is lost in text.
constexpr int decimals = 12;
constexpr const char* conversionRoutine = "接口转换函数DealPackageClass";
constexpr const char* copyRoutine = "转换函数DealClass";

/// Visits the fields by name, giving each with its index; an error is raised again with the field's name.
template <class Visit>
void ForEachField(const RecordType& type, const char* routine, Visit visit)
{
    // byName holds indexes into fields, so the visitor gets the position in the record, not the
    // count of the loop.
    for (const int index : type.byName) {
        const RecordField& field = type.fields[index];
        try {
            visit(field, index);
        } catch (const std::exception& error) {
            // The new error replaces the caught one, whose own type is lost; only its text
            // survives.
            throw Error(Text("{}发生异常错误：\r\n接口名：{}\r\n字段名：{}，{}", routine, type.name, field.name,
                             ErrorText(error)));
        }
    }
}

QString FieldText(RecordView record, const RecordField& field)
{
    if (field.kind == Kind::Integer)
        return QString::number(record.At<int>(field));
    if (field.kind == Kind::Number)
        return FormatFixed(record.At<double>(field), decimals);
    return record.At<QString>(field);
}

void SetField(RecordRef record, const RecordField& field, const QString& text)
{
    if (field.kind == Kind::Integer)
        record.At<int>(field) = StrToInt(text);
    else if (field.kind == Kind::Number)
        record.At<double>(field) = StrToFloat(text);
    else
        record.At<QString>(field) = text;
}

} // namespace

TvxPackage ObjectToPackage(RecordView record)
{
    TvxPackage packet;
    ForEachField(record.type, conversionRoutine,
                 [&](const RecordField& field, int) { packet.Add(field.name, FieldText(record, field)); });
    return packet;
}

void ObjectToPackage(RecordView record, TvxPackage& packet)
{
    // The record is converted in full first, so a field that fails leaves the caller's packet
    // unchanged.
    packet.Add(ObjectToPackage(record));
}

void PackageToObject(const TvxPackage& packet, RecordRef record)
{
    ForEachField(record.type, conversionRoutine, [&](const RecordField& field, int) {
        // An absent name leaves the field as it was; an empty value that is present is still set.
        if (const auto value = packet.GetItem(field.name))
            SetField(record, field, *value);
    });
}

void PackageToObject(const QString& text, RecordRef record)
{
    PackageToObject(TvxPackage(text), record);
}

QString ObjectToRecordText(RecordView record, QChar separator)
{
    // Sized beforehand because the fields are not visited in positional order.
    QStringList values(record.type.fields.size());
    ForEachField(record.type, conversionRoutine, [&](const RecordField& field, int index) {
        const QString& value = values[index] = FieldText(record, field);
        // Nothing is escaped: with a comma as separator, "a,b" would be read back as two values
        // and shift all that follow.
        if (value.contains(separator) || !TvxPackage::IsSafeValue(value))
            throw PackageError(Text("内容不能包含分隔符{}或形如<名称>的标记", QString(separator)));
    });
    return values.join(separator);
}

void RecordTextToObject(const QString& text, RecordRef record, QChar separator)
{
    const QStringList values = text.split(separator);
    // Past the end of a short text value() gives an empty string, which is set like any other;
    // surplus values are ignored.
    ForEachField(record.type, conversionRoutine,
                 [&](const RecordField& field, int index) { SetField(record, field, values.value(index)); });
}

void PackageRecordToObject(RecordRef record, const TvxPackage& packet, const QString& baseName, int index)
{
    RecordTextToObject(packet.String(baseName + QString::number(index)), record);
}

void DealPackageClass(RecordRef record, QString& text, Conversion mode, QChar separator)
{
    // The mode decides whether text is the input or the output. The tagged modes ignore the
    // separator.
    switch (mode) {
    case Conversion::ToTagged:
        text = ObjectToPackage(record).GetText();
        break;
    case Conversion::FromTagged:
        PackageToObject(text, record);
        break;
    case Conversion::ToPositional:
        text = ObjectToRecordText(record, separator);
        break;
    case Conversion::FromPositional:
        RecordTextToObject(text, record, separator);
        break;
    }
}

QString GetDelimitedItem(const QString& text, int index, QChar separator)
{
    return index < 0 ? QString() : vxGetCol(text, index, separator);
}

void DealClass(RecordView source, RecordRef target)
{
    const QList<RecordField>& targets = target.type.fields;
    ForEachField(source.type, copyRoutine, [&](const RecordField& from, int index) {
        const auto to = &source.type == &target.type ? targets.begin() + index
                                                     : std::ranges::find(targets, from.name, &RecordField::name);
        // Each source field needs a namesake in the target, but the target may have more, and
        // those keep their values.
        if (to == targets.end())
            throw Error(Text("{}没有该字段", target.type.name));
        // Numbers are copied directly, since twelve decimals would turn 0.0000000000004 into 0.
        if (from.kind != Kind::Number)
            SetField(target, *to, FieldText(source, from));
        else if (to->kind == Kind::Number)
            target.At<double>(*to) = source.At<double>(from);
        else
            SetField(target, *to, FloatToStr(source.At<double>(from)));
    });
}

#pragma once

// Records as text, in two forms. Tagged: a packet item for each field, in the order of their names. Positional: the
// values in the order of their declaration, joined by a separator. Numbers have twelve decimals.
//
// Neither form can escape anything, so writing raises on a value that would open an item or shift the fields. Reading
// raises at the first value, by name, that does not convert; the fields before it keep what they were given.

#include "module/instruction/records/record_type.h"
#include "platform/base/package.h"

/// Appends the record's items; none of them when it raises.
void ObjectToPackage(RecordView record, TvxPackage& packet);
TvxPackage ObjectToPackage(RecordView record);

/// A field without an item keeps its value.
void PackageToObject(const TvxPackage& packet, RecordRef record);
void PackageToObject(const QString& text, RecordRef record);

QString ObjectToRecordText(RecordView record, QChar separator = u'|');

/// Every field is assigned; beyond the end of the text they are empty, which no number may be.
void RecordTextToObject(const QString& text, RecordRef record, QChar separator = u'|');

/// Reads the positional item `baseName` + `index`, such as "record0".
void PackageRecordToObject(RecordRef record, const TvxPackage& packet, const QString& baseName, int index);

enum class Conversion { ToTagged = 1, FromTagged, ToPositional, FromPositional };

/// Any of the four conversions, chosen at run time.
void DealPackageClass(RecordRef record, QString& text, Conversion mode, QChar separator = u'|');

/// Field `index` (from 0) of a separated text; empty when there is none.
QString GetDelimitedItem(const QString& text, int index, QChar separator = u'|');

/// Copies every field to the target's field of the same name; raises when the target lacks one.
void DealClass(RecordView source, RecordRef target);

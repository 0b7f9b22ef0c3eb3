/*
 * Lets the user enter a condition value in the control that suits the field. SetField looks the
 * field up in TQueryFieldValue and brings a list, the date picker or the text box to the front,
 * and GetText reads whichever is in front. For a list SetField goes back to the single-choice box,
 * so SetMultiSelect has to be called again after it.
 */
#include "module/frame/query/condition_value_frame.h"

#include "module/frame/conditions/control_values.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/calendar.h"
#include "platform/host/reference.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"

namespace {

namespace source {
constexpr const char* FixedList = "1";
constexpr const char* Select = "2";
constexpr const char* Date = "6";
constexpr const char* Dictionary = "8";
} // namespace source

QStringList ListItems(const QString& type, const QString& definition)
{
    QStringList items;
    if (type == source::FixedList) {
        // The definition "1:Yes;2:No" becomes the items "1|Yes" and "2|No", the same code|text
        // form that the dictionary branch builds.
        items = QString(definition).replace(u':', u'|').split(u';', Qt::SkipEmptyParts);
    } else if (type == source::Select) {
        for (const Record& row : SelectAll(definition))
            items << row.String("vc_value");
    } else if (type == source::Dictionary) {
        for (const DictionaryEntry& entry : Dictionary(StrToIntNE(definition)))
            items << Join("|", entry.code, entry.text);
    }
    return items;
}

} // namespace

TfmCondition::TfmCondition()
    : cbcontrol(Make<TVxComboBox>("cbcontrol")), chkcontrol(Make<Tvxcheckcombo>("chkcontrol")),
      dtcontrol(Make<TVxDateTimePicker>("dtcontrol")), edtcontrol(Edit("edtcontrol", {.caption = "字符串"}))
{
    for (QWidget* control : std::initializer_list<QWidget*>{edtcontrol, cbcontrol, chkcontrol, dtcontrol})
        addWidget(control);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TfmCondition::SetField(const QString& field)
{
    // Everything is emptied before the lookup, so no value of the previous field can be read for
    // the new one.
    SetItems({});
    dtcontrol->SetAsInteger(vxGetInitDate());
    edtcontrol->clear();
    ShowControl(cbcontrol);

    const Record row = SelectFirst(
        Sql("select c_source_type,vc_value from TQueryFieldValue where lower(vc_field_name)={}", field.toLower()));
    // A field without a row in the table is typed freely.
    if (!row)
        ShowControl(edtcontrol);
    else if (row.String("c_source_type") == source::Date)
        ShowControl(dtcontrol);
    else
        SetItems(ListItems(row.String("c_source_type"), row.String("vc_value")));
}

void TfmCondition::SetMultiSelect(bool several)
{
    // Only the two list boxes change places; a date or free text stays in front whatever the
    // comparison.
    if (currentWidget() == cbcontrol || currentWidget() == chkcontrol)
        ShowControl(several ? static_cast<QWidget*>(chkcontrol) : cbcontrol);
}

QString TfmCondition::GetText() const
{
    return GetControlValue(currentWidget());
}

void TfmCondition::SetItems(const QStringList& items)
{
    cbcontrol->SetItems(items);
    chkcontrol->SetItems(items);
}

void TfmCondition::ShowControl(QWidget* control)
{
    setCurrentWidget(control);
    // Focus given to this widget goes on to the control in front, so callers need not know which
    // one that is.
    setFocusProxy(control);
}

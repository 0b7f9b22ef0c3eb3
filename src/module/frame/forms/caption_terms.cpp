/*
 * Puts an installation's own terms into the captions of a form. Read collects the terms, and
 * ReplaceIn hands Replace as a function to a walk over the form's object tree. At each object the
 * walk picks the caption to change by the object's class, then goes on to its children.
 */
#include "module/frame/forms/caption_terms.h"

#include "module/frame/forms/zoom_form.h"
#include "platform/base/ini_file.h"
#include "platform/host/guard.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/grid/data_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

using Replacer = std::function<QString(const QString&)>;

QString Term(int parameter, const QString& usual)
{
    // The usual term is set beforehand, so it is still there when the parameter cannot be read.
    QString term = usual;
    Quietly([&] { term = GetSysParameter(parameter, usual); });
    return term;
}

/// Leaves a text without terms untouched: setting it again can cost a button its shortcut, or a label its picture.
void ReplaceProperty(QObject* component, const char* property, const Replacer& replace)
{
    const QString text = component->property(property).toString();
    if (const QString replaced = replace(text); replaced != text)
        component->setProperty(property, replaced);
}

void ReplaceSections(const QHeaderView* header, const Replacer& replace)
{
    // A header holds no texts of its own, so they are read from its model and written back there.
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (const QString replaced = replace(text); replaced != text)
            header->model()->setHeaderData(section, header->orientation(), replaced);
    }
}

void ReplaceOwnCaptions(QObject* component, const Replacer& replace)
{
    // Tool tips are handled apart from the chain below, because any widget can have one besides
    // its caption.
    if (component->isWidgetType())
        ReplaceProperty(component, "toolTip", replace);

    if (qobject_cast<QLabel*>(component) || qobject_cast<QAbstractButton*>(component)
        || qobject_cast<QAction*>(component)) {
        // These classes share no caption method but each has a "text" property, so one call by
        // name serves them all.
        ReplaceProperty(component, "text", replace);
    } else if (qobject_cast<QGroupBox*>(component)) {
        ReplaceProperty(component, "title", replace);
    } else if (auto* edit = qobject_cast<TVxEdit*>(component)) {
        edit->ReplaceCaptions(replace);
    } else if (auto* grid = qobject_cast<TDBGridEh*>(component)) {
        grid->ReplaceCaptions(replace);
    } else if (auto* pages = qobject_cast<QTabWidget*>(component)) {
        for (int page = 0; page < pages->count(); ++page)
            pages->setTabText(page, replace(pages->tabText(page)));
    } else if (auto* list = qobject_cast<QListWidget*>(component)) {
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setText(replace(list->item(row)->text()));
    } else if (auto* header = qobject_cast<QHeaderView*>(component)) {
        // Vertical headers are left alone.
        if (header->orientation() == Qt::Horizontal)
            ReplaceSections(header, replace);
    }
}

void ReplaceAllCaptions(QObject* component, const Replacer& replace)
{
    ReplaceOwnCaptions(component, replace);
    // The loop runs over a copy of the list, as setting a caption may change the children while
    // they are being visited. A nested TZoomForm is skipped together with everything below it.
    for (QObject* child : QObjectList(component->children()))
        if (!dynamic_cast<TZoomForm*>(child))
            ReplaceAllCaptions(child, replace);
}

} // namespace

CaptionTerms CaptionTerms::Read()
{
    // Being static, the schema is read from the ini file once per process, while the terms are
    // fetched on each call.
    static const int schema = IniFile(ExecutableIniPath()).ReadInteger("ImageSchema", "SchemaNo", 1);
    return {Term(param::FundTerm, "基金"), Term(param::CompanyTerm, "公司"), Term(param::PortfolioTerm, "组合"),
            schema};
}

QString CaptionTerms::Replace(QString text) const
{
    // Under other schemas only the placeholders are replaced; plain words such as 资产单元 stay.
    if (imageSchema != accountSchema)
        return text.replace("@JG@", company).replace("@ZH@", portfolio).replace("@JJ@", fund);

    const QString accountName = "账号名称";
    // The order matters: longer words come before the shorter ones they contain. With the
    // portfolio term 组合, "资产单元编号" becomes "组合"; had "单元" come first, it would have become "资产组合编号"
    // and matched nothing further.
    const std::pair<const char*, const QString&> replacements[] = {
        {"@JJ@", fund},      {"@JG@", company},           {"@ZH@编号", portfolio},       {"@ZH@名称", accountName},
        {"@ZH@", portfolio}, {"资产单元编号", portfolio}, {"资产单元名称", accountName}, {"资产单元", portfolio},
        {"单元", portfolio},
    };
    for (const auto& [words, term] : replacements)
        text.replace(QString::fromUtf8(words), term);
    return text;
}

void CaptionTerms::ReplaceIn(QWidget* form) const
{
    const Replacer replace = [this](const QString& text) { return Replace(text); };
    // The walk does not touch window titles, so the form's own is done here.
    ReplaceProperty(form, "windowTitle", replace);
    ReplaceAllCaptions(form, replace);
}

/*
 * Implements the text and number edit and a spin box. SetOptions turns one Options value into
 * validator, alignment and read-only state; the validator restricts keystrokes, while Refusal
 * judges the finished entry when CheckOwnLimits asks for it. Number readers strip thousands
 * separators first, so grouped text from SetNumber reads back as a number.
 */
#include "platform/widgets/edits.h"

#include "platform/base/text.h"
#include "platform/host/prompts.h"
#include "platform/widgets/layout.h"

#include <QEvent>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

// An unset minimum counts as possibly negative. With minimum 0 an Integer edit gets "[0-9,]*";
// without one a Float edit gets "-?[0-9,]*(\.[0-9]*)?".
QRegularExpression NumberPattern(const TVxEdit::Options& options)
{
    const bool mayBeNegative = !options.minimum || *options.minimum < 0;
    return QRegularExpression(
        Text("{}[0-9,]*{}", mayBeNegative ? "-?" : "", options.kind == EditKind::Float ? R"((\.[0-9]*)?)" : ""));
}

} // namespace

TVxEdit::TVxEdit() : TVxEdit(Options()) {}

TVxEdit::TVxEdit(const Options& options)
{
    SetOptions(options);
}

const TVxEdit::Options& TVxEdit::GetOptions() const
{
    return options;
}

void TVxEdit::SetOptions(const Options& newOptions)
{
    options = newOptions;
    const bool isNumber = options.kind != EditKind::String;
    // The edit does not delete a replaced validator itself, and this one would otherwise live on
    // as its child.
    delete validator();
    setValidator(isNumber ? new QRegularExpressionValidator(NumberPattern(options), this) : nullptr);
    setAlignment((isNumber ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    setReadOnly(options.readOnly);
}

QString TVxEdit::AsString() const
{
    return options.kind == EditKind::String ? text() : vxCommaTrim(text());
}

double TVxEdit::AsFloat() const
{
    return StrToFloatNE(vxCommaTrim(text()));
}

qint64 TVxEdit::AsInteger() const
{
    constexpr double largest = 9e18;
    const double number = AsFloat();
    // Whole numbers are parsed directly because a double is exact only up to 2^53. The range check
    // comes before llround, whose result is unspecified for numbers that do not fit; those give 0.
    return ParseInteger(vxCommaTrim(text())).value_or(std::abs(number) < largest ? std::llround(number) : 0);
}

void TVxEdit::SetNumber(double number)
{
    const int decimals = options.kind == EditKind::Integer ? 0 : options.decimals;
    // Two decimals with thousands give the mask "#,##0.00"; an Integer edit without grouping gets
    // "0".
    const QString fraction = decimals > 0 ? "." + QString(decimals, u'0') : QString();
    setText(FormatFloatEx((options.thousands ? "#,##0" : "0") + fraction, number));
}

void TVxEdit::ReplaceCaptions(const std::function<QString(const QString&)>& replace)
{
    // Setting even the same text would clear the selection and the undo history.
    if (const QString replaced = replace(text()); replaced != text())
        setText(replaced);
    options.caption = replace(options.caption);
}

QSize TVxEdit::minimumSizeHint() const
{
    return QLineEdit::minimumSizeHint().expandedTo({fontMetrics().horizontalAdvance("00000000"), 0});
}

std::optional<QString> TVxEdit::Refusal() const
{
    if (text().trimmed().isEmpty())
        return options.allowEmpty ? std::nullopt : std::optional<QString>("不能为空");
    if (options.kind == EditKind::String)
        return std::nullopt;
    // The typing pattern accepts a lone "-" or ",", so the entry still has to be parsed here,
    // before its limits are compared.
    if (options.kind == EditKind::Integer ? !ParseInteger(AsString()) : !ParseNumber(AsString()))
        return "必须为有效数值";
    if (options.minimum && FLessThan(AsFloat(), *options.minimum))
        return Text("不能小于{}", *options.minimum);
    if (options.maximum && FMoreThan(AsFloat(), *options.maximum))
        return Text("不能大于{}", *options.maximum);
    return std::nullopt;
}

bool TVxEdit::CheckOwnLimits()
{
    const auto refusal = Refusal();
    if (refusal) {
        const QString caption = options.caption.isEmpty() ? LabelOf(this) : options.caption;
        AppMsgWarn((caption.isEmpty() ? "输入值" : caption) + *refusal);
    }
    return !refusal;
}

void TVxEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) {
        // setReadOnly can also be called directly, so the options follow the widget here. Tab then
        // skips the edit, but a click still reaches it for copying.
        options.readOnly = isReadOnly();
        ShowReadOnly(this, isReadOnly());
        setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
    }
    QLineEdit::changeEvent(event);
}

TVxEdit* Edit(const QString& name, const TVxEdit::Options& options)
{
    return Make<TVxEdit>(name, options);
}

TVxSpinEdit::TVxSpinEdit(int minimum, int maximum, int value)
{
    // The range goes first, since setValue clamps to it: 500 would be cut to the default maximum
    // of 99.
    setRange(minimum, maximum);
    setValue(value);
    setAlignment(Qt::AlignRight);
    // Typing 30 must not pass through 3.
    setKeyboardTracking(false);
}

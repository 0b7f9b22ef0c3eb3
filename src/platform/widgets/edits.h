#pragma once

#include "platform/widgets/control.h"

#include <QLineEdit>
#include <QSpinBox>

#include <optional>

enum class EditKind { Integer, Float, String };

/// A text or number edit. A number edit is right-aligned and takes only what a number is made of; a read-only or
/// disabled one looks it. Use `textChanged` for changes, which code causes too.
class TVxEdit : public QLineEdit, public Validating
{
    Q_OBJECT

public:
    struct Options
    {
        EditKind kind = EditKind::String;
        int decimals = 2;       ///< that SetNumber shows in a Float edit
        bool thousands = false; ///< SetNumber groups the digits
        std::optional<double> minimum;
        std::optional<double> maximum;
        bool allowEmpty = true;
        bool readOnly = false;
        QString caption; ///< how the edit is called in its own messages
    };

    TVxEdit();
    explicit TVxEdit(const Options& options);

    const Options& GetOptions() const;
    void SetOptions(const Options& options);

    /// The text; of a number edit, without thousands separators.
    QString AsString() const;

    // 0 when it is empty or no number.
    double AsFloat() const;
    qint64 AsInteger() const;

    void SetNumber(double number);

    /// Rewrites the text and the caption, for the installation's own terms.
    void ReplaceCaptions(const std::function<QString(const QString&)>& replace);

    QSize minimumSizeHint() const override;

protected:
    bool CheckOwnLimits() override;
    bool TakesInput() const override { return !isReadOnly(); }
    void changeEvent(QEvent* event) override;

private:
    std::optional<QString> Refusal() const;

    Options options;
};

/// `TVxEdit* edtAmount = Edit("edtAmount", {.kind = EditKind::Integer});`
TVxEdit* Edit(const QString& name, const TVxEdit::Options& options = {});

/// Its `valueChanged` is sent also when code sets it.
class TVxSpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    TVxSpinEdit(int minimum, int maximum, int value);
};

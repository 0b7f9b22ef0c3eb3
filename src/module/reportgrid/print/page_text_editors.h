#pragma once

// The parts of the page setup dialog that edit texts with their fonts.

#include "module/reportgrid/model/page_info.h"
#include "platform/widgets/edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <span>

namespace reportgrid {

/// A length in layout units, edited in whole millimetres.
class MillimetreEdit : public TVxSpinEdit
{
public:
    MillimetreEdit(Axis axis, int mostMillimetres);

    int Units() const { return value() * millimetre; }
    void SetUnits(int units) { setValue(qRound(double(units) / millimetre)); }

private:
    int millimetre;
};

/// The three texts and the line of the header or the footer. `part` is "Header" or "Footer", for the controls' names.
class StripEditor : public QGroupBox
{
public:
    StripEditor(const QString& part, const QString& caption, const PageStrip& stored);

    /// Writes what it edits, and leaves the rest.
    void Store(PageStrip& strip) const;

    /// The font of one of its edits, for changing; null for any other widget.
    TextFont* FontOf(const QWidget* edit);

private:
    void ApplyType(int type);

    const PageStrip stored;
    std::array<QLineEdit*, 3> edits;
    std::array<TextFont, 3> fonts;
    QComboBox* lineStyle;
    QCheckBox* doubleLine;
    TVxSpinEdit* lineWidth;
};

/// The header and the footer, with the buttons that work on whichever of their edits has the focus.
class StripsPage : public QWidget
{
public:
    explicit StripsPage(const TCommonPageInfo& page);
    void Store(TCommonPageInfo& page) const;

private:
    QWidget* FocusButton(const QString& name, const QString& caption, std::function<void(QLineEdit&, TextFont&)> work);

    StripEditor* header;
    StripEditor* footer;
};

/// The titles or the tails, one at a time. It writes into them as the user types. `part` is "Title" or "Tail".
class TitleEditor : public QGroupBox
{
public:
    TitleEditor(const QString& part, const QString& caption, const QStringList& names, std::span<TTitle> titles,
                MillimetreEdit* areaHeight);

private:
    TTitle& Current() const { return titles[std::max(0, list->currentRow())]; }
    void ShowCurrent();

    std::span<TTitle> titles;
    QListWidget* list;
    QPlainTextEdit* memo;
    MillimetreEdit* distance;
};

} // namespace reportgrid

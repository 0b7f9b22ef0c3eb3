#pragma once

#include "module/reportgrid/model/format_change.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace reportgrid {

/// Makes the controls of the cell format dialog. Each starts from what the selected cells have in common, or else
/// undecided: grey, empty, unselected or hidden. Decided() gathers those that are decided.
class FormatControls
{
public:
    /// `changed` is called whenever one of them changes.
    FormatControls(FormatChange common, std::function<void()> changed);

    const FormatChange& Common() const { return common; }
    FormatChange Decided() const;

    QCheckBox* Flag(const QString& name, const QString& caption, CellProp code);
    QCheckBox* Flag(const QString& name, const QString& caption, std::optional<bool> FormatChange::*flag);
    QLineEdit* Text(const QString& name, CellProp code);

    /// Takes digits only; more than `highest` becomes `highest`, and what is no number `fallback`.
    QLineEdit* Number(const QString& name, CellProp code, int highest, int fallback);

    /// Its items stand for the values, or without any for 0, 1, 2...
    QComboBox* Bind(QComboBox* choice, CellProp code, QList<Value> values = {});
    QListWidget* Bind(QListWidget* list, CellProp code, QList<Value> values = {});

    /// A panel in the colour, and the button that chooses it.
    QLayout* Color(const QString& name, CellProp code);

    /// For what no single control decides.
    void Add(std::function<void(FormatChange&)> decide) { deciders.push_back(std::move(decide)); }

private:
    std::optional<Value> CommonValue(CellProp code) const;
    QCheckBox* TriState(const QString& name, const QString& caption, std::optional<bool> state);
    int BindIndex(CellProp code, QList<Value> values, int count, std::function<int()> index);

    FormatChange common;
    std::function<void()> changed;
    std::vector<std::function<void(FormatChange&)>> deciders;
};

} // namespace reportgrid

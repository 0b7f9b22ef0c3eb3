#include "module/reportgrid/instruction_detail.h"

#include "module/frame/forms/vx_form.h"
#include "module/reportgrid/detail/detail_kinds.h"
#include "module/reportgrid/model/filling.h"
#include "module/reportgrid/model/form_data.h"
#include "module/reportgrid/model/report_image.h"
#include "module/reportgrid/print/device_metrics.h"
#include "module/reportgrid/view/zt_grid.h"
#include "platform/base/numbers.h"
#include "platform/widgets/layout.h"

#include <QScopedValueRollback>

namespace reportgrid {
namespace {

/// Never shown itself: it carries the grid of one kind, and the values that the grid asks for as it draws.
class TfrmInstructionDetail : public TVXForm
{
public:
    explicit TfrmInstructionDetail(const DetailKindInfo& kind)
        : TVXForm(nullptr, "frmInstructionDetail", "指令明细显示"), kind(kind),
          grid(Make<TVxZTGrid>(kind.gridName, this))
    {
        grid->hide();
        GridModel& model = grid->Model();
        model.preferences.ZTSplitColorOn = false;
        model.events.OnParseCellMacro = [this](int, int, const QString& flag, const QString& key, QString& foreText,
                                               QString&) {
            if (!filling && flag == itemMacro)
                foreText = package.String(key);
        };
        ReadFormData(model, grid->Report(),
                     {.ZTRPTFileStream = WriteReportImage(LayOutForm(kind.form, DeviceMetrics::Current()))});
    }

    bool Build(const DetailSource& source)
    {
        grid->Report().SetZTActive(false);
        grid->Report().SetZTActive(true);
        const QScopedValueRollback whileFilling(filling, true);
        package.Clear();
        DetailValues values(package, grid->Model());
        values.Set("VC_INSTR_TYPE", kind.name);
        return kind.build(source, values);
    }

    void Preview() { grid->Printing().PrintPreview(); }

private:
    const DetailKindInfo& kind;
    TVxZTGrid* grid;
    TvxPackage package;
    bool filling = false;
};

std::optional<int> ReadNumber(const QString& text)
{
    const std::optional<qint64> number = ParseInteger(text);
    return number && std::in_range<int>(*number) ? std::optional(int(*number)) : std::nullopt;
}

} // namespace

bool ShowInstructionDetailDlg(bool history, const QString& kind, int date, const QString& instructionNo,
                              const QString& modifyNo)
{
    const DetailKindInfo* info = FindDetailKind(kind);
    const std::optional<int> number = ReadNumber(instructionNo);
    const std::optional<int> modifyNumber = ReadNumber(modifyNo);
    if (!info || !number || !modifyNumber)
        return false;

    const auto window = CreateForm<TfrmInstructionDetail>(*info);
    if (!window->Build(DetailSource(history, {date, *number, *modifyNumber})))
        return false;
    window->Preview();
    return true;
}

} // namespace reportgrid

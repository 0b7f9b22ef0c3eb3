#pragma once

#include "module/frame/templates/view_templates.h"
#include "platform/widgets/grid/column.h"
#include "platform/widgets/grid/grid_printer.h"

#include <optional>

/// The layouts of a data view's grid and printer: the operator's saved ones, and the one that it was designed with.
class ViewLayouts
{
public:
    explicit ViewLayouts(TPrintDBGridEh& printer) : printer(printer) {}

    ViewTemplates Saved{templatekind::Layout};

    /// The layout at the first call is what ResetLayout goes back to.
    void KeepAsDefault();
    void ResetLayout();

    /// Asks for a name and stores the present layout; its id, or 0 when the user cancels.
    int SaveLayout();

private:
    struct Design
    {
        Columns columns;
        GridLook look;
        TPrintDBGridEh printer;
    };

    TPrintDBGridEh& printer;
    std::optional<Design> design;
};

#pragma once

#include <QStringList>

/// Which buttons there are, and whether the details are always shown or wait behind their button. With `yesNo` there
/// are always "是" and "否".
enum class ErrorDlgMode {
    Ok = 0,
    CancelWithDetails = 1,
    OkWithDetails = 2,
    Cancel = 3, ///< with `yesNo`, "取消" as a third button
};

enum class ErrorDlgFocus { Default = 0, Cancel = 1, ThirdButton = 2 };

struct ErrorDlgOptions
{
    int minWidth = 0;
    bool colorRows = false; ///< a row whose fourth value is "clRed" is red
    bool yesNo = false;
    ErrorDlgMode mode = ErrorDlgMode::Ok;
    bool highlight = false; ///< marks an instruction as placed for someone else
    ErrorDlgFocus focus = ErrorDlgFocus::Default;
};

/// Sums up an operation over many rows, in TfrmErrorDlg. `columns` is "caption|width^caption|width", and a row's
/// values are joined by "|"; the first row says how many there are. True when it was closed with "确定" or "是".
bool ShowErrorDlg(const QString& message, const QString& columns, const QStringList& rows,
                  const ErrorDlgOptions& options = {});

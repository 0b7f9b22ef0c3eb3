#pragma once

#include <QDialog>

class QComboBox;

/// The print preview of a word-processor document. Showing one takes the word processor embedded in the window, which
/// this platform has no means for: the window says why it has nothing to show, and cancels itself.
class TfmOutOlePrint : public QDialog
{
public:
    explicit TfmOutOlePrint(QWidget* owner = nullptr);

    // Set by whoever creates it, before it is shown.
    QString fileName;
    QString caption;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    QComboBox* cboPrinter;
};

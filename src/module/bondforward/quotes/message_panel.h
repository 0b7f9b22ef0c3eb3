#pragma once

#include "platform/data/record.h"

#include <QFrame>

class QLabel;
class TTimer;
struct TvxMsg;

namespace bondforward::quotes {

/// The row of tbankentrust that a quote notice is about; no row when it names none.
Record EntrustOfNotice(const TvxMsg& notice);

/// Rises in the lower right corner of its screen to describe a quote, and sinks again after some seconds unless the
/// mouse rests on it.
class MessagePanel : public QFrame
{
public:
    explicit MessagePanel(QWidget* screen);

    void ShowMessagePanel(const TvxMsg& notice, const Record& entrust);

    /// At once.
    void Dismiss();

private:
    void tmrMessageTimer();
    void Slide(bool up);
    void SlideStep();
    bool IsUnderMouse() const;

    QLabel* txtDate;
    QLabel* edtTitle;
    QLabel* txtCode;
    QLabel* txtEntrust;
    QLabel* txtPrice;
    QLabel* txtBalance;
    QLabel* txtInstr;
    TTimer* tmrMessage;
    TTimer* tmrSlide;
    qint64 filledAt = 0;
    int risen = 0; ///< the pixels of it that stand above the screen's lower edge
    bool rising = false;
};

} // namespace bondforward::quotes

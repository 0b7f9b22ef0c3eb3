#pragma once

// What a dealer does with a row of the quote, draft and deal lists. Each tells him why it refuses or fails, and
// answers whether something changed, so that the lists must be read again.

#include "platform/data/record.h"

namespace bondforward::quotes {

enum class CancelKind { Abnormal = 0, Forced = 1 };

struct QuoteMenuState
{
    bool copy = false;
    bool abnormalCancel = false;
    bool forcedCancel = false;
};

QuoteMenuState MenuFor(const Record& quote, int businessDate);

bool OpenDraft(const Record& draft);
bool OpenQuote(const Record& quote);
void ViewQuoteOfFill(const Record& fill);

/// Of a quote or a draft.
bool CopyQuote(const Record& quote);

/// Sends the marked ones among all the listed drafts in one request.
bool SendDrafts(const QList<Record>& drafts, bool history);
bool DeleteDraft(const Record& draft);
bool CancelQuote(const Record& quote, CancelKind kind);

} // namespace bondforward::quotes

/*
 * Feeds made-up text to the record readers, in tagged and in positional form, and to the parser of
 * batch replies. A text that is refused ends that trial; one that is accepted goes through read,
 * copy, write, reread and rewrite, and the two written texts must agree.
 */
#include "module/instruction/records/batch_reply.h"
#include "module/instruction/records/record_text.h"
#include "support/target.h"

namespace {

/// What was read can be written, unless a value would break the form; and what was written reads back unchanged.
template <class R>
void ReadAndWrite(QString text, Conversion read, Conversion write)
{
    R record;
    if (!Accepts([&] { DealPackageClass(record, text, read); }))
        return;
    R copy;
    DealClass(record, copy);
    if (!Accepts([&] { DealPackageClass(copy, text, write); }))
        return;

    R reread;
    QString rewritten;
    // The text now holds what the first write gave, so the comparison below is between two written
    // texts; the input itself need not come back in the same form.
    DealPackageClass(reread, text, read);
    DealPackageClass(reread, rewritten, write);
    Require(rewritten == text);
}

template <class R>
void ReadBothForms(const QString& text)
{
    ReadAndWrite<R>(text, Conversion::FromTagged, Conversion::ToTagged);
    ReadAndWrite<R>(text, Conversion::FromPositional, Conversion::ToPositional);
}

} // namespace

QByteArrayList Seeds()
{
    const QOUT_BALANCE_NEW balance;
    const QString result = ObjectToRecordText(OUT_DAILYRECODE{.l_temp_no = 1, .vc_service_msg = "成功"});
    TvxPackage reply = ObjectToPackage(OUT_BATCH_DAILYDIRECT{.l_succes_count = 1, .l_failed_count = 1});
    reply.Add("succes0", result).Add("failed0", result);
    return {ObjectToPackage(balance).GetText().toUtf8(), ObjectToRecordText(balance).toUtf8(),
            reply.GetText().toUtf8()};
}

void Fuzz(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    ReadBothForms<QOUT_BALANCE_NEW>(text);
    Accepts([&] { ParseBatchOutputDirect(text); });
}

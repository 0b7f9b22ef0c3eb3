/*
 * Keeps the interbank system parameters in a chained hash table that the module shares, made on
 * the first load and refilled in place by later ones. Adding does not look for an equal key, so
 * duplicates stay side by side until the table is cleared.
 */
#include "module/instruction/trading/bank_parameters.h"

#include "platform/base/codepage.h"
#include "platform/data/query.h"

#include <bit>

TFixedHashList::~TFixedHashList()
{
    // Without this, items still held at the end would go without a call to OnRelease.
    Clear();
}

quint32 TFixedHashList::HashOf(const QString& key) const
{
    quint32 hash = 0;
    // For the key "12" the bytes 0x31 and 0x32 give 49, then 196 xor 50 = 246, which is bucket 246
    // of 256.
    for (const char byte : ToCp936(key))
        hash = std::rotl(hash, 2) ^ quint8(byte);
    return hash;
}

void TFixedHashList::Add(const QString& key, const QString& value)
{
    buckets[BucketOf(key)].push_front({key, value});
    ++count;
}

void TFixedHashList::Clear()
{
    for (Chain& chain : buckets) {
        for (; !chain.empty(); chain.pop_front()) {
            if (OnRelease)
                OnRelease(chain.front());
        }
    }
    count = 0;
}

std::optional<TFixedHashList>& BankSysParameters()
{
    static std::optional<TFixedHashList> table;
    return table;
}

void LoadBankSysParameters(std::optional<TFixedHashList>& table)
{
    // Read first: a table that exists is taken to be loaded.
    const QList<Record> parameters = SelectAll("select t.l_serial_no, t.vc_value from tbanksysparameter t");
    if (table)
        table->Clear();
    else
        table.emplace(256);
    for (const Record& parameter : parameters)
        table->Add(parameter.At(0).AsString(), parameter.At(1).AsString());
}

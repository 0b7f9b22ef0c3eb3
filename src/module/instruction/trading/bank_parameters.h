#pragma once

#include <QString>

#include <forward_list>
#include <functional>
#include <optional>
#include <vector>

struct TFixedHashItem
{
    QString key;
    QString value;
};

/// A hash table with a fixed number of buckets, in which a key may occur twice.
class TFixedHashList
{
public:
    using Chain = std::forward_list<TFixedHashItem>;

    explicit TFixedHashList(std::size_t bucketCount) : buckets(bucketCount) {}
    virtual ~TFixedHashList();
    Q_DISABLE_COPY_MOVE(TFixedHashList)

    /// Over the key's bytes in code page 936.
    virtual quint32 HashOf(const QString& key) const;

    void Add(const QString& key, const QString& value);
    void Clear();
    int Count() const { return count; }

    /// The items that share the key's bucket, the latest first.
    const Chain& ChainOf(const QString& key) const { return buckets[BucketOf(key)]; }

    /// Hears of each item before it is released.
    std::function<void(const TFixedHashItem&)> OnRelease;

private:
    std::size_t BucketOf(const QString& key) const { return HashOf(key) % buckets.size(); }

    std::vector<Chain> buckets;
    int count = 0;
};

/// The module's table of interbank system parameters: none until it is first loaded.
std::optional<TFixedHashList>& BankSysParameters();

/// Creates the table or empties it, and fills it from tbanksysparameter.
void LoadBankSysParameters(std::optional<TFixedHashList>& table = BankSysParameters());

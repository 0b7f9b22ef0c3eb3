#pragma once

#include "platform/base/error.h"

#include <QList>
#include <QString>

#include <concepts>
#include <optional>

/// A name or a value that would change the structure of a packet.
class PackageError : public Error
{
public:
    using Error::Error;
};

/// The key/value packet of every service request and reply: items in order, each written "<name>value</name>".
/// A name may occur twice. Lookups take the first item of exactly that name, at the top level only.
class TvxPackage
{
public:
    struct Item
    {
        QString name;
        QString value;

        bool operator==(const Item&) const = default;
    };

    TvxPackage() = default;

    /// Reads the items of a text; whatever stands between them is passed over.
    explicit TvxPackage(const QString& text);

    /// Whether a text can be a leaf value: it holds nothing that reads as an opening or a closing tag.
    static bool IsSafeValue(const QString& value);

    /// A text from outside (an exception's message, say) made safe by widening the "<" of its tags.
    static QString Defused(const QString& value);

    // The leaf forms raise PackageError rather than let a value open or close an item.
    TvxPackage& Add(const QString& name, const QString& value);
    TvxPackage& Add(const QString& name, double value, int decimals);
    template <std::integral Integer>
    requires(!std::same_as<Integer, char> && !std::same_as<Integer, bool>) TvxPackage& Add(const QString& name,
                                                                                           Integer value)
    {
        return Add(name, QString::number(value));
    }

    TvxPackage& Add(const QString& name, const TvxPackage& nested);

    /// Appends the other packet's items.
    TvxPackage& Add(const TvxPackage& other);

    /// Removes every item of that name.
    void Delete(const QString& name);
    void Clear() { items.clear(); }

    std::optional<QString> GetItem(const QString& name) const;
    bool Has(const QString& name) const { return GetItem(name).has_value(); }

    // A missing item, or one that is no number, reads as the fallback. "12.0000" is the integer 12.
    QString String(const QString& name, const QString& fallback = {}) const;
    int Integer(const QString& name, int fallback = 0) const;
    double Number(const QString& name, double fallback = 0) const;
    TvxPackage Nested(const QString& name) const { return TvxPackage(String(name)); }

    int Count() const { return int(items.size()); }
    const QString& GetItemName(int index) const { return items.at(index).name; }
    const QString& GetItemValue(int index) const { return items.at(index).value; }
    const QList<Item>& Items() const { return items; }

    QString GetText() const;

    bool operator==(const TvxPackage&) const = default;

private:
    TvxPackage& Append(const QString& name, const QString& value);

    QList<Item> items;
};

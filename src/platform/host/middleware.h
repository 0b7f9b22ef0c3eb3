#pragma once

// The SDK of the middleware bus, on which numbered functions are called with packed requests.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class IConfigInterface
{
public:
    virtual ~IConfigInterface() = default;
    virtual void SetString(const QString& section, const QString& key, const QString& value) = 0;
    virtual QString GetString(const QString& section, const QString& key) const = 0;
};

/// One connection, used synchronously and closed with the object. A result of 0 is success unless said otherwise.
class IConnectionInterface
{
public:
    virtual ~IConnectionInterface() = default;
    virtual int Create() = 0;
    virtual int Connect(int milliseconds) = 0;

    /// The handle of the request, above 0; else an error code.
    virtual int Send(const QByteArray& message) = 0;
    virtual int Receive(int handle, QByteArray& message, int milliseconds) = 0;
    virtual QString GetErrorMsg(int code) const = 0;
};

enum class BusTag {
    PacketType = 3, ///< 0 a request; 1 and 3 answers
    Function = 5,
    Branch = 6,
    Data = 8,
    PacketId = 12,
    ReturnCode = 19,
    ErrorInfo = 20,
    RequestId = 35,
};

/// A message on the bus. Numbers are held as decimal texts; a missing item is empty.
class IESBMessage
{
public:
    virtual ~IESBMessage() = default;

    /// Empties the message and makes it a request of the function.
    virtual void SetRequest(int function) = 0;
    virtual void SetItem(BusTag tag, const QByteArray& value) = 0;
    virtual QByteArray GetItem(BusTag tag) const = 0;
    virtual QByteArray GetBuffer() const = 0;
    virtual void SetBuffer(const QByteArray& buffer) = 0;
};

/// Packs one record: all of its fields are declared first, then their values follow in the same order. Texts are in
/// code page 936. Raises when the values do not fit the fields.
class IPacker
{
public:
    virtual ~IPacker() = default;
    virtual void BeginPack() = 0;

    /// `type` is 'S' text, 'I' integer or 'D' number.
    virtual void AddField(const QString& name, char type, int width) = 0;
    virtual void AddStr(const QByteArray& value) = 0;
    virtual void AddInt(int value) = 0;
    virtual void AddDouble(double value) = 0;
    virtual void EndPack() = 0;
    virtual QByteArray GetPackBuf() const = 0;
};

class IUnPacker
{
public:
    virtual ~IUnPacker() = default;

    /// Nothing when the field is missing or no integer.
    virtual std::optional<int> GetInt(const QString& name) const = 0;
    virtual QByteArray GetStr(const QString& name) const = 0;
};

struct FundReply
{
    int result = 0; ///< anything else is a failure, told by `error`
    QByteArray data;
    QString error;
};

class Middleware
{
public:
    virtual ~Middleware() = default;
    virtual std::unique_ptr<IConfigInterface> NewConfig() = 0;
    virtual std::unique_ptr<IConnectionInterface> NewConnection(const IConfigInterface& config) = 0;
    virtual std::unique_ptr<IESBMessage> NewESBMessage() = 0;
    virtual std::unique_ptr<IPacker> NewPacker(int version) = 0;
    virtual std::unique_ptr<IUnPacker> NewUnPacker(const QByteArray& data) = 0;
    virtual QString Setting(const QString& section, const QString& key, const QString& fallback) = 0;
    virtual FundReply CallFundNo(int function, const IPacker& request) = 0;
};

std::unique_ptr<IConfigInterface> NewConfig();
std::unique_ptr<IConnectionInterface> NewConnection(const IConfigInterface& config);
std::unique_ptr<IESBMessage> NewESBMessage();
std::unique_ptr<IPacker> NewPacker(int version);

/// Null when the data are no packet.
std::unique_ptr<IUnPacker> NewUnPacker(const QByteArray& data);

/// The host's setting for middleware clients.
QString GetMqsdkConfig(const QString& section, const QString& key, const QString& fallback);

/// Calls a function over the host's own connection to the bus.
FundReply CallFundNo(int function, const IPacker& request);

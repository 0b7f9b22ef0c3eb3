/*
 * Plays the middleware within the process, with OutsideCashSystems answering as the servers. A
 * Packer turns typed values into the bytes of a Packet, a Message carries them under its Data tag,
 * and BusConnection serves the request during Send and keeps the answer until Receive takes it. An
 * UnPacker then gives the reply's fields by name. CallFundNo goes round messages and connections
 * and serves the packed request directly. Nothing waits: a time-out is simply an answer that is
 * not there.
 */
#include "workbench/host/stand_in_bus.h"

#include "platform/base/codepage.h"
#include "platform/base/error.h"
#include "platform/base/ini_file.h"
#include "platform/base/text.h"
#include "platform/host/session.h"
#include "workbench/host/cash_systems.h"

#include <QDataStream>
#include <QIODevice>

namespace workbench {
namespace {

// Negative, because Send returns either one of these or a handle, and handles count up from 1.
enum ErrorCode { Unreachable = -10, TimedOut = -11 };

/// Field names with their values as text in code page 936.
using Packet = QList<std::pair<QString, QByteArray>>;

template <class Content>
QByteArray Encoded(const Content& content)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << content;
    return bytes;
}

// The bytes do not tell their type, so Content must be the type that was encoded. Empty bytes give
// an empty container.
template <class Content>
Content Decoded(const QByteArray& bytes)
{
    Content content;
    QDataStream stream(bytes);
    stream >> content;
    return content;
}

/// The server's answer; nothing when it is lost.
std::optional<QByteArray> Serve(const QString& server, const QByteArray& request)
{
    FieldValues fields;
    for (const auto& [name, value] : Decoded<Packet>(request))
        fields.append({name, FromCp936(value)});
    // The request is delivered even when its answer is going to be lost, so a caller that times
    // out cannot conclude that nothing arrived.
    const CashSystems::Answer answer = OutsideCashSystems().Deliver(server, fields);
    Packet reply = {{"error_info", ToCp936(answer.text)}};
    // Without a code the reply has no such field, and the caller's GetInt finds nothing rather
    // than 0.
    if (answer.code)
        reply.append({"error_no", QByteArray::number(*answer.code)});
    return answer.lost ? std::nullopt : std::optional(Encoded(reply));
}

class Config : public IConfigInterface
{
public:
    void SetString(const QString& section, const QString& key, const QString& value) override
    {
        values[{section, key}] = value;
    }
    QString GetString(const QString& section, const QString& key) const override
    {
        return values.value({section, key});
    }

private:
    QMap<std::pair<QString, QString>, QString> values;
};

class Message : public IESBMessage
{
public:
    void SetRequest(int function) override
    {
        // Replaces all items, so it has to come before any SetItem. Packet type "0" marks a
        // request; Send turns it into "1" for the answer.
        items = {{int(BusTag::PacketType), "0"}, {int(BusTag::Function), QByteArray::number(function)}};
    }
    void SetItem(BusTag tag, const QByteArray& value) override { items[int(tag)] = value; }
    QByteArray GetItem(BusTag tag) const override { return items.value(int(tag)); }
    QByteArray GetBuffer() const override { return Encoded(items); }
    void SetBuffer(const QByteArray& buffer) override { items = Decoded<decltype(items)>(buffer); }

private:
    QMap<int, QByteArray> items;
};

class BusConnection : public IConnectionInterface
{
public:
    // Empty parts are dropped: "a;;b;" gives the two servers a and b.
    explicit BusConnection(const QString& servers) : servers(servers.split(u';', Qt::SkipEmptyParts)) {}

    int Create() override { return servers.isEmpty() ? Unreachable : 0; }

    int Connect(int) override
    {
        // Takes the first server in the configured order that is not down. That is tested only
        // here; Send keeps to the server found until the next Connect.
        const auto up = std::ranges::find_if(
            servers, [](const QString& address) { return !OutsideCashSystems().downServers.contains(address); });
        server = up == servers.end() ? QString() : *up;
        return server.isEmpty() ? Unreachable : 0;
    }

    int Send(const QByteArray& buffer) override
    {
        if (server.isEmpty())
            return Unreachable;
        Message message;
        message.SetBuffer(buffer);
        // A lost answer still uses up a handle: the first Send returns 1, and Receive(1) then
        // reports TimedOut.
        ++lastHandle;
        if (const auto data = Serve(server, message.GetItem(BusTag::Data))) {
            // The answer is written into the request's own message, so items such as the function
            // number go back with it.
            message.SetItem(BusTag::PacketType, "1");
            message.SetItem(BusTag::Data, *data);
            answers[lastHandle] = message.GetBuffer();
        }
        return lastHandle;
    }

    int Receive(int handle, QByteArray& message, int) override
    {
        // Taking removes the answer, so a second Receive with the same handle times out. A stored
        // answer is not empty, since it holds at least the packet type.
        message = answers.take(handle);
        return message.isEmpty() ? TimedOut : 0;
    }

    QString GetErrorMsg(int code) const override { return code == TimedOut ? "接收超时" : "无法连接服务器"; }

private:
    QStringList servers;
    QString server;
    QHash<int, QByteArray> answers;
    int lastHandle = 0;
};

// Expects BeginPack, then all fields, then one value for each in the same order, then EndPack.
class Packer : public IPacker
{
public:
    // Assigning a new Packer drops the fields as well as the values, so one object can pack
    // several requests.
    void BeginPack() override { *this = {}; }
    void AddField(const QString& name, char type, int width) override { fields << Field{name, type, width}; }
    void AddStr(const QByteArray& value) override { Add('S', value); }
    void AddInt(int value) override { Add('I', QByteArray::number(value)); }
    void AddDouble(double value) override { Add('D', FloatToStr(value).toLatin1()); }
    QByteArray GetPackBuf() const override { return Encoded(packet); }

    void EndPack() override
    {
        // Catches missing values; a surplus one has already been refused by Add.
        if (packet.size() != fields.size())
            throw Error("字段与值的个数不一致");
    }

private:
    struct Field
    {
        QString name;
        char type = 0;
        int width = 0;
    };

    void Add(char type, const QByteArray& value)
    {
        // The next value belongs to the field at the packet's current size. Past the last field
        // this yields a default Field whose type 0 matches no value. The width counts bytes, so in
        // code page 936 a width of 4 holds two Chinese characters.
        const Field field = fields.value(packet.size());
        if (field.type != type || value.size() > field.width)
            throw Error(Text("第{}个值与字段[{}]不符", packet.size() + 1, field.name));
        packet.append({field.name, value});
    }

    QList<Field> fields;
    Packet packet;
};

class UnPacker : public IUnPacker
{
public:
    explicit UnPacker(const Packet& packet)
    {
        for (const auto& [name, value] : packet)
            values[name] = value;
    }

    QByteArray GetStr(const QString& name) const override { return values.value(name); }

    std::optional<int> GetInt(const QString& name) const override
    {
        // Tells a missing or non-numeric field from a real 0, since toInt returns 0 for all of
        // them.
        bool valid = false;
        const int number = GetStr(name).toInt(&valid);
        return valid ? std::optional(number) : std::nullopt;
    }

private:
    QHash<QString, QByteArray> values;
};

} // namespace

std::unique_ptr<IConfigInterface> StandInBus::NewConfig()
{
    return std::make_unique<Config>();
}

std::unique_ptr<IConnectionInterface> StandInBus::NewConnection(const IConfigInterface& config)
{
    return std::make_unique<BusConnection>(config.GetString("mqsdk", "servers"));
}

std::unique_ptr<IESBMessage> StandInBus::NewESBMessage()
{
    return std::make_unique<Message>();
}

std::unique_ptr<IPacker> StandInBus::NewPacker(int)
{
    return std::make_unique<Packer>();
}

std::unique_ptr<IUnPacker> StandInBus::NewUnPacker(const QByteArray& data)
{
    const auto packet = Decoded<Packet>(data);
    // Null tells the caller that the data held no fields, as with an empty answer.
    return packet.isEmpty() ? nullptr : std::make_unique<UnPacker>(packet);
}

QString StandInBus::Setting(const QString& section, const QString& key, const QString& fallback)
{
    return IniFile(ExecutableIniPath()).ReadString(section, key, fallback);
}

FundReply StandInBus::CallFundNo(int function, const IPacker& request)
{
    const QString server = "host";
    // A server that is down and an answer that is lost look the same to the caller: both end as
    // TimedOut. The function number appears only in that error text, not in what is delivered.
    const auto data =
        OutsideCashSystems().downServers.contains(server) ? std::nullopt : Serve(server, request.GetPackBuf());
    return data ? FundReply{.data = *data} : FundReply{.result = TimedOut, .error = Text("功能号{}没有应答", function)};
}

} // namespace workbench

#pragma once

#include "platform/host/middleware.h"

#include <chrono>

namespace cashtransfer {

/// One synchronous connection to the middleware bus. Its operations return why they failed, or nothing.
class TMqComm
{
public:
    TMqComm(int loginNo, std::chrono::milliseconds receiveTimeout);

    /// Tries twice. Raises when it cannot even try.
    std::optional<QString> Connect(const QString& servers, const QString& backupServers);
    void Disconnect() { connection.reset(); }

    std::optional<QString> SendBiz(int function, const QString& branch, const IPacker& packer, int packetId);

    /// Waits for the answer to the last request. The unpacker stays null when that has no packet.
    std::optional<QString> RecvBiz(std::unique_ptr<IUnPacker>& unpacker);

private:
    void Configure(const QString& servers);

    int loginNo;
    std::chrono::milliseconds receiveTimeout;
    std::unique_ptr<IConfigInterface> config = NewConfig();
    std::unique_ptr<IESBMessage> request = NewESBMessage();
    std::unique_ptr<IESBMessage> reply = NewESBMessage();
    std::unique_ptr<IConnectionInterface> connection;
    int sendHandle = 0;
};

struct FunctionReply
{
    static constexpr int NotAccepted = -3;
    static constexpr int NoValidReply = -4;
    static constexpr int Raised = -999;

    int code = 0;
    QString error;
    std::unique_ptr<IUnPacker> unpacker;
};

/// Calls numbered functions over one connection, which is closed with the object.
class TMqsdkService
{
public:
    TMqsdkService(int loginNo, std::chrono::milliseconds receiveTimeout) : comm(loginNo, receiveTimeout) {}

    /// Connects, or raises.
    void Init(const QString& servers, const QString& backupServers = {});

    /// Never raises. Whatever the failure, the request may have reached the server.
    FunctionReply CallFunID(int function, const IPacker& packer);
    void Close() { comm.Disconnect(); }

private:
    TMqComm comm;
};

} // namespace cashtransfer

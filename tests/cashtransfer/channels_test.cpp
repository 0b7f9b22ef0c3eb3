/*
 * Hands settlements to channels 5, 7 and 8 and checks what leaves the desk and what is recorded
 * when something goes wrong. Channel 5 delivers to simulated outside systems, the other two post
 * to a loopback HTTP server, and bills travel to loopback FTP or SFTP servers. A test sets the
 * channel and the file servers, makes a settlement, hands it over, and compares deliveries, stored
 * files, messages, log lines and statuses. Problems with a bill cost only the bill, whereas a
 * failed delivery leaves the settlement at status 1 so that it can be handed over again.
 */
#include "cash_desk.h"
#include "loopback_server.h"
#include "module/cashtransfer/channels/file_servers.h"
#include "module/cashtransfer/channels/http.h"
#include "platform/base/ini_file.h"
#include "platform/host/file_transfer.h"
#include "platform/host/host.h"
#include "platform/host/secrets.h"
#include "platform/host/settings.h"

#include <QJsonDocument>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class Channels : public CashDeskTest
{
protected:
    /// Number 1 is the attachment server, 3 the platform's.
    void SetFileServer(int number, const LoopbackServer& server)
    {
        desk.Insert("tadjunctlistset", {{"l_serial_no", number},
                                        {"vc_ip", "127.0.0.1"},
                                        {"l_port", server.Port()},
                                        {"vc_user", "desk"},
                                        {"vc_passwd", LoopbackServer::password},
                                        {"vc_path", "in"}});
    }

    // Changes the settlements that exist at the time of the call, so it has to come after the one
    // under test is made.
    void SetPayee(const QString& name)
    {
        desk.Execute(Sql("update ttraderival set vc_name = {}, vc_phone = {}", name, name));
        desk.Execute("update tpendsettle set l_trade_rival_no = 1");
    }

    // The first folder is the vc_path given in SetFileServer; the others are the date and time of
    // the upload on the desk's clock.
    const QString uploads = "in/20260311/100000/";
    // Holds characters that XML and JSON have to escape, a line break and Chinese text. It comes
    // back unchanged only if a channel escapes all of it.
    const QString awkward = "\"甲\" & <乙> \\ 丙\n";
};

/// The log as the application keeps it: in a file.
class FileBackedLog : public Log
{
public:
    // Creates the file at once, because its path is going to be handed over as a bill. Lines
    // written go on to the other log, where the test still finds them, and not into this file.
    FileBackedLog(Log& lines, const QString& file) : lines(lines), file(file) { WriteFile(file, "the log\n"); }

    void Write(int level, const QString& text) override { lines.Write(level, text); }
    QStringList Files() const override { return {file}; }

private:
    Log& lines;
    const QString file;
};

// A is down, so B gets the settlement together with the path under which the bill was stored.
TEST_F(Channels, TheBusFailsOverBeforeSendingAndUploadsTheBill)
{
    const LoopbackServer platform("ftp");
    SetFileServer(3, platform);
    WriteFile(desk.Path("成交单.doc"), "bill");
    UseChannel("5", "A,B");
    outside.downServers = {"A"};
    EXPECT_THAT(HandOver(Settlement("K"), "K", desk.Path("成交单.doc")).messages, IsEmpty());

    ASSERT_THAT(outside.deliveries, SizeIs(1));
    EXPECT_EQ(outside.deliveries[0].system, "B");
    EXPECT_EQ(outside.deliveries[0]["settle_balance"], 40100);
    EXPECT_EQ(outside.deliveries[0]["fund_name"], known::FundName);
    EXPECT_EQ(outside.deliveries[0]["bill_path"], uploads + "成交单.doc");
    EXPECT_EQ(ReadFile(platform.Path(uploads + "成交单.doc")), "bill");
    // The server that took the transfer moves to the front, so the next one starts with B.
    EXPECT_EQ(GetSysParameter(61875), "B,A");
    EXPECT_THAT(desk.log.Lines(), Not(HasLine(LoopbackServer::password)));
}

// Changing servers is allowed only while nothing has been sent. After a lost answer, one without a
// code or a refusal, the first server may already have the order, and a second delivery could pay
// it twice.
TEST_F(Channels, TheBusNeverSendsToASecondServer)
{
    UseChannel("5", "A,B");
    const QString serial = Book();
    for (const workbench::CashSystems::Answer& answer :
         {workbench::CashSystems::Answer{.lost = true}, {.code = std::nullopt}, {.code = 8, .text = "拒绝"}}) {
        outside.deliveries.clear();
        outside.answers = {answer};
        EXPECT_FALSE(HandOver(serial).sent);
        // Exactly one delivery for each answer, although B is up and listed.
        EXPECT_THAT(outside.deliveries, SizeIs(1));
    }
    outside.downServers = {"A", "B"};
    EXPECT_THAT(HandOver(serial).messages, HasLine("Mqsdk初始化连接失败"));
    EXPECT_EQ(CashStatuses(), "1");

    outside.downServers = {"A"};
    // Storing the new order of servers fails here, but that must not turn a transfer already made
    // into a failed one.
    desk.FailStatements("update tsysparameter");
    EXPECT_TRUE(HandOver(serial).sent);
}

TEST_F(Channels, TheBusTriesTenServersAtMost)
{
    const QString serial = Book();
    const QStringList first = QString("A,B,C,D,E,F,G,H,I,J").split(u',');
    outside.downServers = {first.begin(), first.end()};
    // K is up but is the eleventh name, so it is never tried. The second list holds separators
    // alone and gives no server at all.
    for (const QString& servers : {first.join(u',') + ",K", QString(",,")}) {
        UseChannel("5", servers);
        EXPECT_FALSE(HandOver(serial).sent);
    }
    EXPECT_THAT(outside.deliveries, IsEmpty());

    // Spaces and double quotes separate names just as commas do, while the single quote belongs to
    // its name. That makes ten names with K' the tenth, still within the limit, and it moves to
    // the front afterwards.
    UseChannel("5", "A,B C,\"D\",E,F,G,H,I,K'");
    EXPECT_TRUE(HandOver(serial).sent);
    EXPECT_EQ(GetSysParameter(61875), "K',A,B,C,D,E,F,G,H,I");
}

TEST_F(Channels, TheBusGetsItsOwnCodesAndWholeCharacters)
{
    UseChannel("5");
    // The leading A shifts the text by one byte. At two bytes for each Chinese character, 511 of
    // them and the A take 1023 bytes, and one more would pass 1024. A cut by bytes alone could
    // leave half a character.
    desk.Execute(Sql("update tcashpurpose set vc_purpose = {}", "A" + QString(600, u'款')));
    const QString serial = Book();
    EXPECT_EQ(SentAgain("transfer_purpose", serial, "26"), "A" + QString(511, u'款'));
    EXPECT_THAT(outside.deliveries.value(0).fields, SizeIs(89));
    EXPECT_EQ(Join(" ", Sent("cash_direction"), Sent("clear_agent_code_cn"), Sent("talven_busin_class")), "2 4 26");

    // The status is reset by hand because the settlement was sent above and HandOver does not do
    // it.
    desk.Execute("update tpendsettle set c_cash_status = '1', c_invest_type = null, l_busin_flag = 73432");
    EXPECT_THAT(HandOver(serial).messages, ElementsAre(Contains("投资类型为空,不允许下达资金划拨指令。")));
    // With this entry for the business flag, the same settlement goes out although its investment
    // type is still empty.
    desk.Insert("toutbusinessconfig",
                {{"l_busin_flag", 73432}, {"c_market_no", "6"}, {"c_busin_class", "M"}, {"c_secrsettle_flag", "0"}});
    EXPECT_TRUE(HandOver(serial).sent);
}

TEST_F(Channels, AnInterbankBillComesOnlyFromItsFolder)
{
    const LoopbackServer platform("ftp");
    SetFileServer(3, platform);
    UseChannel("5");
    desk.SetParameter(62447, "3,1");
    WriteFile(desk.Path("bills/单.pdf"), "bill");
    // Lies one level above the bill folder, where the name with ".." below would lead.
    WriteFile(desk.Path("secret.pdf"), "secret");
    const QString serial = Book();
    desk.Execute("update tpendsettle set c_busin_class = 'P'");

    desk.Execute("delete tinterfacepath");
    // No folder is configured, so the bill is left out and logged, yet the transfer itself goes
    // through.
    EXPECT_EQ(SentAgain("bill_name", serial, "P", "单.doc"), "");
    EXPECT_THAT(desk.log.Lines(), HasLine("银行间文件路径获取为空"));

    // The stored path has a backslash and ends in a file name; only its folder counts for finding
    // bills.
    desk.Insert("tinterfacepath",
                {{"c_interface_type", "8"}, {"c_interface_subtype", "e"}, {"vc_path", desk.Path("bills\\form.doc")}});
    EXPECT_EQ(SentAgain("bill_path", serial, "P", "..\\secret.doc"), "");
    // The bill is asked for as .doc, but the file of that name with the extension .pdf is what
    // gets sent.
    EXPECT_EQ(SentAgain("bill_path", serial, "P", "单.doc"), uploads + "单.pdf");
    EXPECT_THAT(QDir(platform.Path(uploads)).entryList(QDir::Files), ElementsAre("单.pdf"));
}

TEST_F(Channels, ABillIsNeverOneOfTheProgramsOwnFilesNorAnythingButAFile)
{
    const LoopbackServer platform("ftp");
    SetFileServer(3, platform);
    UseChannel("5");
    desk.SetParameter(61220, "1");
    const QString serial = Settlement("H");
    desk.Insert("ttrustbusinapply", {{"l_ps_serial_no", desk.Fetch("select max(l_serial_no) from tpendsettle")}});

    FileBackedLog log(desk.log, desk.Path("desk.db.log"));
    // Keeps the old log before the next line replaces it. Being declared after log, the guard runs
    // before log is destroyed, so the host never points to a dead object.
    const auto restoreLog = qScopeGuard([&host = CurrentHost(), lines = CurrentHost().log] { host.log = lines; });
    CurrentHost().log = &log;
    // Encrypting creates the key file, which has to exist before it can be linked to below.
    vxEncryptEx("makes the key");
    WriteFile(desk.Path("attachmentsetup.ini"), "[UpLoadFile]\n");
    WriteFile(desk.Path("bills/证明.pdf"), "bill");
    // A symbolic link and, below, hard links give the program's own files harmless names, so
    // comparing paths would not be enough to recognise them.
    QFile::link(desk.Path("derivdesk.key"), desk.Path("bills/回单.pdf"));
    // ASSERT_EQ returns from the lambda alone, so after a failed link the test itself carries on.
    const auto hardLink = [&](const char* file, const char* name) {
        ASSERT_EQ(link(QFile::encodeName(desk.Path(file)).constData(), QFile::encodeName(desk.Path(name)).constData()),
                  0);
    };
    hardLink("derivdesk.key", "bills/副本.pdf");
    hardLink("attachmentsetup.ini", "bills/设置.txt");
    // Opening a pipe that nobody writes to would block, so it has to be refused before it is read.
    ASSERT_EQ(mkfifo(QFile::encodeName(desk.Path("pipe")).constData(), 0600), 0);

    const QString own = "是本系统的密钥或配置文件", irregular = "不是普通文件";
    const std::pair<QString, QString> refusals[] = {
        {desk.Path("derivdesk.key"), own},
        {desk.Path("bills/回单.pdf"), own},
        {desk.Path("bills/副本.pdf"), own},
        {desk.Path("bills/设置.txt"), own},
        {desk.Path("bills/../attachmentsetup.ini"), own},
        {desk.DatabasePath(), own},
        {desk.Path("desk.db.log"), own},
        {desk.Path("bills"), irregular},
        {desk.Path("pipe"), irregular},
        {"/dev/zero", irregular},
        {"/proc/self/environ", irregular},
    };
    for (const auto& [path, refusal] : refusals) {
        desk.Execute(Sql("update ttrustbusinapply set vc_bill_path = {}", path));
        // The transfer still goes out each time, without path or name, and the log gives the
        // reason.
        EXPECT_EQ(SentAgain("bill_path", serial, "H"), "") << path.toStdString();
        EXPECT_EQ(Sent("bill_name"), "") << path.toStdString();
        EXPECT_THAT(desk.log.Lines(), HasLine(Text("指令附件上传服务器出错：指令附件[{}]{}", path, refusal)));
    }
    // Not even the upload folder exists, so none of the refused files reached the server.
    EXPECT_FALSE(QFile::exists(platform.Path("in")));

    desk.Execute(Sql("update ttrustbusinapply set vc_bill_path = {}", desk.Path("bills\\证明.pdf")));
    // An ordinary file from the same folder is still accepted, even when its path is written with
    // a backslash.
    EXPECT_EQ(SentAgain("bill_path", serial, "H"), uploads + "证明.pdf");
    EXPECT_EQ(ReadFile(platform.Path(uploads + "证明.pdf")), "bill");
}

TEST_F(Channels, ABillThatDidNotArriveLeavesNoPathOfThisMachine)
{
    UseChannel("5");
    WriteFile(desk.Path("成交单.doc"), "bill");
    const QString serial = Settlement("K");
    // The first bill exists but no file server is set up, and the second does not exist. In
    // neither case may the local path take the place of the missing upload path.
    for (const char* bill : {"成交单.doc", "没有的.doc"}) {
        EXPECT_EQ(SentAgain("bill_path", serial, "K", desk.Path(bill)), "") << bill;
        EXPECT_EQ(Sent("bill_name"), "") << bill;
    }
    EXPECT_THAT(desk.log.Lines(), HasLine("指令附件上传服务器出错：连接服务端的用户名为空"));
    EXPECT_THAT(desk.log.Lines(), HasLine("指令附件上传服务器出错：指令附件不存在"));
}

TEST_F(Channels, OnlyAttachmentsThatArrivedAreListed)
{
    const LoopbackServer attachments("ftp"), platform("ftp");
    SetFileServer(1, attachments);
    SetFileServer(3, platform);
    desk.SetParameter(63621, "1");
    UseChannel("5");
    const QString serial = Settlement("M");
    // Attachments are found by a group key made of 7, the date and the settlement's own serial
    // number, joined by underscores.
    const QString group = Join("_", 7, today, desk.Fetch("select l_serial_no from tpendsettle").AsString());
    // Only "a" can be fetched from the folder. "missing" has no file, and "../secret" would leave
    // the folder even though the server has a file there.
    for (const char* name : {"a", "missing", "../secret"})
        desk.Insert("tadjunctlist",
                    {{"s_group_id", group}, {"s_svr_path", "files"}, {"s_file_name", name}, {"s_file_ext", ".pdf"}});
    WriteFile(attachments.Path("files/a.pdf"), "first");
    WriteFile(attachments.Path("secret.pdf"), "secret");

    EXPECT_TRUE(HandOver(serial, "M").sent);
    // Each listed name is followed by a bar, so a single attachment ends in one too.
    EXPECT_EQ(outside.deliveries.value(0)["bill_path"], uploads + "a.pdf|");
    EXPECT_THAT(QDir(platform.Path(uploads)).entryList(QDir::Files), ElementsAre("a.pdf"));
    EXPECT_EQ(ReadFile(platform.Path(uploads + "a.pdf")), "first");
}

TEST_F(Channels, AnSshServerMustBeKnown)
{
    const LoopbackServer server("sftp");
    // HOME decides which known_hosts file is read. The guard puts it back even if the test ends
    // early.
    const auto restoreHome = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
    qputenv("HOME", server.Path("").toUtf8());
    const RSSH login{"127.0.0.1", server.Port(), QFileInfo(server.Path("")).owner(), "unused"};
    WriteFile(desk.Path("单据"), "bill");
    const FileMove up{desk.Path("单据"), server.Path("in/day"), "单据", 60};

    // Writes the entry in the form that known_hosts uses for a port other than 22, with the host
    // in brackets.
    const auto trust = [&](const QString& key) {
        WriteFile(server.Path(".ssh/known_hosts"), Text("[127.0.0.1]:{} ", server.Port()).toUtf8() + ReadFile(key));
    };
    // The server's key is not known yet, so the upload must fail before it creates anything there.
    EXPECT_NE(transfer_library::Call(transfer_library::upload, login, up).code, 0);
    EXPECT_FALSE(QFile::exists(server.Path("in")));

    trust(server.Path("host_key.pub"));
    EXPECT_EQ(transfer_library::Call(transfer_library::upload, login, up).error, "");
    // The remote path is given with backslashes this time and must lead to the file just uploaded.
    const FileMove down{server.Path("in\\day\\单据"), desk.Path(""), "back", 60};
    EXPECT_EQ(transfer_library::Call(transfer_library::download, login, down).error, "");
    EXPECT_EQ(ReadFile(desk.Path("back")), "bill");
}

TEST_F(Channels, AKnownSshHostIsNeverSpokenToAsFtp)
{
    const LoopbackServer impostor("ftp");
    const auto restoreHome = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
    qputenv("HOME", desk.Path("").toUtf8());
    const RSSH login{"127.0.0.1", impostor.Port(), "desk", LoopbackServer::password};
    WriteFile(desk.Path("bill"), "bill");
    const FileMove up{desk.Path("bill"), "in", "bill", 60};
    // No known_hosts file exists under this HOME yet, so plain FTP is accepted.
    EXPECT_EQ(transfer_library::Call(transfer_library::upload, login, up).error, "");

    // An entry for this host and port is enough to rule FTP out, though the server and the login
    // are the same as before.
    WriteFile(desk.Path(".ssh/known_hosts"), Text("[127.0.0.1]:{} ssh-rsa AAAA\n", impostor.Port()).toUtf8());
    // Removes the first upload, so that the file could be there again only through the second.
    QFile::remove(impostor.Path("in/bill"));
    EXPECT_NE(transfer_library::Call(transfer_library::upload, login, up).code, 0);
    EXPECT_FALSE(QFile::exists(impostor.Path("in/bill")));
}

TEST_F(Channels, AStoredPasswordIsEncryptedOnFirstUse)
{
    const QString path = desk.Path("derivdesk.ini");
    WriteFile(path,
              QByteArray("[TALVENWEB]\nIP=files\nPORT=2121\nUserName=desk\nPassWord=") + LoopbackServer::password);
    // The first round finds the password in plain text and replaces it in the file; the second has
    // to decrypt it. Both return the same password.
    for (int use = 0; use < 2; ++use) {
        IniFile ini(path);
        EXPECT_EQ(cashtransfer::ConvertStoredPassword(ini, "TALVENWEB", "PassWord", true), LoopbackServer::password);
        EXPECT_FALSE(ReadFile(path).contains(LoopbackServer::password));
    }
    EXPECT_EQ(cashtransfer::GetTALVENWebSettings().server.Address(), "files:2121");
    EXPECT_FALSE(QFile::permissions(desk.Path("derivdesk.key")).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    // Without its key the stored password is lost for good, and that has to surface as an error
    // and not as a wrong or empty password.
    QFile::remove(desk.Path("derivdesk.key"));
    EXPECT_THAT([] { cashtransfer::GetTALVENWebSettings(); }, Raises("无法解密"));
}

TEST_F(Channels, TheOfficeSystemGetsOnePostWhateverItAnswers)
{
    const LoopbackServer oa("http");
    desk.Insert("tbusinflag", {{"l_busin_flag", 73174}, {"vc_busin_caption", "新股配售中签"}});
    const QString serial = Settlement("C", ", l_busin_flag = 73174");
    SetPayee(awkward);
    // An entry that contains a space is quoted as a whole; its value turns up in KXUSE below.
    desk.SetParameter(63575, "部门id=7,\"用途=新股 缴款\"");

    const std::pair<const char*, const char*> failures[] = {
        {"hangup", ""}, {"redirect", "307"}, {"nonsense", "<html>"}, {"404", "404 服务器找不到给定的资源！"}};
    int posts = 0;
    for (const auto& [behaviour, message] : failures) {
        UseChannel("8", oa.Url(behaviour));
        EXPECT_THAT(HandOver(serial, "C").messages, ElementsAre(Contains(message)));
        // One more post for each failure and no retry, since the office system may have acted on
        // the first.
        EXPECT_THAT(oa.Posts(), SizeIs(++posts));
    }
    EXPECT_EQ(CashStatuses(), "1");

    UseChannel("8", oa.Url("oa"));
    EXPECT_TRUE(HandOver(serial, "C").sent);
    EXPECT_EQ(desk.Fetch("select vc_remark from tpendsettle"), "OA返回流水号:ZJ001");
    EXPECT_THAT(QString(oa.Posts().last()),
                testing::AllOf(Contains("<KXUSE>新股 缴款<"), Contains("<HKJE2>40100.0000<")));
    // Read back through a parser, because the raw post holds the escaped form of the name.
    QXmlStreamReader xml(oa.Posts().last());
    while (!xml.atEnd() && xml.name() != u"LXDH")
        xml.readNext();
    EXPECT_EQ(xml.readElementText(), awkward);
}

TEST_F(Channels, TheServiceBusGetsValidJsonAndMustEchoIt)
{
    const LoopbackServer esb("http");
    const QString serial = Book();
    SetPayee(awkward);
    // The quotation mark in this parameter would break the JSON if it were inserted unescaped.
    desk.SetParameter(63296, "a\"b");

    const std::pair<const char*, const char*> failures[] = {
        {"hangup", ""}, {"oa", "msgId与发送报文流水号不匹配"}, {"esb-refuse", "MD5出错."}};
    for (const auto& [behaviour, message] : failures) {
        UseChannel("7", esb.Url(behaviour));
        EXPECT_THAT(HandOver(serial).messages, ElementsAre(Contains(message)));
    }
    EXPECT_EQ(CashStatuses(), "1");

    UseChannel("7", esb.Url("esb"));
    EXPECT_TRUE(HandOver(serial).sent);
    // Three failures and one success with one post each make four, so nothing was sent again.
    ASSERT_THAT(esb.Posts(), SizeIs(4));
    const auto request = QJsonDocument::fromJson(esb.Posts().last());
    EXPECT_EQ(request["Transaction"]["Body"]["request"]["bizBody"]["RivalName"].toString(), awkward);

    // A server that accepts the request and then stays silent must end in an error after the 200
    // milliseconds instead of holding up the caller.
    EXPECT_THROW(cashtransfer::HttpPost(esb.Url("stall"), "application/json", "{}", std::chrono::milliseconds(200)),
                 cashtransfer::HttpError);
}

} // namespace

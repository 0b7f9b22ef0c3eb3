/*
 * Builds a complete workbench in a temporary folder and lets a test set up data, script replies or
 * failures, and look at what happened. Start creates the bench on the database file and then the
 * wire, which holds the recorded requests and the hooks for replies and failing statements. Rows
 * for tests pass through Insert and Execute straight to the bench's database. The library is
 * loaded only when first needed, and the destructor removes the hooks before it closes the
 * screens.
 */
#include "support/desk.h"

#include "platform/host/library.h"
#include "support/user.h"
#include "workbench/database/dialect/sqlite.h"

#include <QDir>

namespace {

// With an amount of 1000, a dealt 0 gives "1", 400 gives "2", and 1000 or more gives "3".
QString ExecuteStatus(const TestInstruction& instruction)
{
    return instruction.dealt <= 0 ? "1" : instruction.dealt < instruction.amount ? "2" : "3";
}

} // namespace

// Relies on the member order in the class: folder and clock are declared before databasePath, so
// both exist when the path is formed and the database is created.
Desk::Desk(Contents contents) : databasePath(Path("desk.db"))
{
    workbench::Database::Create(databasePath, contents, [this] { return clock.Now(); });
    Start(known::Dealer);
}

Desk::Desk(const QString& databasePath, int operatorNo) : databasePath(databasePath)
{
    Start(operatorNo);
}

void Desk::Start(int operatorNo)
{
    // Links to the real libraries, so that a test can take one away.
    QDir(folder.path()).mkdir("lib");
    for (const QFileInfo& library : QDir(workbench::DefaultLibraryFolder()).entryInfoList({"*.so"}))
        QFile::link(library.filePath(), Path("lib/" + library.fileName()));

    // The bench receives the addresses of these members. They are declared before it and so
    // outlive it.
    bench.emplace(Host{.executablePath = Path("derivdesk"),
                       .libraryFolder = Path("lib"),
                       .clock = &clock,
                       .frame = &frame,
                       .log = &log,
                       .printers = &printers,
                       .prompts = &prompts},
                  databasePath, operatorNo);
    wire.emplace();
}

Desk::~Desk()
{
    // Scripts and hooks go first, so that whatever closing the screens sets off meets no scripted
    // reply or failure. The check for leftover answers comes after Unload, because closing may
    // still ask a question.
    wire->scripts.clear();
    wire->beforeStatement = nullptr;
    prompts.meanwhile = nullptr;
    Unload();
    EXPECT_THAT(prompts.answers, IsEmpty()) << "An expected question was never asked";
}

int Desk::Execute(const QString& sql)
{
    bench->ForgetReference();
    return bench->Db().Execute(sql);
}

QList<Record> Desk::Select(const QString& sql)
{
    return Records(bench->Db().Select(sql));
}

void Desk::Insert(const QString& table, const FieldValues& values)
{
    FieldValues distinct;
    for (const auto& value : values) {
        // Drops an earlier value for the same field, whatever its case: l_amount 1000 followed by
        // L_AMOUNT 500 leaves only 500.
        distinct.removeIf(
            [&](const auto& other) { return other.first.compare(value.first, Qt::CaseInsensitive) == 0; });
        distinct << value;
    }
    Execute(InsertSql(table, distinct));
}

void Desk::AddInstruction(const TestInstruction& instruction)
{
    const FieldValues common = {
        {"l_date", instruction.date},
        {"l_daily_instruction_no", instruction.number},
        {"l_index_daily_modify", instruction.modifyNumber},
        {"l_fund_id", instruction.fund},
        {"l_basecombi_id", instruction.combi},
        {"l_begin_date", instruction.date},
        {"l_end_date", instruction.date},
        {"c_entrust_execute_status", ExecuteStatus(instruction)},
        {"c_deal_execute_status", ExecuteStatus(instruction)},
    };
    const FieldValues header = {
        {"c_busin_class", instruction.businClass},
        {"l_operator_no", known::Dealer},
        {"l_direct_operator", known::Manager},
        {"l_direct_instead_operator", known::Manager},
        {"l_direct_date", instruction.date},
        {"l_direct_time", 93000},
        {"l_end_time", 170000},
        {"l_org_id", qEnvironmentVariableIntValue("l_org_id")},
        {"l_dept_id", qEnvironmentVariableIntValue("l_dept_id")},
    };
    const FieldValues stock = {
        {"vc_inter_code", instruction.interCode},
        {"c_entrust_direction", instruction.direction},
        {"en_price1", instruction.price},
        {"l_amount", instruction.amount},
        {"en_balance", instruction.amount * instruction.price},
        {"l_today_entrust_amount", instruction.dealt},
        {"l_today_deal_amount", instruction.dealt},
        {"en_today_entrust_balance", instruction.dealt * instruction.price},
        {"en_today_deal_balance", instruction.dealt * instruction.price},
    };
    // A date before today selects thisinstruction and thisinstructionstock, today or later
    // tinstruction and tinstructionstock.
    const QString prefix = instruction.date < today ? "this" : "t";
    // The test's own values come last and therefore win in Insert. Derived columns do not follow
    // them: with amount 1000 and price 100.5, an l_amount of 2000 in stock still leaves en_balance
    // at 100500.
    Insert(prefix + "instruction", common + header + instruction.header);
    Insert(prefix + "instructionstock", common + stock + instruction.stock);
}

void Desk::AddImportedDeal(int serialNo, double amount, int instruction)
{
    const FieldValues deal = {{"l_date", today},
                              {"l_time", 94500},
                              {"l_serial_no", serialNo},
                              {"vc_deal_no", Text("M{}", serialNo)},
                              {"vc_inter_code", known::Contract},
                              {"c_entrust_direction", "V"},
                              {"en_balance", amount * 100},
                              {"en_first_net_price", 100.25},
                              {"l_fund_id", known::Fund}};
    const FieldValues match = {
        {"c_status", "2"},        {"l_daily_instruction_no", instruction}, {"l_index_daily_modify", 1},
        {"l_stock_serial_no", 1}, {"l_basecombi_id", known::Combi},        {"c_invest_type", "1"}};
    // Without an instruction the match columns, c_status among them, are not named and keep the
    // table's defaults.
    Insert("tbankrealdeal", instruction == 0 ? deal : deal + match);
}

void Desk::SetParameter(int number, const QString& value)
{
    // Deleting first makes this work whether or not the parameter already has a row.
    Execute(Sql("delete tsysparameter where l_serial_no = {}", number));
    Insert("tsysparameter", {{"l_serial_no", number}, {"vc_value", value}});
}

QStringList Desk::Messages() const
{
    QStringList texts;
    for (const Prompt& prompt : prompts.shown)
        texts << prompt.text;
    return texts;
}

void Desk::AgreeToEverything(DialogScripts::Script inDialogs)
{
    dialogs.otherwise = std::move(inDialogs);
    prompts.meanwhile = [this](const Prompt& prompt) {
        // Other kinds get no answer, since one left in the queue would fail the destructor's
        // check.
        if (prompt.kind == Prompt::Kind::YesNo || prompt.kind == Prompt::Kind::OkCancel)
            Answer(true);
    };
}

QList<TvxPackage> Desk::Requests(const QString& service) const
{
    QList<TvxPackage> packets;
    for (const Wire::Request& request : wire->requests)
        if (request.service == service)
            packets << TvxPackage(request.text);
    return packets;
}

void Desk::ReplyOnce(const QString& service, const ServiceReply& reply)
{
    // Shared, so that copies of the script use up the same single reply. The first matching
    // request takes it and leaves nullopt; requests to other services leave it waiting.
    const auto waiting = std::make_shared<std::optional<ServiceReply>>(reply);
    wire->scripts << [service, waiting](const Wire::Request& request) {
        return request.service == service ? std::exchange(*waiting, std::nullopt) : std::nullopt;
    };
}

void Desk::FailStatements(const QString& part)
{
    // There is one such hook, so a new call replaces the previous part. The isEmpty test is needed
    // because every string contains the empty one.
    wire->beforeStatement = [part](const QString& sql) {
        if (!part.isEmpty() && sql.contains(part, Qt::CaseInsensitive))
            throw DatabaseError("模拟的数据库错误");
    };
}

void Desk::FailInserts(const QString& table, const QString& message)
{
    using workbench::dialect::QuotedName;
    // The trigger is stored in the database file, so it also affects Insert and any further desk
    // on that file; add the table's test rows beforehand. Its name comes from the table, and
    // SQLite accepts a trigger name only once.
    workbench::dialect::Sqlite(databasePath)
        .Run(Sql("create trigger {} before insert on {} begin select raise(abort, {}); end",
                 RawSql{QuotedName("fail_inserts_" + table)}, RawSql{QuotedName(table)}, message));
}

QList<TvxMsg> Desk::SentNotices()
{
    QList<TvxMsg> notices;
    for (const Record& row : Select("select l_notice_no from tnotice order by l_notice_no"))
        notices << *bench->GetNotices().Find(row.At(0).AsInt64());
    return notices;
}

void Desk::Deliver(QWidget* window, int windowMessage, const TvxMsg& notice)
{
    // The message carries what Store returns, not the notice itself, so storing has to come first.
    SendMessage(window, windowMessage, bench->GetNotices().Store(notice));
    Settle();
}

workbench::Module& Desk::Module()
{
    // Loading this late lets a test remove or replace libraries beforehand; after Unload the next
    // call loads afresh.
    if (!module)
        module.emplace();
    return *module;
}

QWidget* Desk::OpenScreen(const QString& name)
{
    QWidget* screen = Module().OpenScreen(name, frame.MainWindow());
    if (screen) {
        // Held as QPointer, which turns null if the screen is deleted before Unload gets to it.
        screens << screen;
        Activate(screen);
    }
    return screen;
}

void Desk::Unload()
{
    // Emptying the list first keeps the loop independent of changes made while closing, and a
    // second Unload finds no screens. The module goes last because the screens come from its
    // library.
    for (const QPointer<QWidget>& screen : std::exchange(screens, {}))
        if (screen)
            screen->close();
    Settle();
    frame.Close();
    module.reset();
}

void Desk::RemoveLibrary(const QString& name)
{
    ASSERT_TRUE(QFile::remove(LibraryPath(name)));
}

void Desk::ReplaceLibrary(const QString& name, const QString& by)
{
    // A failed ASSERT_TRUE leaves only RemoveLibrary, so the link is still tried; QFile::link then
    // fails too, as the name is taken.
    RemoveLibrary(name);
    ASSERT_TRUE(QFile::link(LibraryPath(by), LibraryPath(name)));
}

/*
 * Exercises the database layer on a real file, first its SQL dialect for writes and then its
 * handling of the file itself. The write tests run statements and blocks through Execute and read
 * the tables back as text through Result, so one comparison covers conversion, nulls and rounding.
 * They rely on the rows the fixture inserts, and statements within a test build on each other, so
 * their order matters. The file tests open further connections on the same path, or create and
 * damage files beside it, and check what is left in the folder.
 */
#include "dialect_fixture.h"
#include "platform/base/sql.h"

#include <set>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using testing::HasSubstr;
using workbench::Database;

namespace {

using DatabaseWrites = DialectFixture;
using DatabaseFile = DialectFixture;

// Follows values through type conversion: text becomes a number in a numeric column, a number
// becomes text in a text column, and an empty string becomes null.
TEST_F(DatabaseWrites, ChangesConvertTheirValuesAndCountTheirRows)
{
    // Ticket 3 belongs to desk 2, so the pair (3, 1) matches nothing and only ticket 1 is counted.
    // Its amount becomes 0.1 + '1' = 1.1.
    EXPECT_EQ(database->Execute("update tticket a set a.amount = a.amount + '1', a.stamp = sysdate, status = ''"
                                " where (a.no, a.desk) in ((1, 1), (3, 1))"),
              1);
    EXPECT_EQ(database->Execute("insert into thisticket select * from tticket where no = 1"), 1);
    // Columns left out take their defaults in the history table too, hence amount 0 and status 1
    // for ticket 9.
    EXPECT_EQ(database->Execute("insert into thisticket (no) values ('9')"), 1);
    EXPECT_EQ(Result("select * from thisticket order by no"), "1,1,1.1,~,2026-03-09 09:30:05;9,~,0,1,~");
    EXPECT_THAT(Failure("insert into thisticket (no) values (9)"), HasSubstr("UNIQUE"));

    // The product 0.2 * 3 must be stored as the text 0.6. Plain binary arithmetic gives
    // 0.6000000000000001, and the delete below would then find no row.
    EXPECT_EQ(database->Execute("insert into tpaid (ticket) select amount * 3 from tticket where no = 2"), 1);
    EXPECT_EQ(database->Execute("delete tpaid where ticket = '0.6'"), 1);
    // Three rows have desk 1, and rownum limits the delete to two of them.
    EXPECT_EQ(database->Execute("delete from tpaid p where p.desk = 1 and rownum <= 2"), 2);
    EXPECT_EQ(database->Execute("update tdesk set name = 'x' where id = 9"), 0);
}

// The subquery must see the old amounts for every row. Ticket 3 becomes 0.1 + 0.2 + 600 = 600.3;
// had it read ticket 2's new 0.3, the sum would be 600.4.
TEST_F(DatabaseWrites, AnUpdateReadsTheTableAsItWasBefore)
{
    EXPECT_EQ(database->Execute("update tticket a set amount = (select sum(amount) from tticket b where b.no <= a.no)"
                                " where no < 4 and rownum <= 3"),
              3);
    EXPECT_EQ(Result("select amount from tticket order by no"), "0.1;0.3;600.3;~");
}

TEST_F(DatabaseWrites, ABlockIsAllOrNothing)
{
    EXPECT_THAT(Failure(SqlBlock({"delete tpaid", "insert into tdesk (id) values (1)"})), HasSubstr("UNIQUE"));
    // The failure comes after a commit inside the block, yet the delete before that commit is
    // undone as well, so tpaid keeps its 4 rows.
    EXPECT_THAT(Failure("begin delete tpaid; commit; update tticket set amount = 1/0; end;"), HasSubstr("divisor"));
    EXPECT_EQ(Result("select count(*) from tpaid"), "4");

    // The count adds up the statements: 3 rows of desk 1 and 3 desks make 6. The semicolon inside
    // 'a;b' must not split the statement.
    EXPECT_EQ(database->Execute(SqlBlock({"delete tpaid where desk = 1", "update tdesk set name = 'a;b'"})), 6);
    // One tpaid row is left to delete. The 3 desks deleted after the commit are rolled back and do
    // not count, so the result is 1.
    EXPECT_EQ(database->Execute("begin delete tpaid; commit; delete tdesk; rollback; end;"), 1);
    EXPECT_EQ(Result("select count(*), (select count(*) from tpaid) from tdesk"), "3,0");
}

TEST_F(DatabaseWrites, AFailedStatementIsUndoneEvenWhenItsErrorIsHandled)
{
    // Desks 1 and 2 divide by 2 and 1, and desk 3 divides by zero. The handler swallows the error,
    // but no new name may remain on any desk.
    database->Execute("begin update tdesk set name = 1 / (3 - id); exception when others then null; end;");
    EXPECT_EQ(Result("select name from tdesk order by id"), "Rates;债券;~");
}

TEST_F(DatabaseWrites, BlocksHaveVariablesBranchesAndHandlers)
{
    Binds binds = {{"desk", 1}};
    // Amounts 0.1 and 0.2 must add up to exactly 0.3 for the elsif branch to be taken. The last
    // select finds no desk 9 and jumps to the handler, which keeps the outcome already assigned.
    // Names that were not bound beforehand are added to binds as outputs.
    database->Execute(R"(
        declare total tticket.amount%type; label varchar2(20) := 'desk ';
        begin
            select sum(amount) into total from tticket where desk = :desk;
            update tticket set amount = total where desk = :desk;
            if sql%rowcount = 0 then :outcome := 'none';
            elsif total = 0.3 then :outcome := label || :desk || ': ' || total;
            else :outcome := 'other';
            end if;
            select name into :name from tdesk where id = 9;
        exception when no_data_found then :name := 'unknown';
        end;)",
                      binds);
    EXPECT_EQ(binds["outcome"].AsString(), "desk 1: 0.3");
    EXPECT_EQ(binds["name"].AsString(), "unknown");
}

TEST_F(DatabaseWrites, TheFeeFunctionFillsItsOutArguments)
{
    Binds binds;
    // The one variable Other fills eight output positions whose values are not checked. The
    // mixed-case bind names are expected back under lower-case keys.
    database->Execute(R"(begin declare Other tticket.amount%type; FeeJs2 number; FeeJg number; Result NUMBER; begin
        Result := sf_fee_detail(1, 11, '5', 'seat', 'holder', '41', 'code', 100000, 100.5, 0, '26', '0', '3',
                                Other, Other, Other, Other, Other, Other, Other, Other, FeeJs2, FeeJg);
        :enFeeJs2 := FeeJs2; :enFeeJg  := FeeJg; :FeeResult := Result; end;end;)",
                      binds);
    EXPECT_EQ(binds, (Binds{{"enfeejs2", 15.08}, {"enfeejg", 25.13}, {"feeresult", 1}}));
}

TEST_F(DatabaseWrites, AnInnerTransactionFailsAloneButFallsWithTheOuter)
{
    const auto work = [&] {
        database->Execute(SqlBlock({"delete tpaid"}));
        // The failed inner block gets its 4 tickets back, while the outer delete of tpaid still
        // stands, hence "4,0". The Error thrown afterwards undoes that delete too.
        EXPECT_NE(Failure(SqlBlock({"delete tticket", "insert into tdesk (id) values (1)"})), "no failure");
        EXPECT_EQ(Result("select count(*), (select count(*) from tpaid) from tticket"), "4,0");
        throw Error("refused");
    };
    EXPECT_THROW(database->Transaction(work), Error);
    EXPECT_EQ(Result("select count(*) from tpaid"), "4");
}

TEST_F(DatabaseWrites, ASequenceGivesOneNumberPerRowAndNeverTheSameTwice)
{
    // Two references in one row share a number, so two rows use up 100 and 101 only.
    EXPECT_EQ(Result("select SeqTicket.NextVal, seqticket.nextval from tdesk where id < 3"), "100,100;101,101");
    EXPECT_EQ(Result("select n, n from (select seqticket.nextval n from dual) where n > 0"), "102,102");
    // The first row draws 103 before the second breaks the key. The insert is undone but 103 is
    // not handed out again, and the refused read-only select draws nothing, so the next number is
    // 104.
    EXPECT_THAT(Failure("insert into tdesk (id) values (seqticket.nextval), (1)"), HasSubstr("UNIQUE"));
    EXPECT_THROW(database->SelectReadOnly("select seqticket.nextval from dual"), DatabaseError);
    EXPECT_THROW(database->SelectReadOnly("delete tdesk"), DatabaseError);
    // A new connection continues the count, so the sequence lives in the file and not in the
    // connection.
    EXPECT_EQ(Database(path, Now).Select("select seqticket.nextval from dual").At(0, 0).AsInteger(), 104);

    database->Execute("insert into thisticket (desk, no) values (seqticket.nextval, seqticket.nextval)");
    EXPECT_EQ(Result("select no, desk, seqticket.currval from thisticket"), "105,105,105");
    // Whichever branch decode takes, a row draws one number.
    EXPECT_EQ(Result("select decode(id, 1, seqticket.nextval, seqticket.nextval) from tdesk"), "106;107;108");
}

TEST_F(DatabaseFile, RacingConnectionsLoseNoUpdateAndShareNoNumber)
{
    constexpr int rounds = 40;
    std::vector<int> drawn[4];
    std::vector<std::thread> racers;
    for (std::vector<int>& numbers : drawn) {
        // Each thread opens its own connection and fills its own vector, so the test needs no
        // lock. An exception leaving a thread would end the whole process, which is why the body
        // is wrapped in EXPECT_NO_THROW.
        racers.emplace_back([&] {
            EXPECT_NO_THROW({
                Database own(path, Now);
                for (int i = 0; i < rounds; ++i) {
                    numbers.push_back(own.Select("select seqticket.nextval from dual").At(0, 0).AsInteger());
                    // The read and the write belong to one block. If two threads could read the
                    // same n, one increment would be lost and the total would fall short of 600 +
                    // 4 * 40 = 760.
                    own.Execute("declare n number; begin select amount into n from tticket where no = 3;"
                                " update tticket set amount = n + 1 where no = 3; end;");
                }
            });
        });
    }
    for (std::thread& racer : racers)
        racer.join();

    std::set<int> distinct;
    for (const std::vector<int>& numbers : drawn)
        distinct.insert(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), std::size(drawn) * rounds);
    EXPECT_EQ(Result("select amount from tticket where no = 3"), "760");
}

TEST_F(DatabaseFile, ConnectionsOfOneProcessHoldTheFileAsOneWhicheverClosesLast)
{
    std::optional<Database> other(std::in_place, path, Now);
    EXPECT_EQ(other->Select("select count(*) from tdesk").At(0, 0).AsInteger(), 3);
    // The connection opened first closes first, and the remaining one must still be able to write.
    database.reset();
    EXPECT_EQ(other->Execute("update tdesk set name = 'later' where id = 3"), 1);
    other.reset();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"desk.db"}) << "The last one leaves no log";
    EXPECT_EQ(Database(path, Now).Select("select name from tdesk where id = 3").At(0, 0).AsString(), "later");
}

TEST_F(DatabaseFile, CreateLeavesOneCompleteFileAndKeepsOneThatIsThere)
{
    const QDir other(folder.filePath("other"));
    Database::Create(other.filePath("demo.db"), Database::Contents::Demo, Now);
    // Hidden entries are listed too, so a temporary file left over from the creation would show.
    EXPECT_EQ(other.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"demo.db"});
    EXPECT_EQ(Database(other.filePath("demo.db"), Now).Select("select * from dual").Count(), 1);

    // Create on an existing database must keep its contents: the three desks are still there.
    Database::Create(path, Database::Contents::Reference, Now);
    EXPECT_EQ(Database(path, Now).Select("select * from tdesk").Count(), 3);
}

/// Binds a socket at the path, as a program that listens there would.
void Listen(const QString& path)
{
    sockaddr_un address = {.sun_family = AF_UNIX, .sun_path = {}};
    const QByteArray name = QFile::encodeName(path);
    // The name must be strictly shorter than the field, which leaves room for the terminating zero
    // from the initializer.
    ASSERT_LT(name.size(), qsizetype(sizeof address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor does not remove the socket's entry from the folder, and that entry is
    // what the test needs.
    close(listener);
}

mode_t Type(const QString& path)
{
    // Uses lstat so that a link is reported as a link and not as its target. The result is 0 when
    // nothing stands at the path.
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

TEST_F(DatabaseFile, CreateRefusesWhateverStandsAtThePathButAFileAndLeavesIt)
{
    const QDir here(folder.filePath("others"));
    ASSERT_TRUE(here.mkpath("folder.db/inside"));
    // The target does not exist, so a check that follows links would take the path for free.
    // Creating through the link would make nowhere.db, which the listing below would reveal.
    ASSERT_TRUE(QFile::link(here.filePath("nowhere.db"), here.filePath("dangling.db")));
    ASSERT_TRUE(QFile::link(here.filePath("folder.db"), here.filePath("linked.db")));
    Listen(here.filePath("socket.db"));

    for (const char* name : {"dangling.db", "linked.db", "folder.db", "socket.db"}) {
        const QString path = here.filePath(name);
        SCOPED_TRACE(name);
        try {
            Database::Create(path, Database::Contents::Reference, Now);
            ADD_FAILURE() << "made";
        } catch (const DatabaseError& error) {
            EXPECT_THAT(error.what(), HasSubstr(path.toStdString()));
        }
    }
    // QDir::System is needed for the socket and the dangling link to be listed at all.
    EXPECT_EQ(here.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"dangling.db", "folder.db", "linked.db", "socket.db"}));
    EXPECT_EQ(QFile::symLinkTarget(here.filePath("dangling.db")), here.filePath("nowhere.db"));
    EXPECT_EQ(QFile::symLinkTarget(here.filePath("linked.db")), here.filePath("folder.db"));
    EXPECT_EQ(QDir(here.filePath("folder.db")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"inside"});
    EXPECT_EQ(Type(here.filePath("socket.db")), S_IFSOCK);
}

TEST_F(DatabaseFile, AFileThatIsNotOursIsRefusedAndLeftAlone)
{
    // The connection must be closed before the file is read and overwritten directly.
    database.reset();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray anotherProgramsDatabase = file.readAll().replace(68, 4, "Else");
    file.close();

    // Tries a database with four bytes changed, 300 bytes of plain text and an empty file. The
    // empty one must not be taken as a place to set up a new database.
    for (const QByteArray& contents : {anotherProgramsDatabase, QByteArray("notes\n").repeated(50), QByteArray()}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        EXPECT_THROW(Database(path, Now), DatabaseError);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), contents);
        file.close();
    }
    EXPECT_THROW(Database(folder.filePath("missing.db"), Now), DatabaseError);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"desk.db"});
}

} // namespace

/*
 * Runs arbitrary text as SQL against a small database, then checks that the same text, made into a
 * literal, comes back unchanged. One database serves all inputs, so each input runs inside a
 * transaction that is left by throwing Undo. The custom mutator recombines words of the seeds,
 * which gives the fuzzer statements that get past the parser more often than changed bytes would.
 */
#include "platform/base/sql.h"
#include "support/target.h"
#include "workbench/database/database.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <random>

namespace {

using workbench::Database;

// A fixed time, so that sysdate gives the same results when an input is run again.
QDateTime Now()
{
    return {QDate(2026, 3, 9), QTime(9, 30, 5)};
}

struct SmallDatabase
{
    SmallDatabase()
    {
        // The file must exist before it can be opened, which is why `database` is an optional,
        // filled only after Create.
        Database::Create(path, Database::Contents::Reference, Now);
        database.emplace(path, Now);
        // The rows hold awkward values: texts that look like numbers, such as '007' and '01',
        // nulls, an empty text and the largest 64-bit integer.
        database->RunScript(R"(
            create table t (id integer primary key, s text, n number default 0, d date) with history;
            create table u (id text, k integer);
            create sequence q start with 100;
            insert into t values (1, '007', 0.1, sysdate), (2, '债券', -1e300, null), (3, '', null, null);
            insert into u values ('1', 1), ('01', 9223372036854775807), ('x', null);)");
    }

    // The order of these members matters. The path is taken from the folder, and destruction in
    // reverse closes the database before its folder is removed.
    QTemporaryDir folder;
    QString path = folder.filePath("desk.db");
    std::optional<Database> database;
};

// Carries no data, because its type alone tells a deliberate way out of the transaction from a
// DatabaseError.
struct Undo
{
};

/// Each with the blanks that follow it.
QStringList Words(const QByteArray& text)
{
    // Tries a whole literal first, then a run of word characters, then any single character. So
    // `nvl(s, 0)` makes six words, with the comma keeping its blank, and a quote that is never
    // closed becomes a word of its own.
    static const QRegularExpression word(R"(('[^']*'|\w+|.)\s*)", QRegularExpression::DotMatchesEverythingOption);
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(QString::fromUtf8(text)))
        words << match.captured();
    return words;
}

} // namespace

QByteArrayList Seeds()
{
    return {
        "select 600/1000, -n*2+k, s||null||1.5, 'it''s', :x, q.nextval /* a */ from t, u -- b",
        "select nvl(s, 0), nvl2(n, 1, 2), coalesce(n, 3), nullif(1, id), decode(id, 1, 'a', null, 'b', 'c') from t",
        "select instr(s, '0', -1, 2), substr(s, -2, 1), lpad(id, 3, '0'), rpad(s, 4), length(s), concat(s, 1) from t",
        "select trim(s), ltrim(s, '0'), rtrim(s), replace(s, '0'), upper(s), lower(s), sf_is_includestr(1, s) from t",
        "select round(n, 2), trunc(k, -2), ceil(n), floor(n), mod(k, 3), abs(k), sign(n), greatest(k, '1') from t, u",
        "select to_char(n, '9,990.00'), to_char(id, 'fm000'), to_number(' 012 '), least(n, 1) from t",
        "select to_char(d - 9, 'yyyy-mm-dd HH24:MI:SS'), to_date(20260310, 'yyyymmdd') - trunc(sysdate),"
        " sf_add_days(20260228, 2) from t",
        "select case id when 1 then 2 end, case when id between 1 and 2 or s like 'a!%' escape '!' then 1 else 0 end"
        " from t where not exists (select * from u where k = t.id) and (id, s) not in ((1, 2)) and n is not null",
        "select distinct t.*, rownum from t, (select k, max(id) m from u group by k having count(*) > 0) v"
        " where v.k(+) = t.id and rownum <= 2 order by 1 desc nulls first",
        "select sum(n), avg(k), sf_zelt_concat(distinct s) from t left outer join u on k = t.id full join dual on 1 = 1",
        "select rank() over (partition by k order by id), sum(k) over (order by id) from u",
        "(select id from t) union all select k from u minus select (select min(k) from u) from dual order by 1",
        "insert into thist select * from t where id in (select k from u)",
        "update t a set (s, n) = (select id, k from u where k = a.id), d = sysdate where rownum = 1",
        "declare v t.id%type := -1; w varchar2(5); begin select count(*) into v from t; if v > 1 then v := sql%rowcount;"
        " elsif v = 0 then delete from u; else insert into u (k) values (q.nextval); end if; commit; :x := v;"
        " exception when no_data_found then null; when others then rollback; raise; end;",
        "create table w (a integer, b text default 1, primary key (a)) with history; create index i on w (b);"
        " create sequence r start with 1; insert into w values (r.nextval, 2), (r.currval + 1, 3);",
    };
}

void Fuzz(QByteArrayView input)
{
    static SmallDatabase small;
    Database& database = *small.database;
    const QString text = QString::fromUtf8(input);

    Accepts<Undo>([&] {
        database.Transaction([&] {
            // Made anew for each input, since a block such as `:x := v` may assign to it.
            Binds binds{{"x", 1}};
            // The text is tried as one statement first, and as a script only if that is refused
            // and it contains a semicolon.
            if (!Accepts<DatabaseError>([&] { database.Execute(text, binds); }) && text.contains(u';'))
                Accepts<DatabaseError>([&] { database.RunScript(text); });
            // Thrown whether or not the text was accepted, so that the transaction never returns
            // normally from here.
            throw Undo();
        });
    });

    // As a literal, any text is refused or is just that text.
    Accepts<DatabaseError>([&] {
        const Rows rows = database.SelectReadOnly(Sql("select {} from dual", text));
        Require(rows.Count() == 1 && rows.ColumnCount() == 1 && rows.At(0, 0).AsString().toUtf8() == text.toUtf8());
    });
}

// Provided by libFuzzer: it changes the bytes in place and returns their new number.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

/// Few changes of single bytes get past the parser, so most mutations put words of the seeds, or an extreme value, in
/// the place of other words.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed)
{
    // The blank between seeds keeps the last word of one from merging with the first of the next.
    static const QStringList known = Words(Seeds().join(' '));
    static const QStringList extremes =
        QString("0 -1 0.5 400 -400 2147483648 -2147483649 9223372036854775807 1e-320 "
                "(-9223372036854775807-1) 1e19 1e308 -1e308 null '' '𝄞' sysdate n k d s")
            .split(u' ');
    // Seeded by the fuzzer, so that the same seed and data give the same mutation.
    std::mt19937 random(seed);
    const auto below = [&](qsizetype limit) { return qsizetype(random() % limit); };
    if (below(4) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    const QStringList words = Words(QByteArray(data, qsizetype(size)));
    // The added 1 lets the position be the very end, which appends, and keeps the limit above zero
    // when there are no words.
    const qsizetype at = below(words.size() + 1);
    const bool extreme = below(2) == 0;
    // An extreme value takes the place of exactly one word. Otherwise 0 to 5 neighbouring seed
    // words replace 0 to 5 words, so this can also insert or delete.
    const QStringList put =
        extreme ? extremes.mid(below(extremes.size()), 1) : known.mid(below(known.size()), below(6));
    const QStringList tail = words.mid(at + (extreme ? 1 : below(6)));
    // The lone blank keeps the new words from running into the tail. The cut comes after the
    // conversion to UTF-8, because maxSize counts bytes and `data` has room for no more.
    const QByteArray text =
        (words.mid(0, at) + put + QStringList(" ") + tail).join("").toUtf8().left(qsizetype(maxSize));
    return std::ranges::copy(text, data).out - data;
}

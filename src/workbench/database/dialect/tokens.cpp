/*
 * Splits a statement's text into tokens and lets a parser walk through them. The constructor scans
 * the whole text at once, so an invalid character or an open quotation raises a Fault before
 * parsing starts, and the list ends with an End token. At, Accept and Expect test for given words
 * and symbols, while TakeName and TakeAnyName read identifiers. Tokens keep their offsets in the
 * source, for TextFrom.
 */
#include "workbench/database/dialect/tokens.h"

#include "platform/base/text.h"
#include "workbench/database/dialect/fault.h"

#include <QSet>

namespace workbench::dialect {
namespace {

constexpr int deepestNesting = 100;

bool IsDigit(QChar c)
{
    // QChar::isDigit would also take the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

bool IsNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// The scanner makes no difference between reserved and other words; AtName does. The word must
// already be in lower case, as Name gives it.
bool IsReserved(const QString& word)
{
    static const QSet<QString> reserved = {
        "all",    "and",      "as",    "asc",       "between", "by",     "case",  "connect", "cross",
        "desc",   "distinct", "else",  "end",       "exists",  "for",    "from",  "full",    "group",
        "having", "in",       "inner", "intersect", "into",    "is",     "join",  "left",    "like",
        "minus",  "natural",  "not",   "null",      "on",      "or",     "order", "right",   "select",
        "set",    "start",    "then",  "union",     "using",   "values", "when",  "where",   "with"};
    return reserved.contains(word);
}

// Holds a reference to the source and a pointer into it, so the text must outlive the scanner and
// stay unchanged.
class Scanner
{
public:
    explicit Scanner(const QString& source) : source(source), characters(source.constData()), size(int(source.size()))
    {
    }

    Token Next()
    {
        SkipBlanks();
        Token token{.offset = at};
        const QChar c = Char();
        if (at == size) {
            token.kind = Token::Kind::End;
        } else if (IsDigit(c) || (c == u'.' && IsDigit(Char(1)))) {
            token.kind = Token::Kind::Number;
            token.text = Number();
        } else if (c.isLetter()) {
            token.kind = Token::Kind::Word;
            token.text = Name();
        } else if (c == u'\'') {
            token.kind = Token::Kind::String;
            token.text = Quoted();
        } else if (c == u'"') {
            token.kind = Token::Kind::QuotedName;
            // Quoted names are folded too, so "ABC" and abc give the same text.
            token.text = Quoted().toLower();
        } else if (c == u':' && IsNamePart(Char(1))) {
            // The colon is left out of the text. `:=` does not come here, as an equals sign is no
            // part of a name.
            ++at;
            token.kind = Token::Kind::Bind;
            token.text = Name();
        } else {
            token.kind = Token::Kind::Symbol;
            token.text = Symbol();
        }
        token.end = at;
        return token;
    }

private:
    // Beyond the end this gives a null character, so callers can look ahead without checking the
    // size.
    QChar Char(int ahead = 0) const { return at + ahead < size ? characters[at + ahead] : QChar(); }

    void SkipWhile(bool (*belongs)(QChar))
    {
        while (at < size && belongs(characters[at]))
            ++at;
    }

    void SkipBlanks()
    {
        for (;;) {
            SkipWhile([](QChar c) { return c.isSpace(); });
            if (Char() == u'-' && Char(1) == u'-') {
                // Stops before the line break, which the next round skips as a blank.
                SkipWhile([](QChar c) { return c != u'\n'; });
            } else if (Char() == u'/' && Char(1) == u'*') {
                const qsizetype end = source.indexOf(u"*/", at + 2);
                if (end < 0)
                    throw Fault(at, "unterminated comment");
                at = int(end) + 2;
            } else {
                return;
            }
        }
    }

    QString Name()
    {
        const int start = at;
        SkipWhile(IsNamePart);
        return source.mid(start, at - start).toLower();
    }

    /// A word may follow without a blank, as in "= 1and".
    QString Number()
    {
        const int start = at;
        SkipWhile(IsDigit);
        if (Char() == u'.') {
            ++at;
            SkipWhile(IsDigit);
        }
        // An exponent needs a digit: `1e5` and `1e-3` are single numbers, while `1else` gives 1
        // and leaves the word `else`.
        const int sign = Char(1) == u'+' || Char(1) == u'-';
        if ((Char() == u'e' || Char() == u'E') && IsDigit(Char(1 + sign))) {
            at += 1 + sign;
            SkipWhile(IsDigit);
        }
        return source.mid(start, at - start);
    }

    QString Quoted()
    {
        const int start = at;
        const QChar quote = Char();
        QString text;
        // A doubled quote stands for one: 'it''s' adds `it`, then a quote, then `s`, and ends at a
        // quote that no other follows.
        for (;;) {
            const int end = int(source.indexOf(quote, at + 1));
            if (end < 0)
                throw Fault(start, "unterminated quotation");
            text += source.mid(at + 1, end - at - 1);
            at = end + 1;
            if (Char() != quote)
                return text;
            text += quote;
        }
    }

    QString Symbol()
    {
        static const QStringList pairs = {"||", "<=", ">=", "<>", "!=", "^=", ":="};
        const bool mayBePair = Char(1) == u'=' || Char(1) == u'>' || Char(1) == u'|';
        if (const QString pair = mayBePair ? source.mid(at, 2) : QString(); mayBePair && pairs.contains(pair)) {
            at += 2;
            // The spellings of "not equal" become one, so a parser need only test for `<>`. They
            // are all two characters long, which At relies on when it compares lengths.
            return pair == u"!=" || pair == u"^=" ? "<>" : pair;
        }
        // The first halves of pairs, such as a lone `!` or `|`, are rejected here.
        if (!QStringView(u"(),.;+-*/=<>%").contains(Char()))
            throw Fault(at, "invalid character");
        return characters[at++];
    }

    const QString& source;
    const QChar* characters;
    int size;
    int at = 0;
};

} // namespace

Tokens::Tokens(const QString& source) : source(source)
{
    // Char gives a null character for the end of the text, so none may occur within it.
    if (const qsizetype zero = source.indexOf(QChar()); zero >= 0)
        throw Fault(int(zero), "invalid character");
    Scanner scanner(source);
    do
        tokens.push_back(scanner.Next());
    while (tokens.back().kind != Token::Kind::End);
}

const Token& Tokens::Take()
{
    // At the end the End token is given again and again, and `position` stays.
    return AtEnd() ? tokens.back() : tokens[position++];
}

bool Tokens::At(std::string_view text, int ahead) const
{
    const Token& token = Peek(ahead);
    // The kind is tested so that a quoted "select" or a string is not taken for the keyword.
    // `text` must be in lower case.
    return (token.kind == Token::Kind::Word || token.kind == Token::Kind::Symbol)
           && token.end - token.offset == int(text.size()) && token.text == QLatin1String(text.data(), text.size());
}

bool Tokens::Accept(std::string_view text)
{
    const bool found = At(text);
    // Moves on by one token or by none. End is neither a word nor a symbol, so this cannot step
    // past it.
    position += found;
    return found;
}

void Tokens::Expect(std::string_view text)
{
    if (!Accept(text))
        Fail(Text("\"{}\" expected", QString::fromLatin1(text.data(), text.size())));
}

bool Tokens::AtName() const
{
    return Peek().kind == Token::Kind::QuotedName || (Peek().kind == Token::Kind::Word && !IsReserved(Peek().text));
}

QString Tokens::TakeName()
{
    if (!AtName())
        Fail("name expected");
    return TakeAnyName();
}

QString Tokens::TakeAnyName()
{
    // Reserved words pass here, but an empty quoted name does not.
    if ((Peek().kind != Token::Kind::Word && Peek().kind != Token::Kind::QuotedName) || Peek().text.isEmpty())
        Fail("name expected");
    return Take().text;
}

QStringView Tokens::TextFrom(int offset) const
{
    // At least one token must have been taken. The text ends with the last one taken, without the
    // blanks or comments behind it.
    return QStringView(source).mid(offset, tokens[position - 1].end - offset);
}

void Tokens::Fail(const QString& message) const
{
    throw Fault(Offset(), message);
}

Tokens::Nesting::Nesting(Tokens& tokens) : tokens(tokens)
{
    // The 101st level raises. It has not been counted yet, which matters because a constructor
    // that throws gets no destructor call.
    if (tokens.depth == deepestNesting)
        tokens.Fail("nested too deeply");
    ++tokens.depth;
}

} // namespace workbench::dialect

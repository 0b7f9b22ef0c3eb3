#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace workbench::dialect {

struct Token
{
    enum class Kind { Word, QuotedName, Number, String, Bind, Symbol, End };

    Kind kind = Kind::End;
    QString text; ///< names in lower case; without quotes or a bind's colon
    int offset = 0;
    int end = 0;
};

/// A text's tokens, without blanks and comments, and a position among them. Everything here raises Fault.
class Tokens
{
public:
    explicit Tokens(const QString& source);

    const Token& Peek(int ahead = 0) const { return tokens[std::min(position + ahead, tokens.size() - 1)]; }
    const Token& Take();
    int Offset() const { return Peek().offset; }
    bool AtEnd() const { return Peek().kind == Token::Kind::End; }

    // These three are about a keyword or a symbol.
    bool At(std::string_view text, int ahead = 0) const;
    bool Accept(std::string_view text);
    void Expect(std::string_view text);

    /// Whether a name comes next, as against a reserved word.
    bool AtName() const;
    QString TakeName();

    /// Where the grammar leaves no doubt, a reserved word is a name too.
    QString TakeAnyName();

    /// The source from an offset to the end of the last token taken.
    QStringView TextFrom(int offset) const;

    [[noreturn]] void Fail(const QString& message) const;

    /// Held while something nested is read, so that no input can exhaust the stack.
    class Nesting
    {
    public:
        explicit Nesting(Tokens& tokens);
        ~Nesting() { --tokens.depth; }

    private:
        Tokens& tokens;
    };

private:
    QString source;
    std::vector<Token> tokens;
    std::size_t position = 0;
    int depth = 0;
};

} // namespace workbench::dialect

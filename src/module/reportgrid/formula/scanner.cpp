/*
 * Cuts an expression into operands and operators for the engine. One offset moves through the
 * text, and the engine calls ReadOperand and ReadOperator in turn, starting with an operand. What
 * stands in brackets or quotes is handed over uninterpreted, and the engine runs bracketed text
 * through a scanner again. Malformed text raises a FormulaFailure with its position.
 */
#include "module/reportgrid/formula/scanner.h"

namespace reportgrid {
namespace {

/// Each level of brackets is a level of recursion in the engine.
constexpr int deepestNesting = 64;

bool IsDigit(QChar c)
{
    // Several points pass here too; whether the token is a number is checked by the engine.
    return c == u'.' || (c >= u'0' && c <= u'9');
}

int NestingStep(QChar c)
{
    return c == u'(' ? 1 : c == u')' ? -1 : 0;
}

} // namespace

bool IsOperator(QChar c)
{
    return QStringView(u"*+-/").contains(c);
}

Operand Scanner::ReadOperand()
{
    using enum Operand::Kind;
    const int end = int(text.size());
    Operand operand{.position = offset, .negated = offset < end && text[offset] == u'-'};
    offset += operand.negated;

    while (offset < end && (operand.kind == Number || operand.kind == Name)) {
        const QChar c = text[offset];
        if (IsOperator(c)) {
            // An operator must have something before it and after it: "*2" and "1+" both fail.
            // Otherwise the offset stays on the operator for ReadOperator to take.
            if ((operand.token.isEmpty() && !operand.negated) || offset == end - 1)
                throw FormulaFailure{FormulaErrorCode::MissingPart, offset, c};
            break;
        }
        if (c == u'(') {
            ReadBrackets(operand);
        } else if (c == u'\'') {
            ReadQuotes(operand);
        } else {
            ++offset;
            // Spaces are dropped even within a token, so "1 2" reads as 12.
            if (c == u' ')
                continue;
            operand.token += c;
            if (!IsDigit(c))
                operand.kind = Name;
        }
    }

    // A number takes the sign into its token and the flag is cleared, or the engine would negate
    // it twice. Names, brackets and functions keep the flag.
    if (operand.kind == Number && std::exchange(operand.negated, false))
        operand.token.prepend(u'-');
    if (operand.kind == Number && operand.token.isEmpty())
        throw FormulaFailure{FormulaErrorCode::MissingPart, std::max(0, end - 1), " "};
    return operand;
}

void Scanner::ReadBrackets(Operand& operand)
{
    int closing = offset;
    // Depth starts at 1 for the bracket at the offset and falls to 0 at its partner: in "(1+(2))"
    // that is index 6, not 5. The 65th level fails.
    for (int depth = 1; depth > 0; depth += NestingStep(text[closing])) {
        if (depth > deepestNesting)
            throw FormulaFailure{FormulaErrorCode::Evaluation, closing, "括号嵌套层数过多！"};
        if (++closing == text.size())
            throw FormulaFailure{FormulaErrorCode::Unmatched, closing};
    }
    operand.kind = operand.token.isEmpty() ? Operand::Kind::SubExpression : Operand::Kind::Function;
    TakeInside(operand, closing);
    // Empty brackets are an error on their own but fine after a name, as in SYSDATE().
    if (operand.kind == Operand::Kind::SubExpression && operand.inside.isEmpty())
        throw FormulaFailure{FormulaErrorCode::BadOperand, operand.insidePosition};
}

void Scanner::ReadQuotes(Operand& operand)
{
    // The next quote ends the string; there is no way to write a quote inside one.
    const int closing = int(text.indexOf(u'\'', offset + 1));
    if (closing < 0)
        throw FormulaFailure{FormulaErrorCode::Unmatched, offset + 1, "引号('')不匹配"};
    operand.kind = Operand::Kind::String;
    TakeInside(operand, closing);
}

void Scanner::TakeInside(Operand& operand, int closing)
{
    // The engine adds insidePosition to positions found inside, so they refer to the outer text.
    // The offset moves last because the lines before still need it at the opening character.
    operand.insidePosition = offset + 1;
    operand.inside = text.sliced(offset + 1, closing - offset - 1);
    offset = closing + 1;
}

std::optional<QChar> Scanner::ReadOperator()
{
    while (offset < text.size()) {
        // Any character but a space is given back, and the caller decides whether it is an
        // operator. The offset is then already one past it.
        if (const QChar c = text[offset++]; c != u' ')
            return c;
    }
    return std::nullopt;
}

QStringList SplitArguments(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList arguments{QString()};
    int depth = 0;
    for (QChar c : text) {
        depth += NestingStep(c);
        // Commas inside brackets belong to a nested call: "SUM(1,2),3" gives "SUM(1,2)" and "3". A
        // lone comma gives two empty arguments, unlike an empty text, which gives none.
        if (c == u',' && depth == 0)
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    return arguments;
}

} // namespace reportgrid

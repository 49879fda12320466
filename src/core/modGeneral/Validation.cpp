#include "core/modGeneral/Validation.h"

#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"

#include <QChar>

namespace qb {

namespace {

constexpr std::int16_t keyBlank = 32;
constexpr std::int16_t keyApostrophe = 39;

bool isAsciiLetter(std::int16_t key)
{
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::int16_t CodeKeyFilter(std::int16_t keyAscii)
{
    if (keyAscii == keyBlank || keyAscii == keyApostrophe)
        return 0;
    if (keyAscii <= 0)
        return keyAscii;
    const char32_t upper = QChar::toUpper(static_cast<char32_t>(keyAscii));
    // A key whose capital lies outside the key codes (such as the y with diaeresis) stays as typed.
    if (upper > 255)
        return keyAscii;
    return static_cast<std::int16_t>(upper);
}

std::int16_t BlockApostrophe(std::int16_t keyAscii)
{
    return keyAscii == keyApostrophe ? std::int16_t{0} : keyAscii;
}

std::int16_t MaskKeyFor(const QString& mask, qsizetype textLength, std::int16_t keyAscii)
{
    if (keyAscii == vbKeyBack || mask.isEmpty())
        return keyAscii;
    const qsizetype position = textLength;   // 0-based position of the character typed
    if (position >= mask.size())
        return 0;
    const QChar m = mask.at(position);
    if (m == u'A') {
        if (!isAsciiLetter(keyAscii))
            return 0;
        return keyAscii >= 'a' ? static_cast<std::int16_t>(keyAscii - ('a' - 'A')) : keyAscii;
    }
    if (m == u'a')
        return isAsciiLetter(keyAscii) ? keyAscii : std::int16_t{0};
    if (m == u'0')
        return keyAscii >= '0' && keyAscii <= '9' ? keyAscii : std::int16_t{0};
    if (m == u'@')
        return keyAscii == '-' || keyAscii == '+' ? keyAscii : std::int16_t{0};
    return keyAscii == static_cast<std::int16_t>(m.unicode()) ? keyAscii : std::int16_t{0};
}

std::optional<QString> AcceptedAmountText(const QString& text)
{
    if (TrimBlanks(text).isEmpty())
        return QStringLiteral("0.00");
    // An amount must also read as one: IsNumeric passes over a thousands separator anywhere, so
    // "1,50" would become 150.00.
    const Variant value(text);
    if (!value.isNumeric() || !Currency::parse(text))
        return std::nullopt;
    return vbFormat(value, QStringLiteral("0.00"));
}

std::optional<QString> AcceptedNumberText(const QString& text)
{
    if (TrimBlanks(text).isEmpty())
        return QStringLiteral("0");
    if (!Variant(text).isNumeric())
        return std::nullopt;
    return text;
}

QString TrimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

QString TextBefore(const QString& text, const QString& separator)
{
    if (separator.size() != 1)
        return text;
    const qsizetype at = text.indexOf(separator.at(0), 0, Qt::CaseSensitive);
    if (at < 0)
        return text;
    return TrimBlanks(text.left(at));
}

QString AlphaNumericOnly(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 256 || isAsciiDigit(u) || isAsciiLetter(static_cast<std::int16_t>(u)))
            out += c;
    }
    return out;
}

QString RemoveControlChars(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 32)
            out += c;
    return out;
}

QString RemoveSpaces(const QString& text)
{
    QString out = text;
    out.remove(QChar(u' '));
    return out;
}

QString RemoveQuotes(const QString& text)
{
    QString out = text;
    out.remove(QChar(u'"'));
    out.remove(QChar(u'\''));
    return out;
}

Variant RemoveSlashes(const QString& text)
{
    QString out = text;
    out.remove(QChar(u'/'));
    return Variant(out);
}

bool IsStrongPassword(const QString& password)
{
    static const QString specials = QStringLiteral("!@#$%^&*");
    bool upper = false, lower = false, digit = false, special = false;
    for (QChar c : password) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            upper = true;
        else if (u >= u'a' && u <= u'z')
            lower = true;
        else if (isAsciiDigit(u))
            digit = true;
        else if (specials.contains(c))
            special = true;
    }
    return upper && lower && digit && special;
}

db::RecordsetPtr EmptyFieldRecordset()
{
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(QStringLiteral("EmptyField"), db::DataType::VarWChar, 1);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    rs->addNew();
    rs->update();
    return rs;
}

} // namespace qb

/*
 * Turns a MailMessage into the bytes of a MIME message: headers, a base64 text part, then one
 * base64 part per attachment between boundary lines. Header values pass through oneLine, directly
 * or by EncodeHeaderText, which keeps a line break in a value from starting a new header.
 * MailAddresses splits a typed address text and IsMailAddress tests one address; Render calls
 * neither and writes From and To as it gets them.
 */
#include "statements/MailMessage.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString oneLine(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return out;
}

bool isPlainAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Base64 in lines of 76 characters.
void appendBase64(QByteArray& out, const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        out += encoded.mid(i, 76);
        out += "\r\n";
    }
}

QByteArray contentType(const QString& fileName)
{
    // Only the text after the last dot counts, in upper or lower case: "Statement.PDF" is a pdf.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"pdf")
        return "application/pdf";
    if (suffix == u"txt")
        return "text/plain";
    if (suffix == u"doc")
        return "application/msword";
    if (suffix == u"docx")
        return "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
    if (suffix == u"xls")
        return "application/vnd.ms-excel";
    if (suffix == u"xlsx")
        return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    return "application/octet-stream";
}

// filename="..." for a plain name, else RFC 2231's filename*=UTF-8''...
QByteArray fileNameParameter(const QString& name)
{
    // A quote or backslash would need escaping inside the quotes, so such names take the encoded
    // form too; "Année.pdf" becomes UTF-8''Ann%C3%A9e.pdf.
    const QString clean = oneLine(name);
    if (isPlainAscii(clean) && !clean.contains(u'"') && !clean.contains(u'\\'))
        return "filename=\"" + clean.toLatin1() + '"';
    return "filename*=UTF-8''" + QUrl::toPercentEncoding(clean);
}

QByteArray addressList(const QStringList& addresses)
{
    QStringList clean;
    for (const QString& a : addresses)
        clean << oneLine(a).trimmed();
    return EncodeHeaderText(clean.join(u", "_s));
}

} // namespace

QByteArray EncodeHeaderText(const QString& text)
{
    const QString clean = oneLine(text);
    if (isPlainAscii(clean))
        return clean.toLatin1();
    // Words of at most 45 bytes of text each, so that no encoded word passes 75 characters, cut
    // between characters (never inside a UTF-8 sequence or a surrogate pair).
    QByteArray out;
    QByteArray chunk;
    for (qsizetype i = 0; i < clean.size(); ++i) {
        QString one(clean[i]);
        if (clean[i].isHighSurrogate() && i + 1 < clean.size())
            one += clean[++i];
        const QByteArray bytes = one.toUtf8();
        // 45 bytes become 60 base64 characters, and the 12 of the opening and closing marks make
        // 72. A chunk of 44 bytes followed by a two-byte letter is closed first, since 46 would
        // pass the limit. The line break and space between words are dropped by mail readers, so
        // the text joins up again.
        if (chunk.size() + bytes.size() > 45) {
            out += (out.isEmpty() ? "" : "\r\n ") + ("=?UTF-8?B?" + chunk.toBase64() + "?=");
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        out += (out.isEmpty() ? "" : "\r\n ") + ("=?UTF-8?B?" + chunk.toBase64() + "?=");
    return out;
}

QByteArray MailDate(const QDateTime& date)
{
    // English names are fixed here because the mail date format knows no others. The date must be
    // valid: an invalid one has weekday 0, which would index before the table.
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate d = date.date();
    const QTime t = date.time();
    // Minutes east of UTC: -12600 seconds give -210, printed as -0330. The sign is taken off first
    // because division and remainder of a negative number would both carry it.
    const int offset = date.offsetFromUtc() / 60;
    const int absolute = offset < 0 ? -offset : offset;
    return QString::asprintf("%s, %d %s %04d %02d:%02d:%02d %c%02d%02d", days[d.dayOfWeek() - 1], d.day(),
                             months[d.month() - 1], d.year(), t.hour(), t.minute(), t.second(), offset < 0 ? '-' : '+',
                             absolute / 60, absolute % 60)
        .toLatin1();
}

QStringList MailAddresses(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(QRegularExpression(u"[;,]"_s)))
        if (const QString a = part.trimmed(); !a.isEmpty())
            out << a;
    return out;
}

bool IsMailAddress(const QString& address)
{
    static const QRegularExpression pattern(u"^[^\\s<>@\"(),;:\\\\\\[\\]]+@[^\\s<>@\"(),;:\\\\\\[\\]]+$"_s);
    // The $ of the pattern also matches before a final line feed, so control characters are
    // refused here; without this an address with a trailing line feed would pass.
    for (const QChar c : address)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return pattern.match(address).hasMatch();
}

QByteArray MailMessage::Render(const QDateTime& date, const QByteArray& boundary) const
{
    QByteArray out;
    out += "From: " + addressList({From}) + "\r\n";
    out += "To: " + addressList(To) + "\r\n";
    out += "Subject: " + EncodeHeaderText(Subject) + "\r\n";
    out += "Date: " + MailDate(date) + "\r\n";
    // The boundary also forms the message id, so each message needs its own.
    out += "Message-ID: <" + boundary + "@quellbay>\r\n";
    if (Draft)
        out += "X-Unsent: 1\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    out += "\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    QString body = Body;
    // All line ends go to LF first and then to CRLF; replacing LF at once would turn an existing
    // CRLF into CR CR LF. Base64 has no hyphen, so no encoded line can look like a boundary.
    body.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    appendBase64(out, body.toUtf8());
    for (const MailAttachment& a : Attachments) {
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + contentType(a.FileName) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; " + fileNameParameter(a.FileName) + "\r\n\r\n";
        appendBase64(out, a.Content);
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

} // namespace qb

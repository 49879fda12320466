#include "documents/WordTemplatePart.h"

#include "platform/types/Error.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Source = u"Quellbay - Word Automation"_s;
constexpr std::int32_t NotAWordDocument = 1009;
constexpr auto WordMain = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A character XML 1.0 can hold; the word processor refuses a file with any other, so a control
// character pasted into a field is left out.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

QString escapeXml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&': out += u"&amp;"_s; break;
        case U'<': out += u"&lt;"_s; break;
        case U'>': out += u"&gt;"_s; break;
        case U'"': out += u"&quot;"_s; break;
        case U'\'': out += u"&apos;"_s; break;
        default:
            if (isXmlChar(c))
                out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}
// The elements that may hold a run, where a bookmark's text can go.
bool holdsRuns(const QString& element)
{
    return element == u"p"_s || element == u"hyperlink"_s || element == u"smartTag"_s || element == u"fldSimple"_s ||
           element == u"customXml"_s || element == u"ins"_s;
}

// The part with each recognised bookmark's text in a run of its own right after the bookmark's
// start; the rest of the part is kept character for character.
} // namespace

QString FillWordPart(const QString& xml, const QString& partName,
                    const std::function<std::optional<QString>(const QString&)>& textOf)
{
    struct Insert {
        qsizetype at;
        QString run;
    };
    QList<Insert> inserts;
    QStringList open;   // local names of the open elements, empty for other namespaces
    std::optional<QString> pending;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const bool word = reader.namespaceUri() == QStringView(WordMain);
            if (word && reader.name() == u"bookmarkStart"_s && !open.isEmpty() && holdsRuns(open.last())) {
                const std::optional<QString> text =
                    textOf(reader.attributes().value(QString::fromUtf16(WordMain), u"name"_s).toString());
                if (text && !text->isEmpty()) {
                    const QString p = reader.prefix().isEmpty() ? QString() : reader.prefix().toString() + u':';
                    pending = u"<"_s + p + u"r><"_s + p + u"t xml:space=\"preserve\">"_s + escapeXml(*text) +
                              u"</"_s + p + u"t></"_s + p + u"r>"_s;
                }
            }
            open << (word ? reader.name().toString() : QString());
        } else if (token == QXmlStreamReader::EndElement) {
            if (!open.isEmpty())
                open.removeLast();
            if (pending) {
                inserts.append({reader.characterOffset(), *pending});
                pending.reset();
            }
        }
    }
    if (reader.hasError())
        throw Error(NotAWordDocument, partName + u" of the document cannot be read: "_s + reader.errorString(), Source);
    QString out = xml;
    for (auto i = inserts.crbegin(); i != inserts.crend(); ++i)
        out.insert(i->at, i->run);
    return out;
}

} // namespace qb

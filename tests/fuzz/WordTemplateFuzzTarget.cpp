// A part of a word template (its body, a header or a footer): filled, or refused with the
// system's error; a part that reads as XML stays XML once its bookmarks hold their texts. The
// input is the part, then a zero byte, then the text every bookmark receives.

#include "documents/WordTemplatePart.h"
#include "fuzz/ReaderFuzz.h"
#include "platform/types/Error.h"

#include <QXmlStreamReader>

#include <cstdint>
#include <cstring>

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* zero = std::memchr(bytes, 0, size);
    const std::size_t partSize = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : size;
    const QString part = QString::fromUtf8(bytes, static_cast<qsizetype>(partSize));
    const QString text = zero ? QString::fromUtf8(bytes + partSize + 1, static_cast<qsizetype>(size - partSize - 1))
                              : QStringLiteral("x");
    QString filled;
    try {
        filled = FillWordPart(part, QStringLiteral("word/document.xml"),
                              [&](const QString&) -> std::optional<QString> { return text; });
    } catch (const Error&) {
        return 0;
    }
    QXmlStreamReader reader(filled);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        fuzz::fail(QStringLiteral("a filled part no longer reads as XML: ") + reader.errorString());
    return 0;
}

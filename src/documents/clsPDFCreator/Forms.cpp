// Reusable forms: drawn once into a form object, then shown by name, or at the start of every
// page its flags select.

#include "documents/clsPDFCreator.h"

#include "platform/types/Error.h"

#include <limits>

namespace qb {

// Records a form as an object of its own and repeats it on pages by name. StartObject opens the
// form's stream, drawing calls fill it and EndObject closes it through EndStream, whose length
// object must be a + 1, so no other object may start in between. This has to happen outside a
// page; BeginPage then calls DrawStoredObjects for the forms stored so far.
void clsPDFCreator::StartObject(const QString& Name, std::int32_t Options)
{
    if (StoredObjects.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw Error::overflow();
    std::int16_t a = 0;
    NewObj(a);
    const QString m = FormatNum(Margin, 3);
    PutLine(QStringLiteral("<<\r/Type /XObject\r/Subtype /Form\r/FormType 1\r/Name /") + Name + QStringLiteral("\r/BBox [")
            + m + QLatin1Char(' ') + m + QLatin1Char(' ') + FormatNum(PaperWidth - Margin, 3) + QLatin1Char(' ')
            + FormatNum(PaperHeight - Margin, 3) + QStringLiteral("]\r/Matrix [1 0 0 1 0 0]\r/Length ")
            + QString::number(a + 1) + QStringLiteral(" 0 R >>\rstream"));
    StreamStart = WritePosition();
    FormResources += QLatin1Char('/') + Name + QLatin1Char(' ') + QString::number(a) + QStringLiteral(" 0 R \r");
    StoredObjects.push_back({Name, Options});
}

void clsPDFCreator::EndObject()
{
    EndStream();
}

void clsPDFCreator::DrawObject(const QString& Name)
{
    PutLine(QLatin1Char('/') + Name + QStringLiteral(" Do"));
}

void clsPDFCreator::DrawStoredObjects()
{
    const std::int16_t page = PageCount;
    const bool even = page % 2 == 0;
    for (const StoredObject& form : StoredObjects) {
        const std::int32_t f = form.flags;
        // Bit 2 selects even pages, 4 odd pages, and 8 leaves out page 1. With all three low bits
        // set the 8 has no effect: flags 12 draw on pages 3, 5 and so on, flags 15 on every page.
        // Flags 0 leave the form to DrawObject.
        const bool all = (f & 7) == 7;
        const bool onEven = even && (f & 2);
        const bool onOdd = !even && (f & 4) && !((f & 8) && page == 1);
        if (all || onEven || onOdd)
            DrawObject(form.name);
    }
}

} // namespace qb

#include "shifts/modPrintTransactions/ShiftPages.h"

#include "core/modGeneral/Printing.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <cstdint>
#include <exception>
#include <iterator>

using namespace Qt::StringLiterals;

namespace qb {

QString ShiftPageAmount(Currency amount)
{
    // Pages of many thousand amounts: "0.00" written directly, halves rounded away from zero as
    // the format does (a test holds the two to the same text).
    const std::int64_t scaled = amount.scaled();
    const std::int64_t cents = (scaled < 0 ? scaled - 50 : scaled + 50) / 100;
    // The digits written from the end of a buffer, the text made in one allocation.
    std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    char16_t buffer[32];
    char16_t* at = std::end(buffer);
    *--at = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
    *--at = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
    *--at = regional().decimalSeparator.unicode();
    do {
        *--at = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (cents < 0)
        *--at = u'-';
    return QString(reinterpret_cast<const QChar*>(at), std::end(buffer) - at);
}

void ShowShiftPage(const QString& title, const std::function<QStringList()>& lines)
{
    QString path;
    try {
        const QStringList page = lines();
        if (page.isEmpty())
            return;
        path = WriteTempReport(page);
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(u"The "_s + title + u" could not be written: "_s +
                                 (error ? error->description() : QString::fromUtf8(e.what())),
                             ui::vbCritical, u"Quellbay"_s);
        return;
    }
    OpenDocument(path);
}

} // namespace qb

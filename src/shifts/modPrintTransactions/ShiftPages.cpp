#include "shifts/modPrintTransactions/ShiftPages.h"

#include "core/modGeneral/Printing.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

QString ShiftPageAmount(Currency amount)
{
    // Pages of many thousand amounts: "0.00" written directly, halves rounded away from zero as
    // the format does (a test holds the two to the same text).
    const std::int64_t scaled = amount.scaled();
    const std::int64_t cents = (scaled < 0 ? scaled - 50 : scaled + 50) / 100;
    const std::int64_t whole = cents / 100;
    const int part = static_cast<int>(cents % 100 < 0 ? -(cents % 100) : cents % 100);
    QString text;
    if (cents < 0)
        text += u'-';
    text += QString::number(whole < 0 ? -whole : whole);
    text += regional().decimalSeparator;
    if (part < 10)
        text += u'0';
    text += QString::number(part);
    return text;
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

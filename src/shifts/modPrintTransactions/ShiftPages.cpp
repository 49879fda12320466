#include "shifts/modPrintTransactions/ShiftPages.h"

#include "core/modGeneral/Printing.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

QString ShiftPageAmount(Currency amount) { return vbFormat(Variant(amount), u"0.00"_s); }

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

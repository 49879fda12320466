#include "hygiene/WorkbenchFilter.h"

namespace qb {

QString AreaCodeOfEntry(const QString& entry)
{
    const qsizetype blank = entry.indexOf(u' ');
    return blank < 0 ? entry : entry.left(blank);
}

PrinterChoices FillPrinterChoices(const std::array<QString, 4>& printers)
{
    const QString screen = QStringLiteral("Screen Print");
    if (printers[3] == screen)
        return {{screen}, 0};
    return {{screen, printers[1], printers[2]}, 1};
}

} // namespace qb

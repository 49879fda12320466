#include "reports/DarkBluePage.h"

#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kOpening = u"<h3 align='center'><font color = 'DarkBlue'><font size = 1 face='Arial'>"_s;
const QString kClosing = u"</font></font></h3>"_s;

} // namespace

QString DarkBluePrintedLine(const DateTime& at)
{
    // The shared line closes one font and a level-4 heading; this one opens two fonts in a level 3.
    QString line = ReportPage::printedLine(kOpening, at);
    line.chop(QStringLiteral("</font></h4>").size());
    return line + kClosing;
}

QString PrintedForPeriodLine(const DateTime& first, const DateTime& last)
{
    return kOpening + u"PRINTED FOR PERIOD: "_s + vbFormat(Variant(first), u"dd MMMM yyyy"_s).toUpper() + u" TO "_s +
           vbFormat(Variant(last), u"dd MMMM yyyy"_s).toUpper() + kClosing;
}

} // namespace qb

#pragma once
// What the booking document designers share: their layouts, the program-wide instance each is
// used through, the texts they print and the letterhead of the two booking letters.

#include "platform/report/DataReport.h"
#include "platform/system/Globals.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace qb {

class clsCustomer;
class clsParameters;
class DateTime;

// The named layout of the documents' layouts, as designed.
report::Layout BookingLayout(const QString& name);

// The designer's program-wide instance, made afresh (and initialised) on first use and after an
// unload.
template <class Designer>
Designer& SharedDesigner()
{
    static std::unique_ptr<Designer> slot;
    static const globals::ResetRegistrar reset([] { slot.reset(); });
    if (!slot || slot->isUnloaded()) {
        slot = std::make_unique<Designer>();
        slot->DataReport_Initialize();
    }
    return *slot;
}

QString MoneyText00(Currency value);
// The plain text of a number: 3, 2.5.
QString NumberText(Currency value);
// A date in the named or patterned format ("LONG DATE", "Short Date", "dd MMMM yyyy").
QString DateText(const QDate& date, const QString& format);
QString DateText(const DateTime& date, const QString& format);

// The customer's address lines 1 to 3 that are not empty, joined with ", ".
QString JoinedAddress(const clsCustomer& customer);

// The company block of the plain invoices: the name and four address lines in capitals, then the
// telephone, fax and tax registration lines.
void FillInvoiceCompanyBlock(report::Section& header, const QString& name, const QStringList& address,
                             const QString& tel, const QString& fax, const QString& taxLine);

// The page header of a booking letter: hidden on the company's own letterhead paper, else the
// company's name, telephone, fax and five address lines.
void FillLetterhead(report::Section& header, const clsParameters& parameters);

// "Section.Control" for each control of the section, for the layouts' name tests.
QStringList QualifiedNames(const char* section, std::initializer_list<const char*> controls);

} // namespace qb

namespace qb {

// The booking letters' creation captions: the booking-dates heading in the reservation word and
// the number-of-items heading in the plural item word.
void SetBookingLetterCaptions(report::Section& detail);

} // namespace qb

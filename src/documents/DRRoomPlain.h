#pragma once
// The plain invoice of one booking line: a room invoice for equipment hire, a property invoice
// for property and contract management. The fill neither shows nor prints it; the caller shows
// it modally, or prints it and unloads it.

#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class clsReservation;

class DRRoomPlain : public report::DataReport {
public:
    DRRoomPlain();

    // Each loads the layout afresh and fills it with the booking under the title ("TAX INVOICE"
    // or "QUOTE"); they differ only in how invoice-layout setting 1 arranges the header.
    void RoomInvoice(clsReservation& booking, const QString& title);
    void PropertyInvoice(clsReservation& booking, const QString& title);

    void DataReport_Initialize() {}

    static QStringList SectionNames();
    static QStringList ControlNames();

private:
    void LoadLayout(bool property);
    void FillInvoice(clsReservation& booking, const QString& title);
    void FillCustomerDetails(const QString& customerCode);
};

DRRoomPlain& RoomPlainDesigner();

} // namespace qb

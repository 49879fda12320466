#pragma once
// The general invoice of one booking: the company's letterhead, the customer, the booking's
// period and number, the booked item's line, its additional costs, the totals and the terms of
// hire. Every copy is headed "Pro Forma Invoice".

#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class clsReservation;

class DRInvoice : public report::DataReport {
public:
    DRInvoice();

    // The captions that take the business words and the tax word, and the invoice picture.
    void DataReport_Initialize();
    // Fills the whole layout from the booking; neither shows nor prints it.
    void GenerateReport(clsReservation& booking);

    static QStringList SectionNames();
    static QStringList ControlNames();

private:
    void FillInvoiceLayout(clsReservation& booking);
    void FillCustomerBlock(const QString& customerCode);
};

DRInvoice& InvoiceDesigner();

} // namespace qb

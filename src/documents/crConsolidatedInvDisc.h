#pragma once
// The consolidated invoice with each line's price-matrix discount: the price per item before the
// discount and its percentage beside every line, and the date of the contract invoice.

#include "documents/ConsolidatedInvoiceFrame.h"

namespace qb {

class crConsolidatedInvDisc : public ConsolidatedInvoiceFrame {
public:
    crConsolidatedInvDisc();

    static std::vector<docfield::Field> InvoiceHeaderFields();
    static std::vector<docfield::Field> DiscountLineFields();

protected:
    std::vector<docfield::Field> HeaderFields() const override { return InvoiceHeaderFields(); }
    std::vector<docfield::Field> BookingLineFields() const override { return DiscountLineFields(); }
    void BeforeLineRow(clsReservation& line, const QString& key) override;
    void MovementRowExtras(clsReservation& line) override;
    void FillHeaderExtras(db::Recordset& header, clsCustomer& customer) override;
};

} // namespace qb

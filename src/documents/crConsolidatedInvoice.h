#pragma once
// The consolidated invoice of one contract on the company's standard layout, as tax or
// pro-forma invoice, with the date of its contract invoice.

#include "documents/ConsolidatedInvoiceFrame.h"

namespace qb {

class crConsolidatedInvoice : public ConsolidatedInvoiceFrame {
public:
    crConsolidatedInvoice();

    static std::vector<docfield::Field> InvoiceHeaderFields();

protected:
    std::vector<docfield::Field> HeaderFields() const override { return InvoiceHeaderFields(); }
    void FillHeaderExtras(db::Recordset& header, clsCustomer& customer) override;
};

} // namespace qb

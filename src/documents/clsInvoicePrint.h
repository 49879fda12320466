#pragma once
// One booking's tax invoice or rental agreement (a quote outside vehicle hire), printed at once on
// the default printer or shown in the modal preview, on the layout that the business type and the
// invoice-layout setting choose. Errors reach the caller unchanged.

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

namespace report {
class DataReport;
}

// What this class opens above its library; DocumentsWindowsInstall fills it. Empty: nothing opens.
struct InvoicePrintWindows {
    // frmReportViewer on the company's own layout: caption, FileName, BookingNumber, PrintToPrinter.
    std::function<void(const QString& caption, const QString& path, std::int32_t bookingNumber, bool print)>
        reportViewer;
};
InvoicePrintWindows& invoicePrintWindows();

class clsInvoicePrint {
public:
    void setReservationNumber(std::int32_t number) { m_reservationNumber = number; }

    void PrintRentalAgreement();
    void PrintInvoice();
    void ViewRentalAgreement();
    void ViewInvoice();

private:
    void Render(bool invoice, bool print);
    void RenderVehicleDocument(const QString& title, bool print);
    void OpenCustomLayoutDocument(const QString& caption, const QString& path, bool print);
    void FillVehicleLayout(report::DataReport& layout, const QString& title);
    void RenderRoomDocument(const QString& title, bool print);
    void RenderPropertyDocument(const QString& title, bool print);
    // The room and property roads differ only in the plain layout's fill.
    void RenderPlainDocument(const QString& title, bool print, bool property);
    void RenderGeneralDocument(bool print);
    void LoadGeneralLayout();

    std::int32_t m_reservationNumber = 0;
};

// The shared vehicle layout of the setting (0 to 7) as the last fill left it; null before any.
report::DataReport* SharedVehicleLayout(std::int16_t invoiceLayout);

} // namespace qb

#pragma once
// The restaurant roles' printers of section "General" of "Quellbay.ini" and the demo switch that
// shows slips on screen instead, with printing a report on a role's printer.

#include <QString>

#include <array>
#include <cstdint>

namespace qb {

namespace report {
class CrystalReport;
class DataReport;
} // namespace report

// 0 supervisor, 1 waitron, 2 kitchen, 3 bar, 4 front desk, 5 shop.
using PrinterLocation = std::int16_t;

class clsPOSPrinters {
public:
    // Reads the six role keys and the demo switch.
    clsPOSPrinters();

    // Shows the layout in the report viewer without its group tree.
    void PreviewCrystalReport(report::CrystalReport& pobjReport);
    // Prints the layout on the role's printer (or previews it in demo mode); 30000 and 30001 when
    // the role has no usable printer, 9 for a role outside 0 to 5.
    void PrintCrystalReport(report::CrystalReport& pobjReport, PrinterLocation pePrinterLocation);
    // Prints the report on the role's printer (or shows it in demo mode), then unloads it; 9 for
    // a role outside 0 to 5.
    void PrintDataReport(report::DataReport& pdrReport, PrinterLocation pePrinterLocation);
    // Writes the six role keys and "DemoPrint" ("True" or "False").
    void Update();

    bool DemoPrint() const { return m_demoPrint; }
    void setDemoPrint(bool demo) { m_demoPrint = demo; }
    QString SupervisorPrinter() const { return m_printers[0]; }
    QString WaitronPrinter() const { return m_printers[1]; }
    QString KitchenPrinter() const { return m_printers[2]; }
    QString BarPrinter() const { return m_printers[3]; }
    QString FrontDeskPrinter() const { return m_printers[4]; }
    QString ShopPrinter() const { return m_printers[5]; }
    void setSupervisorPrinter(const QString& name) { m_printers[0] = name; }
    void setWaitronPrinter(const QString& name) { m_printers[1] = name; }
    void setKitchenPrinter(const QString& name) { m_printers[2] = name; }
    void setBarPrinter(const QString& name) { m_printers[3] = name; }
    void setFrontDeskPrinter(const QString& name) { m_printers[4] = name; }
    void setShopPrinter(const QString& name) { m_printers[5] = name; }

    // By role 0 to 5 (for the set-up window's lists).
    QString RolePrinter(PrinterLocation role) const { return m_printers.at(static_cast<std::size_t>(role)); }
    void setRolePrinter(PrinterLocation role, const QString& name) { m_printers.at(static_cast<std::size_t>(role)) = name; }

private:
    void LoadRolePrinters();
    const QString& printerOf(PrinterLocation role) const;

    std::array<QString, 6> m_printers;
    bool m_demoPrint = false;
};

} // namespace qb

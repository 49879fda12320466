#pragma once
// A company for the invoicing of work orders: user Ann (7) of branch 3 (stores "MAIN" and "WS3")
// on shift SFT00003, Bob (9), the charges OIL (115.00 with 15 % tax, a stock item), LAB (100.00
// with 15 % tax) and SVC (the service charge, no stock), the corporate customer ACME and the cash
// customer CASH (the cash-sales account), the counters INV00100 and CN000010.

#include "bookings/BookingFixture.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "workorders/clsWorkOrder.h"

#include <QStringList>

#include <ostream>

namespace qb::test {

class WorkOrderInvoicingFixture : public BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 5, 20), QTime(9, 0)));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Users (UserId, UserName) VALUES (9, 'Bob')"));
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET BranchID = 3 WHERE UserId = 7"));
        CurrentUser()->setBranchID(3);
        CurrentUser()->setMultiStoreCode(QStringLiteral("MAIN"));
        ExecuteCompanySql(QStringLiteral(
            "INSERT INTO Branch (Colour, MultiStoreCode, MultiStoreCode2, IsInvoiceUserBranch, "
            "IsCashierBranch) VALUES (3, 'MAIN', 'WS3', False, False)"));
        ExecuteCompanySql(QStringLiteral(
            "INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, PhysicalItem, PastelCode) VALUES "
            "('OIL', 'Engine oil', True, 1, 115, True, 'ABC100'), ('LAB', 'Labour', True, 1, 100, True, 'LAB1'), "
            "('SVC', 'Service charge', True, 1, 10, False, 'SVC1')"));
        ExecuteCompanySql(QStringLiteral(
            "INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
            "('ACME', 'Acme Mining', True), ('CASH', 'Cash sales', False)"));
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCustInvNum = 'INV00100', NextCNNum = 'CN000010'"));
        Parameters()->Refresh();
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setCashSalesAcc(QStringLiteral("CASH"));
        POSParameter() = std::make_unique<clsPOSParameter>();
        ServiceChargeCode() = QStringLiteral("SVC");
        ServiceCharge() = Currency::fromInt(10);
    }
    void TearDown() override
    {
        ServiceChargeCode().clear();
        ServiceCharge() = Currency();
        clock::unpin();
    }

    // A work-order header with the columns given after its number, read back as the record.
    static clsWorkOrder workOrder(std::int32_t number, const QString& columns, const QString& values)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], %1) VALUES (%2, %3)")
                              .arg(columns)
                              .arg(number)
                              .arg(values));
        return stored(number);
    }
    static clsWorkOrder stored(std::int32_t number)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            QStringLiteral("SELECT * FROM WorkOrderHeader WHERE [Number] = %1").arg(number),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        clsWorkOrder w;
        if (!rs->eof())
            w.GetWorkOrderHeader(*rs);
        rs->close();
        return w;
    }

    // The first field of every row of the query, as texts joined by "|".
    static QString texts(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields << rs->field(i).value().toString();
            out << fields.join(QLatin1Char(','));
        }
        rs->close();
        return out.join(QLatin1Char('|'));
    }
};

} // namespace qb::test

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

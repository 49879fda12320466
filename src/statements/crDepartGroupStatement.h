#pragma once
// The departure statement of a hire contract: the pro-forma invoice before the contract is
// invoiced, the contract volume summary after. The main report holds the company and customer
// blocks and the totals; its sub-reports the booking lines, the contract's own costs, the
// in-house restaurant and store charges, the credit notes and the payments. Every section is fed
// from a set built in memory by the row builders; nothing here traps an error.

#include "contracts/ContractDocumentFactory.h"
#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "statements/StatementInHouseRows.h"

#include <QHash>
#include <QImage>

#include <optional>

namespace qb {

class crDepartGroupStatement : public report::CrystalReport, public IContractDocument {
public:
    crDepartGroupStatement();

    // Builds and binds every section from the contract, which the statement keeps.
    void GenerateReport(clsGroupReservation& contract);

    report::CrystalReport& Report() override { return *this; }
    void GenerateContractDocument(clsGroupReservation& contract, bool /*proForma*/) override { GenerateReport(contract); }

    // The sets as the last generation built them; the additional-costs set is null when the
    // contract has no cost lines.
    const db::RecordsetPtr& HeaderRecordset() const { return m_header; }
    const db::RecordsetPtr& ReservationsRecordset() const { return m_reservations; }
    const db::RecordsetPtr& SerialNumberRecordset() const { return m_serialNumbers; }
    const db::RecordsetPtr& AdditionalCostsRecordset() const { return m_additionalCosts; }
    const db::RecordsetPtr& PaymentsRecordset() const { return m_payments; }
    const db::RecordsetPtr& RestaurantRecordset() const { return m_restaurant; }
    const db::RecordsetPtr& StoreRecordset() const { return m_store; }
    const db::RecordsetPtr& CreditNoteRecordset() const { return m_creditNotes; }
    Currency PaymentsTotal() const { return m_paymentsTotal; }
    const std::optional<QImage>& LogoPicture() const { return m_logo; }

    // The sections and report objects the code touches, for the check that the layout has them.
    QStringList SectionNames() const;
    QStringList ObjectNames() const;

    static const char* const LogoObject;
    static const char* const PaymentsSubreport;
    // The statement's section of the foreign-currency note.
    static constexpr int CurrencyNoteSection = 10;

protected:
    // A variant on its own layout; with the discount columns its lines carry the matrix price,
    // the discount and the price charged.
    crDepartGroupStatement(const QString& layoutResource, bool discountColumns);

private:
    void ShowReservations();
    void BindSerialNumbers();
    void ShowAdditionalCosts();
    void ShowRestaurant();
    void ShowStore();
    void ShowCreditNotes();
    void ShowPayments();
    void LoadLogo();
    void CreateHeaderRecordset();
    void PopulateHeader();
    void CreateReservationsRecordset();
    void CreateSerialNumberRecordset();
    void PopulateReservations(report::CrystalReport& lines);
    void CreateAdditionalCostsRecordset();
    void PopulateAdditionalCosts();
    void CreateRestaurantRecordset();
    void PopulateRestaurant();
    void CreateStoreRecordset();
    void PopulateStore();
    void CreateCreditNoteRecordset();
    void PopulateCreditNotes();
    void CreatePaymentsRecordset();
    void PopulatePayments();
    void PageHeaderSection1_Format();

    // Shows or suppresses a sub-report together with the section that holds it.
    void showSubreport(const QString& name, bool shown);
    const StatementInHouseRows& inHouse();

    clsGroupReservation* m_contract = nullptr;
    db::RecordsetPtr m_header;
    db::RecordsetPtr m_reservations;
    db::RecordsetPtr m_serialNumbers;
    db::RecordsetPtr m_additionalCosts;
    db::RecordsetPtr m_payments;
    db::RecordsetPtr m_restaurant;
    db::RecordsetPtr m_store;
    db::RecordsetPtr m_creditNotes;
    std::optional<QImage> m_logo;
    std::optional<StatementInHouseRows> m_inHouse;
    QHash<QString, QString> m_serialByKey;
    Currency m_paymentsTotal;
    bool m_discountColumns = false;
    bool m_offHireShown = false;
    bool m_noAdditionalCosts = true;
    bool m_noPayments = true;
    bool m_noRestaurantRows = true;
    bool m_noStoreRows = true;
    bool m_noCreditNoteRows = true;
};

} // namespace qb

#pragma once
// The printed shift report of one user shift: every money document, financial transactions
// apart from internal journal ones, each voided document repeated as a negative "TRANSACTION
// VOID" line so that it nets to nothing.

#include "platform/report/CrystalReport.h"

#include <QString>
#include <QStringList>

namespace qb {

class crShiftReport : public report::CrystalReport {
public:
    crShiftReport();

    // Builds the rows of the shift and binds them; failures reach the caller.
    void Load(const QString& pstrShiftNumber);
    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();
    // The outer group's heading for its IsFinancial value.
    static QString GroupHeading(const Variant& isFinancial);

private:
    QString m_shiftNumber;
    db::RecordsetPtr m_data;
    Currency m_typeTotal;
    Currency m_groupTotal;
};

} // namespace qb

#pragma once
// The hour readings of one customer code, in the order the database gives them.

#include "contracts/clsPlantHourReading.h"
#include "core/RecordList.h"
#include "core/modGeneral/SqlText.h"

namespace qb {

template <class Reading> class HourReadingList : public RecordList<Reading> {
public:
    // Appends every reading stored under the code; the list is not emptied first.
    void GetPlantHourReadings(const QString& custCode)
    {
        this->appendRows(QStringLiteral("SELECT * FROM ") + m_table + QStringLiteral(" WHERE CustCode = ") + SqlString(custCode),
                         &Reading::LoadFromRS);
    }

protected:
    explicit HourReadingList(QString table) : m_table(std::move(table)) {}

private:
    QString m_table;
};

class collPlantHourReading : public HourReadingList<clsPlantHourReading> {
public:
    collPlantHourReading() : HourReadingList(QStringLiteral("PlantHourReadings")) {}
};

} // namespace qb

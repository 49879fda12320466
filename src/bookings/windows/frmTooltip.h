#pragma once
// The item pop-up of the booking chart: the particulars of one item by the company's business
// type (beds and user-defined fields, a storage unit's size with its drawing, or a let property's
// layout and features). It hides itself by fading out; the chart keeps one for its whole life.

#include "bookings/clsCube.h"

#include <QDialog>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;

namespace qb {

class clsItem;

class frmTooltip : public QDialog {
    Q_OBJECT
public:
    explicit frmTooltip(QWidget* parent = nullptr);
    ~frmTooltip() override;

    // Loads the item by code and fills the panel of the business type.
    void DisplayItem(const QString& code);

    void btnClose_Click();
    void lblUDF_Click(int index);   // 0 to 4

    QLabel* lblCode = nullptr;
    QPushButton* btnClose = nullptr;
    QFrame* frameHospitality = nullptr;
    QFrame* frameTabUDF = nullptr;
    QLabel* lblBedsSingle = nullptr;
    QLabel* lblBedsDouble = nullptr;
    QLabel* lblSleeps = nullptr;
    QPlainTextEdit* txtHospitalityDetailedDescription = nullptr;
    std::array<QLabel*, 5> lblUDF{};
    std::array<QLineEdit*, 5> txtUDF{};
    QFrame* frameStorage = nullptr;
    QLabel* lblUnitHeight = nullptr;
    QLabel* lblUnitWidth = nullptr;
    QLabel* lblUnitDepth = nullptr;
    QLabel* lblEntranceHeight = nullptr;
    QLabel* lblEntranceWidth = nullptr;
    QLabel* lblArea = nullptr;
    QLabel* lblCapacity = nullptr;
    QWidget* PicUnit = nullptr;
    QFrame* frameProperty = nullptr;
    // Bedrooms, bathrooms, kitchens, living rooms, garages, bars, studies.
    std::array<QLabel*, 7> lblLayout{};
    // Garden, granny flat, loft, swimming pool: the Yes and the No mark of each.
    std::array<QLabel*, 4> lblYes{};
    std::array<QLabel*, 4> lblNo{};
    QLabel* lblOwnershipStatus = nullptr;
    QPlainTextEdit* txtPropertyDetailedDescription = nullptr;

    const clsCube::Drawing& UnitDrawing() const { return m_drawing; }
    static const QString& FilledMark();
    static const QString& EmptyMark();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHospitalityDetails();
    void ShowStorageDetails();
    void ShowPropertyDetails();

    std::unique_ptr<clsItem> m_item;
    clsCube m_cube;
    clsCube::Drawing m_drawing;
};

} // namespace qb

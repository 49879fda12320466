#pragma once
// "Restaurant & Diet": the meal plan of one booking, a day at a time. A grid row per person, the
// four meals as check boxes laid over its cells and the diet notes edited in a box laid over the
// notes cell. Accept writes the whole plan; Cancel writes nothing.

#include "restaurant/FoodSchedulePlan.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class ctlFlexGrid;

class frmRestaurantDiet : public QDialog {
    Q_OBJECT
public:
    explicit frmRestaurantDiet(QWidget* parent = nullptr);

    // Set before Form_Load.
    std::int32_t BookingNumber = -1;
    // Reads the booking and its plan and shows the first day.
    void Form_Load();

    void btnBack_Click();
    void btnForward_Click();
    void btnDayAll_Click();
    void btnPersonAll_Click();
    void btnOk_Click();
    void btnCancel_Click();
    // A mouse press on the grid, in twips of the grid.
    void fgFoodSchedule_MouseDown(float y);
    // The user ticked or cleared the box of instance i in the meal's column (1 breakfast, 2 lunch,
    // 3 dinner, 4 lunch pack).
    void MealBox_Click(int column, int instance);

    std::int16_t CurrentDay() const { return m_currentDay; }
    std::int32_t SelectedPerson() const { return m_selectedPerson; }
    const FoodSchedulePlan& Plan() const { return m_plan; }

    ctlFlexGrid* fgFoodSchedule = nullptr;
    TextBox* txtNotes = nullptr;
    // By meal column 1 to 4, instances 0 to 9; instances beyond the booking's persons are null.
    QCheckBox* MealBox(int column, int instance) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetHeaderCaptions();
    void ShowBookingHeader();
    void SetUpScheduleGrid();
    void CreateMealCheckBoxes();
    void ShowCurrentDay();
    void PlaceMealCheckBoxes();
    void UpdateDayButtons();
    void SelectPersonRow(std::int32_t row);
    std::int32_t PersonRowAt(float y) const;
    void OpenNotesEditor(std::int32_t row);
    void CommitNotesEditor();
    void ShowDay(std::int16_t day);
    bool& MealFlag(FoodScheduleSlot& slot, int column) const;
    FoodScheduleSlot& SlotOfRow(std::int32_t row);

    FoodSchedulePlan m_plan;
    QDate m_arrival;
    bool m_loaded = false;
    std::int16_t m_currentDay = 0;
    std::int32_t m_selectedPerson = 0;
    bool PlacingCheckBoxes = false;
    std::array<std::array<QCheckBox*, 10>, 4> m_boxes{};

    QLabel* lblBookingNumber = nullptr;
    QLabel* txtBookingNumber = nullptr;
    QLabel* lblCustCode = nullptr;
    QLabel* txtCustCode = nullptr;
    QLabel* lblCustDesc = nullptr;
    QLabel* txtCustDesc = nullptr;
    QLabel* txtStartDate = nullptr;
    QLabel* txtEndDate = nullptr;
    QLabel* lblDaysof = nullptr;
    QLabel* txtCurrentDay = nullptr;
    QGroupBox* FrameMealView = nullptr;
    QPushButton* btnPersonAll = nullptr;
    QPushButton* btnDayAll = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Creates the window on the booking, shows it modally (through its modal hook) and unloads it.
void ShowRestaurantDiet(std::int32_t bookingNumber, QWidget* parent = nullptr);

} // namespace qb

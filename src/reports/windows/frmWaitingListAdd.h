#pragma once
// "Add To Waiting List" / "Edit Waiting List Entry": what a prospective tenant waits for (area,
// unit type, range of rental, rooms and features). It edits the entry its caller hands it and
// says whether the user accepted; the caller saves the entry.

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qb {

class TextBox;
class UpDownButtons;
class clsWaitingList;

class frmWaitingListAdd : public QDialog {
    Q_OBJECT
public:
    explicit frmWaitingListAdd(QWidget* parent = nullptr);
    ~frmWaitingListAdd() override;

    void Form_Load();
    // Keeps the entry and shows it at once; Accept copies the window back into it.
    void setWaitingListItem(std::shared_ptr<clsWaitingList> entry);
    const std::shared_ptr<clsWaitingList>& WaitingListItem() const { return m_entry; }
    bool Status() const { return m_status; }

    void Form_Activate();
    void tabMain_Click();
    void cboUnitType_Click();
    void btnAreaBrowse_Click();
    void txtRentalRangeMin_Validate(bool& cancel);
    void txtRentalRangeMax_Validate(bool& cancel);
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblTenantCode = nullptr;
    QLabel* lblTenantDescription = nullptr;
    QLabel* lblCreationTimeStamp = nullptr;
    QTabWidget* tabMain = nullptr;
    QFrame* frameGeneral = nullptr;
    QFrame* frameLayout = nullptr;
    TextBox* txtAreaCode = nullptr;
    QPushButton* btnAreaBrowse = nullptr;
    TextBox* txtAreaDescription = nullptr;
    QComboBox* cboUnitType = nullptr;
    TextBox* txtRentalRangeMin = nullptr;
    TextBox* txtRentalRangeMax = nullptr;
    // Bedrooms, bathrooms, kitchens, living rooms, garages, bars, studies.
    std::array<TextBox*, 7> txtLayout{};
    std::array<UpDownButtons*, 7> udLayout{};
    // Garden, granny flat, loft, swimming pool.
    std::array<QFrame*, 4> frameFeature{};
    std::array<QRadioButton*, 4> radYes{};
    std::array<QRadioButton*, 4> radNo{};
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    // Escape and the close box are Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void LoadUnitTypes();
    void ShowWaitingListEntry();
    void StoreWaitingListEntry();

    std::shared_ptr<clsWaitingList> m_entry;
    bool m_status = false;
    bool m_firstShowing = false;
    bool m_loaded = false;
};

} // namespace qb

#pragma once
// "Search Waiting List": a property matched against the waiting tenants (direction 0) or a
// tenant's wishes against the properties (direction 1). The ticked criteria stack in a scrolling
// panel, each with its inputs under it; the results fill the grid beside it and "Report" writes
// the grid as a page.

#include "reports/WaitingListSearch.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace qb {

class TextBox;
class UpDownButtons;

class frmWaitingListSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmWaitingListSearch(QWidget* parent = nullptr);

    void Form_Load();
    void cboSearchFrom_Click();
    void chkSearchOption_Click(int index);
    void cboUnitType_Click();
    void dpDateStart_Change();
    void dpDateEnd_Change();
    void txtRentalRangeMin_Validate(bool& cancel);
    void txtRentalRangeMax_Validate(bool& cancel);
    void btnAreaBrowse_Click();
    void btnLoadPreferenceBrowse_Click();
    void btnSearch_Click();
    void btnReset_Click();
    void btnReport_Click();
    void vScroll_Change();

    void ArrangeSearchOptions();
    void ClearSearchOptions();
    void LoadPreference(const QString& key);
    // The criteria as they stand; nothing, once the user is told, when a box holds no number.
    std::optional<WaitingListCriteria> SearchCriteria();
    QString BuildSearchSql();
    void RunSearch();
    bool ArrangeSuspended() const { return m_arrangeSuspended; }

    int Direction() const;

    QLabel* imageSearchIcon = nullptr;
    QLabel* lblSearchHeader = nullptr;
    QLabel* lblSearchFrom = nullptr;
    QComboBox* cboSearchFrom = nullptr;
    QLabel* lblLoadPreference = nullptr;
    TextBox* txtLoadPreferenceCode = nullptr;
    TextBox* txtLoadPreferenceDesc = nullptr;
    QPushButton* btnLoadPreferenceBrowse = nullptr;

    QWidget* pictureSearchCriteria = nullptr;
    QWidget* pictureSearchCriteriaBack = nullptr;
    QWidget* frameSearchOptions = nullptr;
    QLabel* lblSearchOptionsHeader = nullptr;
    QWidget* shpSearchOptionsHeader = nullptr;
    QWidget* shpSearchOptionsBorder = nullptr;
    QScrollBar* vScroll = nullptr;
    std::array<QCheckBox*, wlcrit::Count> chkSearchOption{};
    std::array<QWidget*, wlcrit::Count> frameSearchOption{};

    QDateEdit* dpDateStart = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    TextBox* txtAreaCode = nullptr;
    QPushButton* btnAreaBrowse = nullptr;
    TextBox* txtAreaDescription = nullptr;
    QComboBox* cboUnitType = nullptr;
    TextBox* txtRentalRangeMin = nullptr;
    QLabel* lblRentalRangeTo = nullptr;
    TextBox* txtRentalRangeMax = nullptr;
    // Bedrooms, bathrooms, kitchens, living rooms, garages, bars, studies.
    std::array<TextBox*, 7> txtCount{};
    std::array<UpDownButtons*, 7> udCount{};
    // Garden, granny flat, loft, swimming pool.
    std::array<QRadioButton*, 4> radYes{};
    std::array<QRadioButton*, 4> radNo{};

    QWidget* PictureSearchResults = nullptr;
    QTableWidget* flexSearchResults = nullptr;
    QLabel* lblSearchResults = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnReport = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadSearchFromList();
    void LoadUnitTypes();
    void SetupResultsGrid();
    void SuspendArrange() { m_arrangeSuspended = true; }
    void ResumeArrange();
    void FitPanel();
    void selectUnitType(const QString& type);
    void showError(const QString& routine, const std::exception_ptr& error);

    bool m_arrangeSuspended = false;
    // Heights in twips, so that stacking loses nothing to whole pixels.
    std::array<int, wlcrit::Count> m_frameHeight{};
    int m_panelHeight = 0;
};

} // namespace qb

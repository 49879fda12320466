#pragma once
// What the price-update windows share: the three store frames (no stores, the settings' one store,
// the choice between all stores and one picked store), the progress bar's step, the greying of
// the run buttons and the close box while a run goes on, and the telling of a run's failure or
// of the charges it left alone.

#include "accounting/PriceUpdateRules.h"

#include <QString>

#include <exception>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qb {

// The store frames of a window; "Selling" or "Cost" names the prices in their texts.
class StoreFrames {
public:
    StoreFrames(QWidget* window, const QString& prices);

    // Shows the frame the settings call for and sets the mode and store (opening steps 1 and 3).
    void Open(bool multiStore, bool useDefaultMultiStore, const QString& settingsStore);
    // Shows no frame: the mode and store are set by the caller (the Evolution path).
    void OpenWithoutFrames(StoreMode mode, const QString& store);
    void AllStoresChosen();
    void SpecificStoreChosen();
    // The store picker; a choice puts the code and description in place, none changes nothing.
    void ChooseStore();
    // The three frames into the window's column, where only one is shown at a time.
    void AddTo(QBoxLayout& layout) const;

    StoreChoice Choice;

    QGroupBox* frameNoMultiStores = nullptr;
    QLabel* lblNoMultiStores = nullptr;
    QGroupBox* frameFromOneMS = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* frameMultiStoreSelect = nullptr;
    QRadioButton* radAllMultiStores = nullptr;
    QRadioButton* radSpecificMultiStore = nullptr;
    QPushButton* btnMultiStore = nullptr;
    QLineEdit* txtMultiStoreCode = nullptr;
    QLabel* lblMultiStoreDesc = nullptr;

private:
    QWidget* m_window;
};

// A percentage box: "0.00", right-aligned, its whole text selected when it takes the focus.
QLineEdit* percentBox(QWidget* parent, const char* name);

// The run's bar, without text.
QProgressBar* RunProgressBar(QWidget* window);

// The step of a run's bar: a count of 1 or more restarts it; any other count advances it while it
// is below its maximum; then the window repaints and pending events run.
void StepProgressBar(QProgressBar& bar, std::int32_t count);

// The run buttons and the close box off for the length of a run; the buttons come back at the end,
// and the close box too when asked (after a report, not after an update).
class RunLock {
public:
    RunLock(QWidget* window, std::initializer_list<QPushButton*> buttons, bool closeBoxBackAtEnd);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    QWidget* m_window;
    std::vector<QPushButton*> m_buttons;
    bool m_closeBoxBack;
};

// "Quellbay" messages of the price windows.
void PriceMessage(const QString& text, int icon);
bool AskToProceed();
// A run's failure: what was written before it stays written.
void ReportRunFailure(const std::exception& e);
// The charges a run left alone, listed after its "Update Completed".
void ReportSkippedCharges(const std::vector<SkippedCharge>& skipped);

} // namespace qb

#pragma once
// A list of items shown as a grid of large touch buttons, one page at a time, with an optional
// navigator strip below that pages back and forward and shows where the page lies. The items are
// clsButton objects; a changed item tells the grid, which redraws its button when it is shown.
// Slots (the buttons) are made only when a layout needs more than exist and are kept until the
// grid goes, so paging and refilling make no controls; a page is filled with the button area
// hidden, so the buttons change in one step.

#include "controls/ButtonGridLayout.h"
#include "controls/IButtonEvents.h"
#include "controls/clsButton.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;

namespace qb {

class ctlTSButton;

class ctlTSButtonGrid : public QWidget, public IButtonEvents {
    Q_OBJECT
public:
    explicit ctlTSButtonGrid(QWidget* parent = nullptr);
    ~ctlTSButtonGrid() override;

    void AddButton(ButtonPtr pobjButton);
    // A new item with that caption and the defaults, appended.
    ButtonPtr AddItem(const QString& pstrCaption);
    // A position outside the list does nothing.
    void Remove(std::int16_t pintIndex);
    void Clear();
    // Goes to the page of the item (shown again even when current); outside the list, nothing.
    void EnsureVisible(std::int16_t pintIndex);
    bool IsVisible(std::int16_t pintIndex) const;
    // Subscript out of range outside the list, except that position 0 of an empty list is nothing.
    ButtonPtr Item(std::int16_t pintIndex) const;
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }

    std::int16_t ItemWidth() const { return m_itemWidth; }
    void setItemWidth(std::int16_t v);
    std::int16_t ItemHeight() const { return m_itemHeight; }
    void setItemHeight(std::int16_t v);
    std::int16_t Padding() const { return m_padding; }
    void setPadding(std::int16_t v);
    bool ScrollBars() const { return m_scrollBars; }
    // While shown this also shows or hides the navigator.
    void setScrollBars(bool on);
    // 1-based; a value outside 1 to the page count is ignored.
    std::int16_t Page() const { return static_cast<std::int16_t>(m_currentPage + 1); }
    void setPage(std::int16_t page);
    // Not kept: they colour the inner controls.
    void setBackColor(std::int32_t colour);
    void setForeColor(std::int32_t colour);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled) { QWidget::setEnabled(enabled); }

    void ItemChanged(std::int16_t pintIndex) override;

    // Events of the inner controls.
    void btnBack_Click();
    void btnNext_Click();
    void btnTSButton_Click(int slot);

    // The layout in force and the pages it gives.
    const ButtonGridLayout& Layout() const { return m_layout; }
    std::int16_t PageCount() const { return static_cast<std::int16_t>(m_pageCount); }
    bool Shown() const { return m_shown; }

    QWidget* picTSButtons = nullptr;
    std::vector<ctlTSButton*> btnTSButton;
    QWidget* picNavigator = nullptr;
    ctlTSButton* btnBack = nullptr;
    ctlTSButton* btnNext = nullptr;
    QWidget* picScroll = nullptr;
    QLabel* lblScrollProgress = nullptr;
    QLabel* lblPages = nullptr;

Q_SIGNALS:
    void ItemClick(std::int16_t pintIndex);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ctlTSButton* makeSlot();
    void sectionLayout();
    void fullLayout();
    void showCurrentPage();
    void showItem(int index);
    void hideSlots();
    void updateNavigator();
    void goToPage(int page);
    void renumberFrom(int index);

    std::vector<ButtonPtr> m_items;
    std::int16_t m_itemWidth = 1200;
    std::int16_t m_itemHeight = 1200;
    std::int16_t m_padding = 60;
    bool m_scrollBars = false;
    ButtonGridLayout m_layout;
    int m_pageCount = 1;
    int m_currentPage = 0;
    bool m_shown = false;
};

} // namespace qb

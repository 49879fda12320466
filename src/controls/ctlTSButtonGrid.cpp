/*
 * Shows shared item objects as pages of touch buttons and turns presses back into item positions.
 * Sizes are kept in twips and converted to pixels when widgets are placed. While the grid is
 * hidden, a new item or item size is just stored; showEvent then runs fullLayout, which sizes the
 * areas, computes m_layout, makes missing slots and fills the current page. Page turns go through
 * goToPage, and a press combines the slot's number with m_currentPage to give the position sent by
 * ItemClick. On a shown grid m_layout, m_pageCount and m_currentPage must agree.
 */
#include "controls/ctlTSButtonGrid.h"

#include "controls/Twips.h"
#include "controls/ctlTSButton.h"
#include "platform/types/Error.h"
#include "platform/ui/widgets/VbColour.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int NavigatorButton = 735;
constexpr std::int32_t Navy = 0x800000;   // RGB (0, 0, 128)

// A plain child widget does not paint its Window colour unless auto-fill is on, so the palette
// change alone would not show.
void fill(QWidget* w, std::int32_t colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColourToQColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// ButtonGridLayout is given twips while Qt reports pixels; these two convert on the way in, px()
// on the way out.
int twipsWide(const QWidget* w) { return w->width() * TwipsPerPixel; }
int twipsHigh(const QWidget* w) { return w->height() * TwipsPerPixel; }

// In the Marlett font the characters 3 and 4 draw as left and right arrows, so the captions passed
// in are glyph codes, not digits to read.
ctlTSButton* navigatorButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new ctlTSButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFontName(u"Marlett"_s);
    b->setFontsize(20.25f);
    b->setCaption(caption);
    b->resize(px(NavigatorButton), px(NavigatorButton));
    return b;
}

} // namespace

// btnBack has to exist before the navigator and the scroll strip are placed, because both take
// their height from it. The widths set here are provisional; sectionLayout sets the final ones.
ctlTSButtonGrid::ctlTSButtonGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ctlTSButtonGrid"_s);
    picTSButtons = new QWidget(this);
    picTSButtons->setObjectName(u"picTSButtons"_s);
    picTSButtons->move(0, 0);
    // Slot 0 exists from the start; fullLayout adds more once it knows how many fit.
    makeSlot();

    picNavigator = new QWidget(this);
    picNavigator->setObjectName(u"picNavigator"_s);
    btnBack = navigatorButton(picNavigator, "btnBack", u"3"_s);
    btnNext = navigatorButton(picNavigator, "btnNext", u"4"_s);
    picNavigator->setGeometry(0, 0, width(), btnBack->height());
    btnBack->move(0, 0);
    btnNext->move(btnNext->x(), 0);
    picScroll = new QWidget(picNavigator);
    picScroll->setObjectName(u"picScroll"_s);
    picScroll->setGeometry(btnBack->width(), 0, picScroll->width(), btnBack->height());
    lblScrollProgress = new QLabel(picScroll);
    lblScrollProgress->setObjectName(u"lblScrollProgress"_s);
    lblScrollProgress->move(lblScrollProgress->x(), 0);
    fill(lblScrollProgress, Navy);
    // Made after the progress bar and in the same parent, so the text lies on top of it.
    lblPages = new QLabel(u"1 of 1"_s, picScroll);
    lblPages->setObjectName(u"lblPages"_s);
    lblPages->setAlignment(Qt::AlignCenter);
    lblPages->setFont(QFont(u"MS Sans Serif"_s, 8));
    lblPages->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette white = lblPages->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblPages->setPalette(white);
    lblPages->adjustSize();
    lblPages->move(0, (picScroll->height() - lblPages->height()) / 2);
    picNavigator->hide();

    connect(btnBack, &ctlTSButton::Click, this, &ctlTSButtonGrid::btnBack_Click);
    connect(btnNext, &ctlTSButton::Click, this, &ctlTSButtonGrid::btnNext_Click);
}

ctlTSButtonGrid::~ctlTSButtonGrid()
{
    // Items the window still holds must not call back into a grid that is gone.
    for (const ButtonPtr& item : m_items)
        item->setParentControl(nullptr);
}

// The slot's number is its position in btnTSButton, taken before the push. The click handler
// captures it by value, which stays right because slots are appended and never removed or
// reordered here.
ctlTSButton* ctlTSButtonGrid::makeSlot()
{
    auto* slot = new ctlTSButton(picTSButtons);
    slot->setObjectName(u"btnTSButton"_s);
    slot->setProperty("Index", static_cast<int>(btnTSButton.size()));
    slot->hide();
    const int s = static_cast<int>(btnTSButton.size());
    connect(slot, &ctlTSButton::Click, this, [this, s] { btnTSButton_Click(s); });
    btnTSButton.push_back(slot);
    return slot;
}

// --- layout -------------------------------------------------------------------------------------

void ctlTSButtonGrid::sectionLayout()
{
    const auto s = ButtonGridLayout::sections(twipsWide(this), twipsHigh(this), m_scrollBars, twipsWide(btnBack),
                                              twipsHigh(btnBack), twipsWide(btnNext));
    // The button area is sized even without a navigator, because fullLayout measures it next.
    picTSButtons->setGeometry(0, 0, width(), px(s.areaHeight));
    if (!m_scrollBars)
        return;
    picNavigator->setGeometry(0, picTSButtons->y() + picTSButtons->height(), width(), btnBack->height());
    picScroll->resize(px(s.stripWidth), picScroll->height());
    lblScrollProgress->resize(lblScrollProgress->width(), picScroll->height());
    lblPages->resize(picScroll->width(), lblPages->height());
    btnNext->move(px(s.nextLeft), 0);
}

// The order matters: the area is sized first because compute() measures it, and the slots must
// exist before they are placed and filled.
void ctlTSButtonGrid::fullLayout()
{
    sectionLayout();
    m_layout = ButtonGridLayout::compute(twipsWide(picTSButtons), twipsHigh(picTSButtons), m_itemWidth, m_itemHeight,
                                         m_padding);
    m_pageCount = m_layout.pageCount(Count());
    // Fewer pages may fit the same items after a resize, so a current page past the end falls back
    // to the last one: page index 4 with 3 pages becomes 2.
    m_currentPage = std::min(m_currentPage, m_pageCount - 1);
    while (static_cast<int>(btnTSButton.size()) < m_layout.slotsPerPage)
        makeSlot();
    // Hides the whole vector, so slots left over from a layout with more buttons do not stay on
    // screen.
    hideSlots();
    for (int t = 0; t < m_layout.slotsPerPage; ++t)
        btnTSButton[static_cast<std::size_t>(t)]->setGeometry(px(m_layout.slotLeft(t)), px(m_layout.slotTop(t)),
                                                              px(m_itemWidth), px(m_itemHeight));
    showCurrentPage();
    updateNavigator();
}

void ctlTSButtonGrid::hideSlots()
{
    for (ctlTSButton* slot : btnTSButton)
        slot->hide();
}

// Fills slots but hides none, so callers run hideSlots first; otherwise a short last page would
// keep buttons of the page before.
void ctlTSButtonGrid::showCurrentPage()
{
    const int n = m_layout.slotsPerPage;
    if (n <= 0)
        return;
    picTSButtons->hide();
    // With 9 slots, 21 items and page index 2, first is 18 and last is min(26, 20) = 20, so three
    // slots are filled. An empty list gives last = -1 and the loop does not run.
    const int first = m_currentPage * n;
    const int last = std::min(first + n - 1, Count() - 1);
    for (int i = first; i <= last; ++i)
        showItem(i);
    picTSButtons->show();
}

// Copies the item's look into the slot at index % n, so with 9 slots item 11 lands in slot 2. It
// does not check that the item lies on the current page; a caller that skips that check would
// overwrite another item's button.
void ctlTSButtonGrid::showItem(int index)
{
    const int n = m_layout.slotsPerPage;
    if (n <= 0 || index < 0 || index >= Count())
        return;
    const clsButton& item = *m_items[static_cast<std::size_t>(index)];
    ctlTSButton* slot = btnTSButton[static_cast<std::size_t>(index % n)];
    slot->setCaption(item.Caption());
    slot->setToolTip(item.Tooltip());
    slot->setBackColor(item.BackColor());
    slot->setForeColor(item.ForeColor());
    slot->setFontBold(item.FontBold());
    slot->setFontName(item.FontName());
    slot->setFontsize(item.Fontsize());
    slot->setEnabled(item.Enabled());
    // A null pixmap removes the picture.
    slot->setPicture(QPixmap());
    slot->setVisible(item.Visible());
}

// The bar is one segment wide and moves by whole segments: at page index 2 its left edge is two
// segment widths in. The multiplication is done in twips, before px() converts the result.
void ctlTSButtonGrid::updateNavigator()
{
    const int w = ButtonGridLayout::segmentWidth(twipsWide(picScroll), m_pageCount);
    lblScrollProgress->setGeometry(px(w * m_currentPage), 0, px(w), lblScrollProgress->height());
    lblPages->setText(QString::number(m_currentPage + 1) + u" of "_s + QString::number(m_pageCount));
}

// Takes a 0-based page and does not check it; callers pass one that is in range.
void ctlTSButtonGrid::goToPage(int page)
{
    m_currentPage = page;
    hideSlots();
    showCurrentPage();
    updateNavigator();
}

// --- shown and sized ----------------------------------------------------------------------------

void ctlTSButtonGrid::showEvent(QShowEvent* event)
{
    // m_shown is set before the layout runs, and fullLayout catches up with whatever was stored
    // while the grid was hidden.
    QWidget::showEvent(event);
    m_shown = true;
    fullLayout();
    // showCurrentPage returns early when no slot fits, without showing the area, so it is shown
    // here as well.
    picTSButtons->show();
    picNavigator->setVisible(m_scrollBars);
}

void ctlTSButtonGrid::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // From here on size changes are just stored until the next showEvent lays everything out
    // again.
    m_shown = false;
}

void ctlTSButtonGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_shown)
        fullLayout();
}

void ctlTSButtonGrid::setItemWidth(std::int16_t v)
{
    m_itemWidth = v;
    if (m_shown)
        fullLayout();
}

void ctlTSButtonGrid::setItemHeight(std::int16_t v)
{
    m_itemHeight = v;
    if (m_shown)
        fullLayout();
}

void ctlTSButtonGrid::setPadding(std::int16_t v)
{
    m_padding = v;
    if (m_shown)
        fullLayout();
}

void ctlTSButtonGrid::setScrollBars(bool on)
{
    m_scrollBars = on;
    if (!m_shown)
        return;
    // The navigator is placed by the layout before it becomes visible, so it does not appear at
    // its old position.
    fullLayout();
    picNavigator->setVisible(on);
}

void ctlTSButtonGrid::setPage(std::int16_t page)
{
    // The public page number is 1-based and m_currentPage 0-based: page 3 goes to index 2.
    if (page < 1 || page > m_pageCount)
        return;
    goToPage(page - 1);
}

// The progress bar keeps its navy, and the slots are left out because showItem colours them from
// their items.
void ctlTSButtonGrid::setBackColor(std::int32_t colour)
{
    for (QWidget* w : {static_cast<QWidget*>(this), picTSButtons, picNavigator, picScroll})
        fill(w, colour);
    btnBack->setBackColor(colour);
    btnNext->setBackColor(colour);
}

void ctlTSButtonGrid::setForeColor(std::int32_t colour)
{
    QPalette p = lblPages->palette();
    p.setColor(QPalette::WindowText, vbColourToQColor(colour));
    lblPages->setPalette(p);
    btnBack->setForeColor(colour);
    btnNext->setForeColor(colour);
}

// --- the items ----------------------------------------------------------------------------------

void ctlTSButtonGrid::AddButton(ButtonPtr pobjButton)
{
    if (!pobjButton)
        return;
    // Positions are 16-bit signed, so the list stops at 32767 items, the last at index 32766.
    if (Count() >= 0x7FFF)
        throw Error::overflow(u"ctlTSButtonGrid"_s);
    pobjButton->setParentControl(this);
    // Count() before the push is the new item's position. After the move below pobjButton is empty
    // and must not be used.
    pobjButton->setIndex(Count());
    m_items.push_back(std::move(pobjButton));
    if (!m_shown)
        return;
    const int index = Count() - 1;
    const int page = m_layout.pageOfItem(index, Count());
    if (page == m_currentPage)
        showItem(index);
    // The new item has opened a page, so the page count and the strip follow; an item on an
    // existing page leaves both as they are.
    if (page > m_pageCount - 1) {
        m_pageCount = m_layout.pageCount(Count());
        updateNavigator();
    }
}

// The caption is set before the item is attached to the grid. The returned pointer shares the item
// with the list, so the caller can go on changing it.
ButtonPtr ctlTSButtonGrid::AddItem(const QString& pstrCaption)
{
    auto item = std::make_shared<clsButton>();
    item->setCaption(pstrCaption);
    AddButton(item);
    return item;
}

// Keeps the rule that an item's stored index equals its position in m_items, on which ItemChanged
// depends.
void ctlTSButtonGrid::renumberFrom(int index)
{
    for (int i = index; i < Count(); ++i)
        m_items[static_cast<std::size_t>(i)]->setIndex(static_cast<std::int16_t>(i));
}

void ctlTSButtonGrid::Remove(std::int16_t pintIndex)
{
    if (pintIndex < 0 || pintIndex >= Count())
        return;
    // Read before the erase, while the position still names the item being removed.
    const int page = m_layout.pageOfItem(pintIndex, Count());
    m_items.erase(m_items.begin() + pintIndex);
    renumberFrom(pintIndex);
    m_pageCount = m_layout.pageCount(Count());
    // Three cases follow. If the current page has vanished, the new last page is shown. If the
    // item lay on a later page, the visible buttons stay as they are and just the strip changes.
    // Otherwise the items behind it have moved up one place, so the page is refilled.
    if (m_currentPage > m_pageCount - 1) {
        goToPage(m_pageCount - 1);
    } else if (page > m_currentPage) {
        updateNavigator();
    } else {
        hideSlots();
        showCurrentPage();
        updateNavigator();
    }
}

void ctlTSButtonGrid::Clear()
{
    // Callers may still hold these shared items, so they are detached before the list lets go of
    // them.
    for (const ButtonPtr& item : m_items)
        item->setParentControl(nullptr);
    m_items.clear();
    m_currentPage = 0;
    m_pageCount = m_layout.pageCount(0);
    hideSlots();
    updateNavigator();
}

void ctlTSButtonGrid::EnsureVisible(std::int16_t pintIndex)
{
    // A negative page means that the position has no item.
    const int page = m_layout.pageOfItem(pintIndex, Count());
    if (page < 0)
        return;
    goToPage(page);
}

// Tells whether the item belongs to the current page; the item's own Visible setting and whether
// the grid is shown play no part.
bool ctlTSButtonGrid::IsVisible(std::int16_t pintIndex) const
{
    return m_layout.pageOfItem(pintIndex, Count()) == m_currentPage;
}

ButtonPtr ctlTSButtonGrid::Item(std::int16_t pintIndex) const
{
    if (pintIndex == 0 && m_items.empty())
        return nullptr;
    if (pintIndex < 0 || pintIndex >= Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"ctlTSButtonGrid"_s);
    return m_items[static_cast<std::size_t>(pintIndex)];
}

// While the grid is hidden nothing is redrawn, since showEvent refills the page from the items
// anyway.
void ctlTSButtonGrid::ItemChanged(std::int16_t pintIndex)
{
    if (m_shown && IsVisible(pintIndex))
        showItem(pintIndex);
}

// --- presses ------------------------------------------------------------------------------------

void ctlTSButtonGrid::btnBack_Click()
{
    // Paging stops at the first page, as btnNext_Click does at the last; neither wraps round.
    if (m_currentPage > 0)
        goToPage(m_currentPage - 1);
}

void ctlTSButtonGrid::btnNext_Click()
{
    if (m_currentPage < m_pageCount - 1)
        goToPage(m_currentPage + 1);
}

// A slot number is just a place on the page; together with the current page it gives the item's
// 0-based index.
void ctlTSButtonGrid::btnTSButton_Click(int slot)
{
    Q_EMIT ItemClick(static_cast<std::int16_t>(m_layout.itemOfSlot(m_currentPage, slot)));
}

} // namespace qb

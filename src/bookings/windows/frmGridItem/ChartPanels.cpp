// The panels around the grid: the bottom panel's arrangement, the slide-out description panel and
// its button's pictures, the row labels' tips, the hover tip's colours and the item pop-up.
#include "bookings/windows/frmGridItem/ChartPanels.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "bookings/windows/frmTooltip.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/Twips.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {


constexpr int Gap = 4;

// The description labels of the rows on screen, painted; the strip fills the sliding panel.
class ItemDescStrip : public QWidget {
public:
    ItemDescStrip(const frmGridItem& chart, QWidget* parent) : QWidget(parent), m_chart(chart)
    {
        setObjectName(u"lblItemDesc"_s);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { PaintItemDescriptions(m_chart, *this); }

private:
    const frmGridItem& m_chart;
};

// The row labels' tips: the painted strip has no label per row to carry one.
class RowTips : public QObject {
public:
    RowTips(const frmGridItem& chart, QObject* parent) : QObject(parent), m_chart(chart) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const int rowHeight = std::max(1, m_chart.Geometry().RowHeight() / TwipsPerPixel);
        const QString tip = m_chart.RowLabelTip(help->pos().y() / rowHeight, help->pos().x() * TwipsPerPixel);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, qobject_cast<QWidget*>(watched));
        return true;
    }

private:
    const frmGridItem& m_chart;
};

frmTooltip* itemPopup(frmGridItem& chart) { return chart.findChild<frmTooltip*>(u"frmTooltip"_s); }

} // namespace

QIcon OpenClosePicture(int picture) { return Picture(picture == 1 ? u"Left"_s : u"Right"_s); }

// The panel under the chart: the buttons and pickers, then the view options beside the legend
// (whose right edge stays 150 twips short of the panel's), then the summary panel under both.
void ArrangeBottomPanel(frmGridItem& w, int top)
{
    auto* options = w.frameHolderBottom->findChild<QWidget*>(u"frameItemDisplay"_s);
    auto* legend = w.frameHolderBottom->findChild<QWidget*>(u"frameLegend"_s);
    const int second = w.btnFindBooking->y() + w.btnFindBooking->height() + Gap;
    int third = second;
    if (options) {
        // Four options a line, each column as wide as its longest caption.
        const QList<QRadioButton*> radios = options->findChildren<QRadioButton*>();
        int column = 0;
        for (const QRadioButton* r : radios)
            column = std::max(column, r->sizeHint().width());
        for (qsizetype i = 0; i < radios.size(); ++i)
            radios[i]->setGeometry(6 + static_cast<int>(i % 4) * (column + 2), 18 + static_cast<int>(i / 4) * 22,
                                   column, 20);
        options->setGeometry(Gap, second, 12 + 4 * (column + 2), options->height());
        third = std::max(third, options->y() + options->height());
    }
    if (legend) {
        const int left = std::max(options ? options->x() + options->width() + Gap : Gap,
                                  w.width() - px(150) - legend->width());
        legend->move(left, second);
        third = std::max(third, legend->y() + legend->height());
    }
    third += Gap;
    int height = third;
    if (w.frameCurrentDetails) {
        w.frameCurrentDetails->move(Gap, third);
        height = third + w.frameCurrentDetails->height();
    }
    w.frameHolderBottom->setGeometry(0, top, w.width(), height + Gap);
}


void SetUpChartPanels(frmGridItem& chart)
{
    chart.frameItemDesc->setAutoFillBackground(true);
    QPalette face = chart.frameItemDesc->palette();
    face.setColor(QPalette::Window, vbColourToQColor(vbcolour::ButtonFace));
    chart.frameItemDesc->setPalette(face);
    auto* layout = new QVBoxLayout(chart.frameItemDesc);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ItemDescStrip(chart, chart.frameItemDesc));
    chart.frameDown->installEventFilter(new RowTips(chart, chart.frameDown));

    // The hover tip: the customer labels on navy, the driver labels on the panel's own colour, both
    // frames at the panel's corner.
    for (QLabel* l : {chart.lblToolTipText, chart.lblTooltipStatus, chart.lblCustInv, chart.lblSuppInv,
                      chart.lblChangeOverH, chart.lblChangeOver}) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, vbColourToQColor(0x800000));
        p.setColor(QPalette::WindowText, Qt::white);   // readable on the navy
        l->setPalette(p);
    }
    for (QLabel* l : {chart.lblTooltipDriver1, chart.lblTooltipDriverLic1, chart.lblTooltipDriverID1,
                      chart.lblTooltipDriverPassport1})
        l->setAutoFillBackground(false);
    for (QFrame* f : {chart.frameTooltipCustomer, chart.frameTooltipDriver}) {
        f->move(0, 0);
        f->setAutoFillBackground(true);
        f->setPalette(chart.frameTooltip->palette());
    }
    chart.cboTooltipInfo->clear();
    chart.cboTooltipInfo->addItems({u"Customer Info"_s, u"Driver Info"_s});
    chart.cboTooltipInfo->setCurrentIndex(0);

    // Loaded now and kept hidden until a row asks for it.
    auto* popup = new frmTooltip(&chart);
    popup->hide();
}

void frmGridItem::ShowItemPopup()
{
    frmTooltip* popup = itemPopup(*this);
    const std::int32_t label = m_currentItemRow - vScroll1->value();
    if (!popup || m_currentItemRow < 0 || m_currentItemRow >= m_rows.ItemRowCount())
        return;
    const int rowHeight = px(m_geo.RowHeight());
    const int labelTop = px(m_geo.RowHeight() * label + 15);
    int top = frameDown->mapToGlobal(QPoint(0, 0)).y() + labelTop;
    const QScreen* screen = this->screen();
    const int screenHeight = screen ? screen->geometry().height() : 768;
    // Near the bottom of the screen it opens upwards, its bottom on the row's bottom.
    if (top + popup->height() > screenHeight - px(100))
        top -= popup->height() - rowHeight;
    popup->move(frameGrid->mapToGlobal(QPoint(0, 0)).x(), top);
    popup->DisplayItem(m_rows.Row(m_currentItemRow).Code);
    showModal(*popup);
}

} // namespace qb

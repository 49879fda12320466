#pragma once
// The chart's panels around the grid: the bottom panel's arrangement, the description panel and
// its open/close button, the row labels' tips, and the item pop-up.

#include <QIcon>

class QWidget;

class QColor;

namespace qb {

class frmGridItem;

// Picture 1 (the panel is open: close it) or 2 (closed: open it) of the chart's image list.
QIcon OpenClosePicture(int picture);

// Places the bottom panel at top (pixels): the buttons, the view options beside the legend, and
// the summary panel under both.
void ArrangeBottomPanel(frmGridItem& chart, int top);

// Makes the painted description strip inside frameItemDesc and the row labels' tips.
void SetUpChartPanels(frmGridItem& chart);
// What the find dialog reaches above it: the customer browser and a customer's booking history.
void InstallFindDialogSeams();
// Paints the description labels of the rows on screen into the strip.
void PaintItemDescriptions(const frmGridItem& chart, QWidget& strip);
// The colour of a row label's text on its branch colour, so that it reads on any branch colour.
QColor LabelTextColour(const QColor& fill);

} // namespace qb

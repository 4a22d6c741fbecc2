#pragma once
// The main window on a screen too small for it (a lab laptop): its fixed layout stays as it
// is, inside a scroll area that opens maximised, so that every control can be reached.

#include <QPoint>
#include <QRect>
#include <QScrollArea>

namespace gui {

class FittingWindow : public QScrollArea {
    Q_OBJECT
public:
    // Shows `content` (the main window) in the scroll area; its title and icon follow. The
    // content is not owned: it is handed back when the scroll area goes.
    explicit FittingWindow(QWidget* content);
    ~FittingWindow() override;

    // Shows it maximised, filling the screen's available area even where no window manager
    // maximises it (the area is its size then, not the scroll area's small default).
    void showFilling(const QRect& available);

protected:
    // Closing the scroll area closes the main window, which may ask to save first.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* content_;
};

// Whether a window of this client size needs the scroll area on a screen with this
// available area (room is left for the title bar and the frame).
bool needsScrolling(const QSize& window, const QRect& available);

// Where a window of this client size that opens at `preferred` goes on a screen with this
// available area: at `preferred` where it fits there whole, else moved left and up as far
// as needed for it to fit (its frame included).
QPoint placeOnScreen(const QSize& window, const QPoint& preferred, const QRect& available);

// The client area of a window that opens beside `main` (the main window's client area):
// on the side with more room, narrowed to fit but at least `narrowest` wide; over the main
// window's right part only where neither side has that much; never beyond the available
// area, with a height that fits it.
QRect placeBeside(const QRect& main, const QSize& wanted, const QRect& available, int narrowest);

// Where a window of this client size opens so that it never covers the main window's
// content (`content`: the main window's own client area, which a scroll area filling the
// screen may show inside a larger `main`): beside it where a side has `narrowest` of room;
// else, with the main window moved to the screen's left edge, on its right where that
// leaves `smallest`; else, with the main window moved to the screen's top left, below it
// where that leaves `lowest`; over the main window's right part only where the screen has
// none of these. `mainAt` is where the main window's client area goes.
struct SidePlacement {
    QRect side;
    QPoint mainAt;
};
SidePlacement placeClearOf(const QRect& main, const QRect& content, const QSize& wanted, const QRect& available,
                           int narrowest, int smallest, int lowest);

} // namespace gui

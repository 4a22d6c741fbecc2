/*
 * Puts a window's content into a scrolling frame for small screens, and works out where windows go
 * on the screen. The free functions are pure arithmetic on the rectangles passed in; moving the
 * widgets is left to the caller. Sizes are those of client areas, so the frame allowances are
 * added wherever a window must fit. To place a side window, the space beside the main window is
 * tried first, and moving the main window is considered only if the two would overlap.
 */
#include "widgets/fitting_window.h"

#include <algorithm>

#include <QCloseEvent>

namespace gui {

namespace {

// Room for the window manager's title bar and frame around the client area.
constexpr int FRAME_WIDTH = 16;
constexpr int FRAME_HEIGHT = 40;

} // namespace

FittingWindow::FittingWindow(QWidget* content) : content_(content) {
    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    // Later title changes are followed; the icon is copied just once.
    connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    setWidget(content);
}

// setWidget() made the content a child, which the base class would delete. Taking it out first
// leaves it alive for its owner; the result is null if the content is already gone.
FittingWindow::~FittingWindow() {
    if (QWidget* content = takeWidget()) content->setParent(nullptr);
}

void FittingWindow::showFilling(const QRect& available) {
    setGeometry(available);
    showMaximized();
}

// The content decides: close() runs its own close handling and returns false when that refuses,
// and then this frame stays open too.
void FittingWindow::closeEvent(QCloseEvent* event) {
    if (content_->close())
        event->accept();
    else
        event->ignore();
}

// An exact fit needs no scrolling: an 800 x 600 window fits 816 x 640, but not 816 x 639.
bool needsScrolling(const QSize& window, const QRect& available) {
    return available.width() < window.width() + FRAME_WIDTH || available.height() < window.height() + FRAME_HEIGHT;
}

// `right` and `bottom` are the furthest top-left position at which the framed window still fits.
// With 1000 pixels available from 0, a 600 wide window preferred at x = 500 goes to 384. The outer
// max() wins when the window is too big, keeping its top left corner on the screen.
QPoint placeOnScreen(const QSize& window, const QPoint& preferred, const QRect& available) {
    const int right = available.left() + available.width() - (window.width() + FRAME_WIDTH);
    const int bottom = available.top() + available.height() - (window.height() + FRAME_HEIGHT);
    return {std::max(available.left(), std::min(preferred.x(), right)),
            std::max(available.top(), std::min(preferred.y(), bottom))};
}

QRect placeBeside(const QRect& main, const QSize& wanted, const QRect& available, int narrowest) {
    const int rightRoom = available.right() - (main.right() + FRAME_WIDTH);
    const int leftRoom = main.left() - FRAME_WIDTH - available.left();
    const int height = std::min(wanted.height(), available.height() - FRAME_HEIGHT);
    // Capping the height at 40 below the available height keeps the bounds in order, as std::clamp
    // requires; at the cap both are 24 below the top.
    const int top = std::clamp(main.top(), available.top() + FRAME_HEIGHT - FRAME_WIDTH,
                               available.bottom() + 1 - height - FRAME_WIDTH);
    const int room = std::max(rightRoom, leftRoom) - FRAME_WIDTH;
    // On a 1920 wide screen, a main window spanning 100 to 899 leaves 1004 on the right and 988
    // after the margin. A wanted width of 1200 becomes 988, starting at 916.
    if (room >= narrowest) {
        const int width = std::min(wanted.width(), room);
        const int left = rightRoom >= leftRoom ? main.right() + 1 + FRAME_WIDTH
                                               : main.left() - FRAME_WIDTH - width;
        return {left, top, width, height};
    }
    // Neither side has room: over the main window's right part, inside the screen.
    const int width = std::min(wanted.width(), available.width() - FRAME_WIDTH);
    return {available.right() + 1 - FRAME_WIDTH / 2 - width, top, width, height};
}

// Returns the side window's rectangle and the top left corner the main window should take. Only
// `content`, in the same coordinates as `main`, has to stay visible; the rest of the main window
// may be covered.
SidePlacement placeClearOf(const QRect& main, const QRect& content, const QSize& wanted, const QRect& available,
                           int narrowest, int smallest, int lowest) {
    const QRect beside = placeBeside(main, wanted, available, narrowest);
    if (!beside.intersects(main)) return {beside, main.topLeft()};
    // A window that fills the screen (a scroll area) stays; a smaller one moves to the edge.
    const bool fills = main.width() + FRAME_WIDTH >= available.width();
    const QPoint leftEdge(available.left() + FRAME_WIDTH / 2, main.top());
    const QPoint topLeft(available.left() + FRAME_WIDTH / 2, available.top() + FRAME_HEIGHT - FRAME_WIDTH / 2);
    auto movedTo = [&](const QPoint& at) { return fills ? main.topLeft() : at; };
    // The content shifts by the same offset as its window, or not at all when that window fills
    // the screen.
    auto contentAt = [&](const QPoint& at) { return content.translated(movedTo(at) - main.topLeft()); };
    // On the right of the content.
    const QRect right = contentAt(leftEdge);
    const int gap = fills ? 1 : FRAME_WIDTH; // a frame of its own between two windows
    const int roomRight = available.right() - (right.right() + gap) - FRAME_WIDTH / 2;
    const int height = std::min(wanted.height(), available.height() - FRAME_HEIGHT);
    if (roomRight >= smallest) {
        const int top = std::clamp(right.top(), available.top() + FRAME_HEIGHT - FRAME_WIDTH,
                                   available.bottom() + 1 - height - FRAME_WIDTH);
        return {{right.right() + 1 + gap, top, std::min(wanted.width(), roomRight), height}, movedTo(leftEdge)};
    }
    // Below the content.
    const QRect above = contentAt(topLeft);
    const int roomBelow = available.bottom() - (above.bottom() + FRAME_HEIGHT) - FRAME_WIDTH / 2;
    if (roomBelow >= lowest)
        return {{above.left(), above.bottom() + 1 + FRAME_HEIGHT, std::min(wanted.width(), available.width() - FRAME_WIDTH),
                 std::min(wanted.height(), roomBelow)},
                movedTo(topLeft)};
    // Too little room either way: accept the overlap and leave the main window where it is.
    return {beside, main.topLeft()};
}

} // namespace gui

/*
 * Shows a content widget in a window of its own, with the content's title and icon, and lets the
 * content decide about closing.
 */
#include "gui/fitting_window.h"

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
    connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    setWidget(content);
}

FittingWindow::~FittingWindow() {
    // Handed back without a parent, the content is not deleted along with this window.
    if (QWidget* content = takeWidget()) content->setParent(nullptr);
}

void FittingWindow::closeEvent(QCloseEvent* event) {
    if (content_->close())
        event->accept();
    else
        event->ignore();
}

// Content of 800×600 needs 816×640 available to do without scrolling.
bool needsScrolling(const QSize& window, const QRect& available) {
    return available.width() < window.width() + FRAME_WIDTH || available.height() < window.height() + FRAME_HEIGHT;
}

} // namespace gui

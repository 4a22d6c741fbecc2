/*
 * Hands the window's requests to a worker, on a device thread or the caller's own, and passes its
 * signals on. Requests run in the order they were made. Flags on the caller's side are set before
 * a request goes out and cleared by the worker's answer, which limits polls and looks to one
 * pending each.
 */
#include "device/instrument_channel.h"

#include <QMetaObject>
#include <QThread>

namespace device {

InstrumentChannel::InstrumentChannel(UsbLink& link, bool deviceThread, QObject* parent)
    : QObject(parent), link_(link), worker_(new InstrumentWorker(link)) {
    if (deviceThread) {
        thread_ = new QThread(this);
        worker_->moveToThread(thread_);
        // Qt still carries out deferred deletions as a thread finishes, so the worker is destroyed
        // there; the destructor deletes it only when there is no thread.
        connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_->start();
    }
    connect(worker_, &InstrumentWorker::trying, this, &InstrumentChannel::trying);
    connect(worker_, &InstrumentWorker::searched, this,
            [this](bool found, const QStringList& report) {
                searching_ = false;
                emit searched(found, report);
            });
    connect(worker_, &InstrumentWorker::polled, this, [this](const PollReport& report) {
        pollPending_ = false;
        emit polled(report);
    });
    connect(worker_, &InstrumentWorker::returned, this,
            [this](bool found, const QStringList& report) {
                lookingAgain_ = false;
                if (found) pollPending_ = false;
                emit returned(found, report);
            });
}

InstrumentChannel::~InstrumentChannel() {
    // A search or a look for a returned instrument would hold the device thread until its
    // end: it ends now.
    cancelSearch();
    if (thread_) {
        thread_->quit();
        thread_->wait();
    } else {
        delete worker_;
    }
}

void InstrumentChannel::search() {
    searching_ = true;
    // The number is drawn here, not in the worker, so that a search still queued can be cancelled
    // by it.
    QMetaObject::invokeMethod(worker_, [worker = worker_, number = ++searches_] { worker->search(number); });
}

bool InstrumentChannel::poll() {
    if (pollPending_) return false;
    pollPending_ = true;
    QMetaObject::invokeMethod(worker_, &InstrumentWorker::poll);
    return true;
}

bool InstrumentChannel::findAgain(bool runActive) {
    if (lookingAgain_) return false;
    lookingAgain_ = true;
    QMetaObject::invokeMethod(worker_, [worker = worker_, runActive, number = ++searches_] {
        worker->findAgain(runActive, number);
    });
    return true;
}

void InstrumentChannel::send(const QString& command) {
    QMetaObject::invokeMethod(worker_, [worker = worker_, command] { worker->send(command); });
}

void InstrumentChannel::startRun(std::uint64_t run) {
    QMetaObject::invokeMethod(worker_, [worker = worker_, run] { worker->startRun(run); });
}

void InstrumentChannel::flush() {
    // The empty call queues behind the earlier requests and returns after them. Without a thread
    // they have already run, and a blocking call to the own thread would deadlock.
    if (thread_)
        QMetaObject::invokeMethod(
            worker_, [] {}, Qt::BlockingQueuedConnection);
}

void InstrumentChannel::cancelSearch() {
    // Goes straight to the link, since a request to the worker would wait behind the very search
    // it is to end.
    if (searching_ || lookingAgain_) link_.cancelSearchesThrough(searches_);
}

} // namespace device

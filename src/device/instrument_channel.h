#pragma once
// The window's side of the conversation with the instrument: the worker on a device thread
// of its own (or, without one, on the caller's, answering at once) and the requests sent
// to it. A poll step, and a look for an instrument whose port went away, is asked once and
// not again before it has answered, so that a silent instrument never piles up requests.
// The outcomes come back as signals on the caller's thread.

#include "device/instrument_worker.h"

#include <QObject>
#include <QStringList>

#include <cstdint>

class QThread;

namespace device {

class InstrumentChannel : public QObject {
    Q_OBJECT
  public:
    // `link` must outlive the channel.
    InstrumentChannel(UsbLink& link, bool deviceThread, QObject* parent = nullptr);
    // A search or a look still running is cancelled before the device thread ends.
    ~InstrumentChannel() override;

    // The search over the port names; `searched` follows.
    void search();
    // One poll step, unless one is still pending: false then.
    bool poll();
    // After the port went away: the instrument looked for again, unless a look is still
    // pending; `returned` follows. An instrument found starts a new poll cycle.
    bool findAgain(bool runActive);
    void send(const QString& command);
    // "START 1" of the run numbered `run`.
    void startRun(std::uint64_t run);
    // Waits until the requests made so far have been carried out.
    void flush();
    // Ends the search or the look asked last, whether it runs already or still waits behind
    // other requests; without one it does nothing.
    void cancelSearch();

    bool searching() const { return searching_; }
    // The port name on which the instrument was found last.
    const QString& portName() const { return link_.portName(); }

  signals:
    void trying(const QString& portName, const QString& device);
    void searched(bool found, const QStringList& report);
    void polled(const device::PollReport& report);
    void returned(bool found, const QStringList& report);

  private:
    UsbLink& link_;
    InstrumentWorker* worker_;
    QThread* thread_ = nullptr;
    std::uint64_t searches_ = 0; // searches and looks asked so far: each one's number
    bool searching_ = false;
    bool pollPending_ = false;
    bool lookingAgain_ = false;
};

} // namespace device

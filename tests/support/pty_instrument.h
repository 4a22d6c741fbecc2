#pragma once
// Plays an instrument on a pseudo-terminal in a thread of its own: every line the program
// writes (without its line feed) is handed to `reply`, and what it returns is written back.

#include "support/pseudo_terminal.h"

#include <atomic>
#include <functional>
#include <thread>

class PtyInstrument {
public:
    using Reply = std::function<QByteArray(const QByteArray& line)>;

    explicit PtyInstrument(Reply reply) : reply_(std::move(reply)), thread_([this] { run(); }) {}
    ~PtyInstrument() { unplug(); }
    PtyInstrument(const PtyInstrument&) = delete;
    PtyInstrument& operator=(const PtyInstrument&) = delete;

    const PseudoTerminal& pty() const { return pty_; }

    // The instrument goes away as when its cable is pulled.
    void unplug() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        pty_.hangUp();
    }

private:
    void run() {
        QByteArray pending;
        while (!stop_) {
            pending += pty_.receive(20);
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
                const QByteArray answer = reply_(pending.left(end));
                pending.remove(0, end + 1);
                if (!answer.isEmpty()) pty_.send(answer);
            }
        }
    }

    PseudoTerminal pty_;
    Reply reply_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

#pragma once
// A pseudo-terminal for tests: the program opens `path` as its serial port, the test
// plays the instrument on the master side. Raw mode: bytes pass unchanged, no echo.

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        path_ = QString::fromLocal8Bit(ptsname(master_));
        // Keep one slave handle open so the master never reports a hang-up.
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        termios settings{};
        tcgetattr(slave_, &settings);
        cfmakeraw(&settings);
        tcsetattr(slave_, TCSANOW, &settings);
    }
    ~PseudoTerminal() {
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const QString& path() const { return path_; }
    bool ok() const { return slave_ >= 0; }

    void send(const QByteArray& bytes) const {
        if (::write(master_, bytes.constData(), static_cast<size_t>(bytes.size())) < 0) std::abort();
    }

    // The instrument is unplugged: both of the test's ends close, and the program's end
    // reports a hang-up.
    void hangUp() {
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
        slave_ = master_ = -1;
    }

    // What the program wrote, waiting up to `timeoutMs` for the first bytes.
    QByteArray receive(int timeoutMs = 1000) const {
        QByteArray bytes;
        pollfd fd{master_, POLLIN, 0};
        for (int wait = timeoutMs; poll(&fd, 1, wait) > 0; wait = 20) {
            char buffer[512];
            const ssize_t got = ::read(master_, buffer, sizeof buffer);
            if (got <= 0) break;
            bytes.append(buffer, static_cast<qsizetype>(got));
        }
        return bytes;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

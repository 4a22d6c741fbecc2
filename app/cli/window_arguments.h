#pragma once
// The command lines of the window programs, read with Qt's parser before the window system
// starts:
//   warmbox [FILE] [-h|--help] [-v|--version]
//   warmbox-lab [SETTEMP DEGREES] [-h|--help] [-v|--version]
// An unknown option is refused. FILE is taken by its bytes. After the first argument that
// is no option everything is kept as it is: "SETTEMP -5" is a set-point, and what follows
// it is the instrument link's to ignore.

#include <QByteArray>
#include <QString>

#include <optional>

namespace core {

struct WindowArguments {
    enum class Answer { Run, Help, Version, Refused } answer = Answer::Run;
    QString text;                   // the help, the version line, or why it is refused
    std::optional<QByteArray> file; // warmbox FILE, as the system's bytes
};

WindowArguments parseWindowArguments(bool evaluationMode, int argc, char** argv);

} // namespace core

/*
 * Reads the command line of either window program and returns what to do next: run, show a text,
 * or refuse. It prints nothing and does not exit, so the caller has to act on the answer. Help is
 * looked at before the version, and both before the positional arguments.
 */
#include "cli/window_arguments.h"

#include "cli/program_info.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

namespace core {

WindowArguments parseWindowArguments(bool evaluationMode, int argc, char** argv) {
    const QString program = QString::fromLatin1(evaluationMode ? "warmbox" : "warmbox-lab");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        evaluationMode ? QStringLiteral("The calorimetry evaluation station: reloads measurement files, evaluates them in "
                                        "four steps on intervals marked on the chart, and saves them and pictures of the "
                                        "chart.")
                       : QStringLiteral("The calorimetry laboratory program: finds the instrument on a USB serial port, "
                                        "polls it once per second, commands the heater and records a measurement."));
    // The first argument that is no option ends the options, so the -5 in "SETTEMP -5" is not
    // taken for an unknown option. It also means that "-h" after a FILE counts as a second
    // positional argument.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help{{"h", "help"}, QStringLiteral("Show this help and exit.")};
    const QCommandLineOption version{{"v", "version"}, QStringLiteral("Show the version and exit.")};
    parser.addOption(help);
    parser.addOption(version);
    if (evaluationMode)
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Opened as \"ReLoad\" opens it."),
                                     QStringLiteral("[FILE]"));
    else
        parser.addPositionalArgument(QStringLiteral("SETTEMP"),
                                     QStringLiteral("SETTEMP DEGREES (a number with \".\") is sent to the instrument "
                                                    "once it has answered."),
                                     QStringLiteral("[SETTEMP DEGREES]"));
    QStringList arguments;
    // argv[0] is included because the parser takes the first element for the program's name.
    for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
    WindowArguments result;
    if (!parser.parse(arguments)) return {WindowArguments::Answer::Refused, parser.errorText(), std::nullopt};
    // Without an application object Qt cannot know the program's name and writes a placeholder in
    // the usage line, which is replaced here.
    if (parser.isSet(help))
        return {WindowArguments::Answer::Help, parser.helpText().replace(QStringLiteral("<executable_name>"), program),
                std::nullopt};
    if (parser.isSet(version)) return {WindowArguments::Answer::Version, versionLine(program) + '\n', std::nullopt};
    const QStringList positional = parser.positionalArguments();
    // Past this check there is at most one FILE, and as options end where it starts, it is the
    // last element of argv; its undecoded bytes are taken from there. The laboratory program
    // accepts any number of arguments.
    if (evaluationMode && positional.size() > 1)
        return {WindowArguments::Answer::Refused, QStringLiteral("warmbox opens one FILE, not %1").arg(positional.size()),
                std::nullopt};
    // FILE by its bytes: the argument after the options, as the system gave it.
    if (evaluationMode && !positional.isEmpty()) result.file = QByteArray(argv[argc - 1]);
    return result;
}

} // namespace core

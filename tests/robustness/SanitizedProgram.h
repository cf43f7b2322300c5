// The program of the sanitizer build started as the tests of the real program start it: in its
// build folder, with a private XDG_CONFIG_HOME and XDG_DATA_HOME, its stderr and the sanitizers'
// reports in files of a log folder.
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>
#include <string>

#include "tests/robustness/DesktopDriver.h"

namespace tamrix::test {

class SanitizedProgram {
public:
    // Config, data and logs go below work; changes are added to the program's environment.
    explicit SanitizedProgram(const std::filesystem::path& work,
                              const QProcessEnvironment& changes = QProcessEnvironment());
    SanitizedProgram(const SanitizedProgram&) = delete;
    SanitizedProgram& operator=(const SanitizedProgram&) = delete;

    // False when the log folder could not be made (the sanitizers would have nowhere to
    // report) or the program did not start.
    bool Start();
    QProcess& Process() { return process; }
    // The launcher once it shows (within 3 minutes); an empty id when it does not.
    DesktopWindow WaitForLauncher();
    // Alt+F4 held on the launcher until the program ends (within 3 minutes); a program that
    // does not end is killed and the answer is false.
    bool QuitWithAltF4(const DesktopWindow& launcher);
    // Every log, named: stderr, and asan.<process id> or ubsan.<process id> for each report.
    QString Logs() const;
    // The sanitizers' report files, of the program and of any program it started.
    QStringList Reports() const;
    // The reports and their logs as a failure message.
    std::string ReportsMessage() const;

private:
    QDir logs;
    QProcess process;
    // Kept for the reports, which name their process: the program's id is gone once it ends.
    qint64 id = 0;
};

}  // namespace tamrix::test

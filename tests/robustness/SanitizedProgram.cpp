// The sanitized program's environment and its log folder.
#include "tests/robustness/SanitizedProgram.h"

#include <QFile>

#include <fstream>
#include <string>
#include <utility>

namespace tamrix::test {
namespace {

// Generous for a sanitized program with a software renderer on a busy machine.
constexpr int START_TIMEOUT_MS = 180000;
constexpr int EXIT_TIMEOUT_MS = 180000;

// The address sanitizer's runtime as this test program has it loaded.
QString AddressSanitizerRuntime() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find("/libasan.so", path) != std::string::npos) {
            return QString::fromStdString(line.substr(path));
        }
    }
    return {};
}

// The sanitizers write their reports to files in the folder instead of the program's stderr.
// Freed blocks go back at once instead of into the address sanitizer's quarantine (256 MB), and
// the allocator returns free pages to the system as soon as it can instead of every 5 s, so
// that resident memory shows what the program holds, not how much it has freed lately.
// Mesa's software driver is kept loaded to the end: unloaded at exit, it takes with it the only
// pointers to a few of its blocks, which the leak check would then report.
// Every program the game starts inherits all of this, the preloaded runtime included, and so
// gets leak-checked into the same folder.
QProcessEnvironment GameEnvironment(const std::filesystem::path& config, const QDir& logs) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.string()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString((config / "data").string()));
    const QString runtime = AddressSanitizerRuntime();
    if (!runtime.isEmpty() && QFile::exists(TAMRIX_SOFTWARE_GL_DRIVER)) {
        environment.insert("LD_PRELOAD", runtime + " " + TAMRIX_SOFTWARE_GL_DRIVER);
    }
    const QString asanLog = "quarantine_size_mb=0:allocator_release_to_os_interval_ms=0:log_path=" + logs.filePath("asan");
    const QString ubsanLog = "log_path=" + logs.filePath("ubsan");
    for (const auto& [variable, added] : {std::pair{"ASAN_OPTIONS", asanLog}, std::pair{"UBSAN_OPTIONS", ubsanLog},
                                          std::pair{"LSAN_OPTIONS", QString("print_suppressions=0")}}) {
        const QString options = environment.value(variable);
        environment.insert(variable, (options.isEmpty() ? "" : options + ":") + added);
    }
    return environment;
}

}  // namespace

SanitizedProgram::SanitizedProgram(const std::filesystem::path& work, const QProcessEnvironment& changes)
    : logs(QString::fromStdString((work / "logs").string())) {
    logs.mkpath(".");
    QProcessEnvironment environment = GameEnvironment(work / "config", logs);
    for (const QString& name : changes.keys()) environment.insert(name, changes.value(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(TAMRIX_BUILD_FOLDER);
    process.setStandardErrorFile(logs.filePath("stderr"));
}

bool SanitizedProgram::Start() {
    if (!logs.exists()) return false;
    process.start(TAMRIX_PROGRAM, {});
    if (!process.waitForStarted()) return false;
    id = process.processId();
    return true;
}

DesktopWindow SanitizedProgram::WaitForLauncher() {
    DesktopWindow launcher;
    WaitFor(
        [&] {
            for (const DesktopWindow& window : VisibleWindows(id)) {
                if (window.name == "Tamrix") launcher = window;
            }
            return !launcher.id.isEmpty();
        },
        START_TIMEOUT_MS);
    return launcher;
}

bool SanitizedProgram::QuitWithAltF4(const DesktopWindow& launcher) {
    FocusWindow(launcher.id);
    KeyDown("alt+F4");
    const bool ended = process.waitForFinished(EXIT_TIMEOUT_MS);
    KeyUp("alt+F4");
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    return ended;
}

QString SanitizedProgram::Logs() const {
    QString text;
    for (const QString& name : logs.entryList(QDir::Files)) {
        QFile log(logs.filePath(name));
        if (log.open(QIODevice::ReadOnly)) text += "== " + name + "\n" + QString::fromLocal8Bit(log.read(65536)) + "\n";
    }
    return text;
}

QStringList SanitizedProgram::Reports() const {
    return logs.entryList({"asan*", "ubsan*"}, QDir::Files);
}

std::string SanitizedProgram::ReportsMessage() const {
    return QString("sanitizer reports: %1 (the program was process %2; another number is a program it started, "
                   "run with the program's sanitizer runtime and log folder)\n%3")
        .arg(Reports().join(", "))
        .arg(id)
        .arg(Logs())
        .toStdString();
}

}  // namespace tamrix::test
